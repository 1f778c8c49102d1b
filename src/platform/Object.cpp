/*
 * Implements objects arranged in a tree and the links between an object, its components and its
 * world. A local transform takes effect through the parent chain: points are carried up or down
 * it, and world scale and rotation are gathered along it on each call, with nothing cached. An
 * object sits in exactly one sibling list, its parent's or the world's roots, so reparenting and
 * reordering edit those lists directly. Tags, destruction, sequences and component registration
 * are passed on to the world.
 */
#include "platform/Object.h"

#include <algorithm>

#include "platform/Recycler.h"
#include "platform/World.h"

namespace qb {

void Object::setTag(std::string_view t) {
    if (tag_ == t) return;
    // Runs before the assignment, so the world still sees the old tag on the object.
    if (world_) world_->retag(*this, t);
    tag_.assign(t);
}

ObjRef::ObjRef(Object* o) {
    if (o) id_ = o->id();
}

Object* ObjRef::get() const {
    World* w = World::currentOrNull();
    if (!w || id_.index == UINT32_MAX) return nullptr;
    Object* o = w->resolve(id_);
    // Storage is recycled only at the end of the frame, so a resolved object may already be
    // destroyed; it counts as gone here.
    return (o && o->alive()) ? o : nullptr;
}

World& Component::world() const { return owner_->world(); }

void Component::startSequence(const char* name, Sequence seq) { world().startSequence(*this, name, std::move(seq)); }
void Component::stopSequence(const char* name) { world().stopSequences(*this, name); }
void Component::stopAllSequences() { world().stopSequences(*this, nullptr); }
bool Component::sequenceRunning(const char* name) const { return world().sequenceRunning(*this, name); }

void* Component::operator new(size_t size) { return recycledAlloc(size); }
void Component::operator delete(void* p, size_t size) noexcept { recycledFree(p, size); }

Component& Object::attach(Component* c) {
    c->owner_ = this;
    // A component added to an already destroyed object starts out dead.
    c->dead_ = !alive();
    components_.push_back(c);
    world_->registerComponent(c);
    return *c;
}

void Object::setParent(Object* p, bool keepWorld) {
    if (p == parent_) return;
    // Read before parent_ changes, since all three walk the current parent chain.
    Vec2 wp = worldPosition();
    Vec2 ws = worldScale();
    float wr = worldRotation();
    auto& from = parent_ ? parent_->children_ : world_->roots_;
    from.erase(std::remove(from.begin(), from.end(), this), from.end());
    parent_ = p;
    (p ? p->children_ : world_->roots_).push_back(this);
    if (keepWorld) {
        Vec2 ps = p ? p->worldScale() : Vec2{1, 1};
        // World scale 2 under a parent of scale 4 becomes local 0.5; a parent scaled to 0 gives 0
        // instead of a division by zero.
        scale.x = ps.x != 0 ? ws.x / ps.x : 0;
        scale.y = ps.y != 0 ? ws.y / ps.y : 0;
        rotation = wr - (p ? p->worldRotation() : 0);
        setWorldPosition(wp);
    }
}

void Object::setSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so the index counts the other siblings: in A, B, C, moving A to 1
    // gives B, A, C, and 9 puts it last.
    index = std::min(index, list.size());
    list.insert(list.begin() + std::ptrdiff_t(index), this);
}

size_t Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    return size_t(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::destroy() {
    if (!alive()) return;
    world_->markDestroyed(*this);
}

// Transforms: scale, then rotate, then translate, parent last.
Vec2 Object::toWorld(Vec2 p) const {
    const Object* o = this;
    while (o) {
        float sx = o->mirror ? -o->scale.x : o->scale.x;
        float x = p.x * sx, y = p.y * o->scale.y;
        if (o->rotation == 0) {
            p = {x + o->position.x, y + o->position.y};
        } else {
            float a = o->rotation * kDegToRad, c = cosine(a), s = sine(a);
            // With scale 2, rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0),
            // then (0, 2), then (10, 2).
            p = {x * c - y * s + o->position.x, x * s + y * c + o->position.y};
        }
        o = o->parent_;
    }
    return p;
}

Vec2 Object::toLocal(Vec2 w) const {
    // this object's own space: undo the parent chain from the root down, then this object
    Vec2 p = parent_ ? parent_->toLocal(w) : w;
    p = p - position.xy();
    float a = -rotation * kDegToRad, c = cosine(a), s = sine(a);
    p = {p.x * c - p.y * s, p.x * s + p.y * c};
    float sx = mirror ? -scale.x : scale.x;
    // An axis scaled to 0 cannot be inverted, so its coordinate comes back as 0.
    return {sx != 0 ? p.x / sx : 0, scale.y != 0 ? p.y / scale.y : 0};
}

Vec2 Object::worldPosition() const { return parent_ ? parent_->toWorld(position.xy()) : position.xy(); }

Vec2 Object::worldScale() const {
    Vec2 s{scale.x, scale.y};
    for (const Object* o = parent_; o; o = o->parent_) s = {s.x * o->scale.x, s.y * o->scale.y};
    return s;
}

float Object::worldRotation() const {
    float r = 0;
    // The sum is not wrapped: 270 under 180 gives 450.
    for (const Object* o = this; o; o = o->parent_) r += o->rotation;
    return r;
}

void Object::setWorldPosition(Vec2 p) {
    Vec2 l = parent_ ? parent_->toLocal(p) : p;
    position.x = l.x;
    position.y = l.y;
}

}  // namespace qb
