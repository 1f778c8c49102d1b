#pragma once

namespace qb {

// What a hero bullet can wound: monsters, summoned monsters and chests take the hit their own way.
class Damageable {
public:
    virtual void Damage(int damage) = 0;

protected:
    ~Damageable() = default;
};

}  // namespace qb
