/*
 * Animates object transforms and sound volumes from a start value, read when the tween is made, to
 * a target value. Tweens live in reusable records found by id, where id 0 marks a free record; the
 * builder and the handles keep just the id, so they stay harmless after the tween has ended or the
 * vector has grown. update() advances the records, drops those whose object is gone, and runs a
 * completion after its record has been freed.
 */
#include "platform/Tween.h"

#include "platform/World.h"

namespace qb {

// Progress is clamped first, so a finished tween gets exactly 1. Out-quad starts fast and slows
// down: halfway through the time, 0.5 * (2 - 0.5) gives 0.75 of the distance.
float easeValue(Ease e, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (e == Ease::Linear) return t;
    return t * (2 - t);   // out-quad
}

Tweens::Builder& Tweens::Builder::ease(Ease e) {
    // The record is looked up again for each setting; if the tween has ended in the meantime, the
    // setting is ignored.
    if (Rec* r = t_.find(id_)) r->ease = e;
    return *this;
}

Tweens::Builder& Tweens::Builder::onComplete(InplaceFunction<void()> f) {
    if (Rec* r = t_.find(id_)) r->done = std::move(f);
    return *this;
}

Tweens::Rec* Tweens::find(uint32_t id) {
    if (id == 0) return nullptr;   // free records carry id 0: an empty handle finds nothing
    for (Rec& r : recs_)
        if (r.id == id) return &r;
    return nullptr;
}
const Tweens::Rec* Tweens::find(uint32_t id) const { return const_cast<Tweens*>(this)->find(id); }

Tweens::Builder Tweens::add(TweenProperty p, Object* o, Vec3 from, Vec3 to, double seconds) {
    Rec* slot = nullptr;
    for (Rec& r : recs_)
        if (r.id == 0) { slot = &r; break; }
    if (!slot) slot = &recs_.emplace_back();
    slot->id = nextId_++;
    // When the counter wraps, 0 is skipped, because it would mark the new record as free.
    if (nextId_ == 0) nextId_ = 1;
    slot->prop = p;
    slot->ease = Ease::OutQuad;
    slot->target = o;
    slot->from = from;
    slot->to = to;
    slot->duration = seconds;
    slot->elapsed = 0;
    slot->done.reset();
    // Set just for tweens started from within update(), which may land in a record the pass has
    // yet to reach. Tweens started elsewhere take their first step in the next update().
    slot->fresh = updating_;
    ++live_;
    return Builder(*this, slot->id);
}

Tweens::Builder Tweens::move(Object& o, Vec3 to, double s) { return add(TweenProperty::Position, &o, o.position, to, s); }
Tweens::Builder Tweens::moveX(Object& o, float to, double s) {
    return add(TweenProperty::PositionX, &o, {o.position.x, 0, 0}, {to, 0, 0}, s);
}
Tweens::Builder Tweens::moveY(Object& o, float to, double s) {
    // One-number tweens keep their value in the x part of from and to, whatever property they
    // drive; apply() reads it back from there.
    return add(TweenProperty::PositionY, &o, {o.position.y, 0, 0}, {to, 0, 0}, s);
}
Tweens::Builder Tweens::scaleTo(Object& o, Vec3 to, double s) { return add(TweenProperty::Scale, &o, o.scale, to, s); }
Tweens::Builder Tweens::rotateTo(Object& o, float deg, double s) {
    return add(TweenProperty::Rotation, &o, {o.rotation, 0, 0}, {deg, 0, 0}, s);
}
Tweens::Builder Tweens::musicVolume(float to, double s) {
    return add(TweenProperty::MusicVolume, nullptr, {world_.sound().musicVolume(), 0, 0}, {to, 0, 0}, s);
}
Tweens::Builder Tweens::effectVolume(float to, double s) {
    return add(TweenProperty::EffectVolume, nullptr, {world_.sound().effectVolume(), 0, 0}, {to, 0, 0}, s);
}

void Tweens::stop(TweenHandle h) {
    if (Rec* r = find(h.id)) {
        r->id = 0;
        r->done.reset();
        --live_;
    }
}

bool Tweens::active(TweenHandle h) const {
    const Rec* r = h.id != 0 ? find(h.id) : nullptr;
    return r && (!needsTarget(*r) || r->target.alive());
}

// By id, not by live object: this also works for an object already destroyed this frame.
void Tweens::stopAllOn(const Object& o) {
    for (Rec& r : recs_)
        if (r.id && needsTarget(r) && r.target.id() == o.id()) stop({r.id});
}

void Tweens::clear() {
    // Records are emptied in place, not erased, so a completion may call this while update() is
    // walking them by index.
    for (Rec& r : recs_) {
        r.id = 0;
        r.done.reset();
    }
    live_ = 0;
}

void Tweens::apply(Rec& r, float k) {
    auto lerp = [k](float a, float b) { return a + (b - a) * k; };
    // Null for the volume tweens, which have no object. The cases that use it rely on update()
    // having checked that the target is alive.
    Object* o = r.target.get();
    switch (r.prop) {
        case TweenProperty::Position:
            o->position = {lerp(r.from.x, r.to.x), lerp(r.from.y, r.to.y), lerp(r.from.z, r.to.z)};
            break;
        case TweenProperty::PositionX: o->position.x = lerp(r.from.x, r.to.x); break;
        case TweenProperty::PositionY: o->position.y = lerp(r.from.x, r.to.x); break;
        case TweenProperty::Scale:
            o->scale = {lerp(r.from.x, r.to.x), lerp(r.from.y, r.to.y), lerp(r.from.z, r.to.z)};
            break;
        case TweenProperty::Rotation: o->rotation = lerp(r.from.x, r.to.x); break;
        case TweenProperty::MusicVolume: world_.sound().setMusicVolume(lerp(r.from.x, r.to.x)); break;
        case TweenProperty::EffectVolume: world_.sound().setEffectVolume(lerp(r.from.x, r.to.x)); break;
    }
}

void Tweens::update(double dt) {
    // Index loop: completions may start new tweens (which may grow the vector). Those start
    // with the next pass wherever their record lands, so a chain keeps an even pace.
    updating_ = true;
    for (size_t i = 0; i < recs_.size(); ++i) {
        if (recs_[i].id == 0 || recs_[i].fresh) continue;
        if (needsTarget(recs_[i]) && !recs_[i].target.alive()) {
            stop({recs_[i].id});
            continue;
        }
        Rec& r = recs_[i];
        // A duration of 0 fails the comparison below, so the tween jumps to its end on its first
        // step without dividing by zero.
        r.elapsed += dt;
        // The same slack as waits: a tween and a wait of equal length end in the same frame.
        float t = r.elapsed < r.duration - kTimeSlack ? float(r.elapsed / r.duration) : 1.0f;
        apply(r, easeValue(r.ease, t));
        if (t >= 1) {
            // The completion is moved out and the record freed before the call, since the callback
            // may start a tween that reuses this record or reallocates the vector. The reference r
            // must not be used after it.
            InplaceFunction<void()> done = std::move(recs_[i].done);
            stop({recs_[i].id});
            if (done) done();
        }
    }
    updating_ = false;
    for (Rec& r : recs_) r.fresh = false;
}

}  // namespace qb
