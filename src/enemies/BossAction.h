#pragma once
#include "state/GameSession.h"
#include <array>
#include <span>
#include <vector>

#include "enemies/BossAttack.h"
#include "enemies/Health.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Recycler.h"
#include "platform/Sequence.h"

namespace qb {

struct Template;

// The frame every boss shares: it flies in, then starts one attack at a time, waits a fixed time
// per attack and repeats until it dies. Each boss is a BossPattern, plus an override of ownAttack()
// where one of its attacks is more than shots.
class BossAction : public GameComponent {
public:
    RecycledVector<const Template*> BossBullet;   // bullets and summons, by index (a boss comes mid-fight)
    int BossLevel = 0;                         // the run's cycle when the boss came
    int Attack_num = 0;
    std::array<float, 5> WaitTime{};
    int actcount = 0;                          // attack waits completed
    Ref<Health> monsterHP;

    static constexpr float kEntryY = 500;
    static constexpr double kEntryTime = 2, kFirstAttackAfter = 2.5;

    void awake() override;

    // Both grow with the run's cycle and with every attack made.
    float speedFactor() const { return 0.4f + 0.05f * float(BossLevel) + 0.05f * float(actcount); }
    float aimedSpeed() const { return 500.0f + 30.0f * float(BossLevel) + 30.0f * float(actcount); }

protected:
    virtual const BossPattern& pattern() const = 0;
    Sequence attack(int n);
    virtual Sequence ownAttack();   // the pattern's Shot::Own attack
    Sequence runAttack(const BossAttack& a);

    bool defeated() const;   // HP below 1: the running attack ends at its next check
    void shoot(int bullet, Vec3 from, Vec2 v, float rotationBase);
    void fanShot(int bullet, float length, float angle, float rotationBase);
    void fanShot(int bullet, float length, float angle, float rotationBase, float factor);
    void aimedShot(int bullet, float rotationBase);
    void volley(int bullet, std::span<const float> offsets, float rotationBase);
    void fire(const BossAttack& a, int i);
    void rain(int bullet, int n);
    Sequence summons(const BossAttack& a);
    // A still object from BossBullet[bullet] at `posi`, destroyed with the boss's other bullets.
    Object* place(int bullet, Vec3 posi);

private:
    Sequence Move();
    Sequence MakeAttack(int n);
    int chooseAttack() const;
    bool frontHeroMarker(Vec2& out) const;
};

}  // namespace qb
