#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace qb {

class World;
class Object;
class Component;
class Sequence;

// Slot index plus generation: a handle to an object that knows whether the object still lives.
// Generations are unique in the process, so a handle never matches an object of another world.
struct ObjId {
    uint32_t index = UINT32_MAX;
    uint64_t gen = 0;
    constexpr bool operator==(const ObjId&) const = default;
};

class ObjRef {
public:
    ObjRef() = default;
    ObjRef(Object* o);
    ObjRef(Object& o) : ObjRef(&o) {}
    Object* get() const;
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    Object* operator->() const { return get(); }
    Object& operator*() const { return *get(); }
    ObjId id() const { return id_; }
    bool operator==(const ObjRef& o) const { return id_ == o.id_; }

private:
    ObjId id_;
};

// A handle to a component: dead as soon as its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* c);
    Ref(T& c) : Ref(&c) {}
    T* get() const { return obj_.alive() ? comp_ : nullptr; }
    bool alive() const { return obj_.alive(); }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    Object* object() const { return obj_.get(); }

private:
    ObjRef obj_;
    T* comp_ = nullptr;
};

#define QB_COMPONENT(Name) QB_COMPONENT_AS(Name, Name)

// `Published` is the class name scripts, dumps and scenes know the component by ("Class.field").
#define QB_COMPONENT_AS(Name, Published)                     \
    static constexpr const char* kClassName = #Published;    \
    const char* className() const override { return kClassName; }

class Component {
public:
    virtual ~Component() = default;
    virtual const char* className() const { return "Component"; }

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onTrigger(Object& /*other*/) {}
    virtual void onDestroy() {}

    Object& object() const { return *owner_; }
    World& world() const;
    bool alive() const;

    // Timed sequences by name. Several may run under one name; stopping a name stops them all.
    // A started sequence runs at once up to its first wait.
    void startSequence(const char* name, Sequence seq);
    void stopSequence(const char* name);
    void stopAllSequences();
    bool sequenceRunning(const char* name) const;

    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size) noexcept;

private:
    friend class Object;
    friend class World;
    friend class Drawable;
    Object* owner_ = nullptr;
    uint32_t sequences_ = 0;   // live sequences owned: destroying an object skips the search when 0
    bool started_ = false;
    bool awoken_ = false;
    bool dead_ = false;   // its object was destroyed: the frame loops need not visit the object
    bool draws_ = false;  // a Drawable: the draw walk needs no type lookup to find it
    uint64_t order_ = 0;  // of registration in its world: the order the component walks keep
};

class Object {
public:
    // Local transform: position in parent units, rotation about z in degrees (counterclockwise),
    // a mirror about the vertical axis, and scale.
    Vec3 position;
    float rotation = 0;
    bool mirror = false;
    Vec3 scale{1, 1, 1};
    bool persistent = false;   // survives scene loads (roots only)

    const std::string& name() const { return name_; }
    void setName(std::string_view n) { name_.assign(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view t);
    bool hasTag(std::string_view t) const { return tag_ == t; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // keepWorld: keep the place on screen (world position, rotation and scale).
    void setParent(Object* parent, bool keepWorld = false);
    void setSiblingIndex(size_t index);
    void reserveChildren(size_t n) { children_.reserve(n); }   // a canvas that fills in play
    size_t siblingIndex() const;

    bool alive() const { return !destroyed_ && inUse_; }
    ObjId id() const { return id_; }
    World& world() const { return *world_; }
    void destroy();   // dead at once; storage is recycled at the end of the frame

    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    T* findInChildren() const;   // this object first, then the subtree in tree order
    const std::vector<Component*>& components() const { return components_; }

    // World transform (canvas units): position, uniform-free scale and rotation.
    Vec2 worldPosition() const;
    Vec2 worldScale() const;
    float worldRotation() const;
    void setWorldPosition(Vec2 p);
    Vec2 toWorld(Vec2 local) const;       // a point in this object's space to canvas units
    Vec2 toLocal(Vec2 world) const;       // the reverse

private:
    friend class World;
    friend class ObjectPool;
    Component& attach(Component* c);
    std::string name_;
    std::string tag_ = "Untagged";
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    World* world_ = nullptr;
    ObjId id_;
    bool destroyed_ = false;
    bool inUse_ = false;
    uint32_t poolPlace_ = UINT32_MAX;   // its place in the pool that last took it in
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
    T* c = new T(std::forward<Args>(args)...);
    attach(c);
    return *c;
}

template <class T>
T* Object::findInChildren() const {
    if (T* t = get<T>()) return t;
    for (Object* ch : children_)
        if (T* t = ch->findInChildren<T>()) return t;
    return nullptr;
}

inline bool Component::alive() const { return owner_ && !dead_; }

template <class T>
Ref<T>::Ref(T* c) : obj_(c ? &c->object() : nullptr), comp_(c) {}

// Windows and markers are shown at scale 1 and hidden at scale 0; a dead handle is left alone.
inline void setShown(const ObjRef& o, bool shown) {
    const float s = shown ? 1.0f : 0.0f;
    if (Object* p = o.get()) p->scale = {s, s, s};
}

}  // namespace qb
