#pragma once
#include <cstdint>
#include <vector>

#include "platform/Function.h"
#include "platform/Object.h"

namespace qb {

enum class Ease { Linear, OutQuad };

enum class TweenProperty : uint8_t { Position, PositionX, PositionY, Scale, Rotation, MusicVolume, EffectVolume };

struct TweenHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class World;

// Tweens run on scaled time after the frame's sequences. A tween whose object is destroyed
// ends silently (no completion). Rotation tweens go the numeric way (0 to 360 is a full turn).
class Tweens {
public:
    explicit Tweens(World& w) : world_(w) {}

    class Builder {
    public:
        Builder(Tweens& t, uint32_t id) : t_(t), id_(id) {}
        Builder& ease(Ease e);
        Builder& onComplete(InplaceFunction<void()> f);
        operator TweenHandle() const { return {id_}; }
        TweenHandle handle() const { return {id_}; }
    private:
        Tweens& t_;
        uint32_t id_;
    };

    Builder move(Object& o, Vec3 to, double seconds);
    Builder moveX(Object& o, float to, double seconds);
    Builder moveY(Object& o, float to, double seconds);
    Builder scaleTo(Object& o, Vec3 to, double seconds);
    Builder rotateTo(Object& o, float degrees, double seconds);
    Builder musicVolume(float to, double seconds);
    Builder effectVolume(float to, double seconds);

    void stop(TweenHandle h);            // no completion
    bool active(TweenHandle h) const;    // false once stopped, finished or its object destroyed
    void stopAllOn(const Object& o);
    void update(double scaledDt);
    void clear();
    size_t count() const { return live_; }

private:
    struct Rec {
        uint32_t id = 0;
        TweenProperty prop{};
        Ease ease = Ease::OutQuad;
        ObjRef target;
        Vec3 from, to;
        double duration = 0, elapsed = 0;
        InplaceFunction<void()> done;
        bool fresh = false;   // added during an update pass: first advances in the next one
    };
    static bool needsTarget(const Rec& r) {
        return r.prop != TweenProperty::MusicVolume && r.prop != TweenProperty::EffectVolume;
    }
    Builder add(TweenProperty p, Object* o, Vec3 from, Vec3 to, double seconds);
    Rec* find(uint32_t id);
    const Rec* find(uint32_t id) const;
    void apply(Rec& r, float k);

    World& world_;
    std::vector<Rec> recs_;
    size_t live_ = 0;
    uint32_t nextId_ = 1;
    bool updating_ = false;
    friend class Builder;
};

float easeValue(Ease e, float t);

}  // namespace qb
