/*
 * Keeps a game's objects and components and drives them frame by frame. Objects sit in reused
 * slots addressed by index and generation; destroying one just marks it, and collectGarbage later
 * runs onDestroy and frees it, so handlers can destroy things in mid-frame. frame() runs input,
 * fixed physics steps, updates, sequences, tweens, collection and a requested scene change, in
 * that order. Sequences are coroutines held by task records: an awaiter notes in the task what it
 * waits for, and runSequences or openGate resumes it.
 */
#include "platform/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "platform/PressedLook.h"
#include "platform/Recycler.h"
#include "platform/Widgets.h"

namespace qb {
namespace {
World* gCurrent = nullptr;
// Every live world, oldest first: when the current one goes, the newest survivor takes over,
// whatever order worlds are destroyed in.
std::vector<World*> gWorlds;
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

World::World(uint64_t seed) : tweens_(*this), random_(seed) {
    gWorlds.push_back(this);
    gCurrent = this;
    slots_.reserve(1024);
    components_.reserve(4096);
    tasks_.reserve(1024);
}

World::~World() {
    // Suspended coroutines are destroyed before the components, so the locals in their frames are
    // cleaned up while the components they may refer to still exist.
    for (SequenceTask* t : tasks_) {
        if (t->top) t->top.destroy();
        t->~SequenceTask();
        recycledFree(t, sizeof(SequenceTask));
    }
    tasks_.clear();
    // Slots not in use are skipped: collectGarbage has already deleted their components. The
    // objects themselves go with the slots.
    for (Slot& s : slots_)
        if (s.obj && s.obj->inUse_)
            for (Component* c : s.obj->components_) delete c;
    gWorlds.erase(std::find(gWorlds.begin(), gWorlds.end(), this));
    if (gCurrent == this) gCurrent = gWorlds.empty() ? nullptr : gWorlds.back();
}

World& World::current() {
    // Code that needs a world cannot go on without one, so this aborts; currentOrNull is for
    // callers that can.
    if (!gCurrent) {
        std::fprintf(stderr, "no world is running\n");
        std::abort();
    }
    return *gCurrent;
}
World* World::currentOrNull() { return gCurrent; }

SoundSystem& World::sound() { return platform_.sound ? *platform_.sound : silent_; }
Services& World::services() { return platform_.services ? *platform_.services : nullServices_; }
Clock& World::clock() { return platform_.clock ? *platform_.clock : fixedClock_; }

// ---------------------------------------------------------------- objects

namespace {
// One counter for every world of the process: a handle names one object ever made.
uint64_t nextGeneration() {
    // The first generation is 1, which leaves 0 free to mark slots that no handle may match.
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

Object& World::create(std::string_view name, Object* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        // slotsUsed_ counts the slots handed out so far. It can lag behind slots_.size() when
        // reserveObjects has made objects ahead; those are used up before a new one is allocated.
        index = uint32_t(slotsUsed_++);
        if (index == slots_.size()) slots_.push_back({makeObject(), 0});
    }
    Slot& s = slots_[index];
    // A fresh generation makes handles to the slot's earlier object stop resolving.
    s.gen = nextGeneration();
    Object& o = *s.obj;
    // The object may have had an earlier life, so its state must be set again here; a field added
    // to Object needs its reset in this list too. Components and children were already emptied by
    // collectGarbage.
    o.world_ = this;
    o.id_ = {index, s.gen};
    o.inUse_ = true;
    o.destroyed_ = false;
    o.name_.assign(name);
    o.tag_.assign("Untagged");
    o.position = {};
    o.rotation = 0;
    o.mirror = false;
    o.scale = {1, 1, 1};
    o.persistent = false;
    o.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&o);
    ++liveObjects_;
    return o;
}

// Room for a typical object's components, children and name, so reusing its slot for another
// kind of object seldom grows them.
std::unique_ptr<Object> World::makeObject() {
    auto o = std::make_unique<Object>();
    o->components_.reserve(8);
    o->children_.reserve(4);
    o->name_.reserve(31);
    return o;
}

void World::reserveObjects(size_t count) {
    // Makes the objects ahead of time, so create() needs no new slot until more than count are in
    // use at once. The component lists assume about four components per object.
    slots_.reserve(count);
    freeSlots_.reserve(count);
    dying_.reserve(count);
    roots_.reserve(count);
    components_.reserve(4 * count);
    unstarted_.reserve(4 * count);
    physics_.reserve(count);
    tasks_.reserve(count);
    recycledReserve(sizeof(SequenceTask), count);
    while (slots_.size() < count) slots_.push_back({makeObject(), 0});
}

Object* World::resolve(ObjId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    // A destroyed object still resolves until collectGarbage clears its slot's generation, so a
    // result does not by itself mean the object is alive.
    return s.gen == id.gen ? s.obj.get() : nullptr;
}

void World::awakeTree(Object& o) {
    // Both loops go by index and read the size again each time, because awake() may add components
    // or children to the lists being walked. It may also destroy the object, hence the alive()
    // test before each call.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i];
        if (!c->awoken_ && o.alive()) {
            c->awoken_ = true;
            c->awake();
        }
    }
    for (size_t i = 0; i < o.children_.size(); ++i) awakeTree(*o.children_[i]);
}

Object& World::instantiate(const Template& t, Object* parent, Vec3 position, float rotation) {
    Object& root = t.build(*this, parent);
    // A builder is free to ignore the parent it is given, so the root is moved under it here if
    // needed.
    if (root.parent_ != parent) root.setParent(parent);
    // Position and rotation are set before awakeTree, so awake() already sees the object where it
    // was placed. They replace what the builder set on the root.
    root.position = position;
    root.rotation = rotation;
    awakeTree(root);
    return root;
}

Object* World::find(std::string_view name) const {
    // The search follows slot order, not age or the tree: among objects of the same name, the one
    // in the lowest slot is found, and reused slots can make that a newer one.
    for (const Slot& s : usedSlots())
        if (s.obj && s.obj->alive() && s.obj->name_ == name) return s.obj.get();
    return nullptr;
}

size_t World::countTagged(std::string_view tag) const {
    size_t n = 0;
    for (const Slot& s : usedSlots())
        if (s.obj && s.obj->alive() && s.obj->tag_ == tag) ++n;
    return n;
}

Button* World::findButton(std::string_view name) const {
    for (Button* b : buttons_)
        if (b->alive() && b->name == name) return b;
    return nullptr;
}

Slider* World::findSlider(std::string_view name) const {
    for (Component* c : components_)
        if (c->alive())
            if (auto* s = dynamic_cast<Slider*>(c); s && s->name == name) return s;
    return nullptr;
}

void World::registerComponent(Component* c) {
    // order_ grows with each registration, so lists filled by appending are sorted by it. retag()
    // depends on this for its binary search.
    c->order_ = ++registered_;
    components_.push_back(c);
    unstarted_.push_back(c);
    if (auto* b = dynamic_cast<Body*>(c)) physics_.addBody(b);
    if (auto* t = dynamic_cast<Trigger*>(c)) physics_.addTrigger(t);
    if (auto* b = dynamic_cast<Button*>(c)) buttons_.push_back(b);
    // Lists already asked for are kept up to date here, so they need no rescan of the components.
    for (auto& list : classLists_)
        if (list->holds(*c)) list->components.push_back(c);
}

void World::retag(Object& o, std::string_view tag) {
    for (auto& list : classLists_) {
        // Must be called while the object still has its old tag, since the old and new tags are
        // compared here. Lists that ignore tags, or whose answer is the same for both, stay as
        // they are.
        if (list->anyTag || list->holdsTag(o.tag()) == list->holdsTag(tag)) continue;
        auto& cs = list->components;
        if (list->holdsTag(o.tag())) {
            std::erase_if(cs, [&](Component* c) { return &c->object() == &o; });
            continue;
        }
        for (Component* c : o.components_) {
            if (!list->holds(c->className())) continue;
            // The component goes where it would be had it carried the tag from the start: order 5
            // lands between 3 and 7. Appending it would break the sorting by order_.
            auto at = std::lower_bound(cs.begin(), cs.end(), c->order_, [](Component* k, uint64_t order) { return k->order_ < order; });
            cs.insert(at, c);
        }
    }
}

bool World::ClassList::holds(const char* className) const {
    for (const std::string& n : classNames)
        if (n == className) return true;
    return false;
}

bool World::ClassList::holdsTag(std::string_view tag) const {
    if (anyTag) return true;
    for (const std::string& t : tags)
        if (t == tag) return true;
    return false;
}

World::ClassList& World::classList(std::span<const std::string_view> classNames, std::span<const std::string_view> tags,
                                   bool anyTag) {
    // A list is reused when names, tags and anyTag match in the same sequence. The same names in a
    // different order make a separate list with the same components.
    for (auto& list : classLists_)
        if (list->anyTag == anyTag &&
            std::equal(list->classNames.begin(), list->classNames.end(), classNames.begin(), classNames.end()) &&
            std::equal(list->tags.begin(), list->tags.end(), tags.begin(), tags.end()))
            return *list;
    // Held by pointer, so references returned earlier stay valid when classLists_ grows.
    auto list = std::make_unique<ClassList>();
    list->classNames.assign(classNames.begin(), classNames.end());
    list->tags.assign(tags.begin(), tags.end());
    list->anyTag = anyTag;
    list->components.reserve(std::max<size_t>(1024, 2 * components_.size()));
    for (Component* c : components_)
        if (list->holds(*c)) list->components.push_back(c);
    classLists_.push_back(std::move(list));
    return *classLists_.back();
}

const std::vector<Component*>& World::componentsOf(std::span<const std::string_view> classNames) {
    // The caller gets the live list, not a copy: it grows as components register and can contain
    // destroyed ones until collectGarbage, so alive() is worth checking while walking it.
    return classList(classNames, {}, true).components;
}

const std::vector<Component*>& World::componentsOf(std::span<const std::string_view> classNames,
                                                   std::span<const std::string_view> tags) {
    return classList(classNames, tags, false).components;
}

void World::markDestroyed(Object& o) {
    // The early return keeps an object from entering dying_ twice, which would delete its
    // components twice.
    if (o.destroyed_) return;
    o.destroyed_ = true;
    dying_.push_back(&o);
    for (Component* c : o.components_) {
        c->dead_ = true;
        // Waiting sequences are destroyed right here. One that is running, perhaps the very one
        // that asked for this, is just flagged, and resume() finishes it off when it next
        // suspends.
        if (c->sequences_) stopSequences(*c, nullptr);
    }
    for (Object* ch : o.children_) markDestroyed(*ch);
}

void World::collectGarbage() {
    if (dying_.empty()) return;
    // onDestroy may destroy further objects, which are appended to dying_; going by index reaches
    // them in this same loop, so they get their onDestroy too.
    for (size_t i = 0; i < dying_.size(); ++i) {
        for (Component* c : dying_[i]->components_) c->onDestroy();
        // A child made or moved under the object after it died goes with it.
        for (Object* ch : dying_[i]->children_) markDestroyed(*ch);
    }
    // Detach the dying subtrees' roots from living parents.
    for (Object* o : dying_) {
        Object* p = o->parent_;
        // Just the top of each dying subtree needs unlinking. An object whose parent is dying too
        // goes away when that parent's child list is cleared.
        if (p && p->destroyed_) continue;
        auto& list = p ? p->children_ : roots_;
        list.erase(std::remove(list.begin(), list.end(), o), list.end());
    }
    // Dead components must leave physics and the lists before the loop below deletes them, because
    // the test reads the component itself.
    physics_.removeDead();
    auto dead = [](Component* c) { return !c->alive(); };
    components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
    unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), dead), unstarted_.end());
    std::erase_if(buttons_, dead);
    for (auto& list : classLists_) std::erase_if(list->components, dead);
    for (Object* o : dying_) {
        for (Component* c : o->components_) {
            // Only a sequence still on the stack (it loaded a scene at once) can be left here.
            if (c->sequences_)
                for (SequenceTask* t : tasks_)
                    if (t->owner == c) t->owner = nullptr;
            delete c;
        }
        // clear() keeps the capacity, so the next object in this slot can fill its lists without
        // allocating.
        o->components_.clear();
        o->children_.clear();
        o->parent_ = nullptr;
        o->inUse_ = false;
        slots_[o->id_.index].gen = 0;   // no handle has generation 0
        freeSlots_.push_back(o->id_.index);
        --liveObjects_;
    }
    dying_.clear();
}

// ---------------------------------------------------------------- scenes

void World::registerScene(std::string name, SceneBuilder b) { scenes_[std::move(name)] = std::move(b); }

void World::registerTemplate(std::string path, std::function<Object&(World&, Object*)> build) {
    // The path is copied into the template before the map key takes the original. Registering the
    // same path again replaces the earlier template.
    Template t{path, std::move(build)};
    templates_[std::move(path)] = std::move(t);
}

const Template* World::findTemplate(std::string_view path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

const Template& World::templ(std::string_view path) const {
    if (const Template* t = findTemplate(path)) return *t;
    std::fprintf(stderr, "unknown template \"%.*s\"\n", int(path.size()), path.data());
    std::abort();
}

// Just notes the name; frame() builds the scene after collection. If it is called several times in
// a frame, the last name counts.
void World::loadScene(std::string_view name) { pendingScene_.assign(name); }

void World::loadSceneNow(std::string_view name) {
    // Drops an earlier request, which would otherwise replace this scene at the end of the frame.
    pendingScene_.clear();
    buildScene(std::string(name));
}

void World::buildScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        std::fprintf(stderr, "unknown scene \"%s\"\n", name.c_str());
        std::abort();
    }
    // Gathered first and destroyed afterwards, so that roots_ is not being walked while objects go
    // away. Persistent roots stay, with what hangs under them.
    std::vector<Object*> doomed;
    for (Object* r : roots_)
        if (!r->persistent) doomed.push_back(r);
    for (Object* r : doomed) r->destroy();
    // The old scene is collected before the unload hook and the builder run, so neither finds its
    // objects and the builder can reuse their slots.
    collectGarbage();
    physics_.reset();
    pressedButton_ = {};
    activeSlider_ = {};
    if (onSceneUnload) onSceneUnload();
    scene_ = name;
    sceneStart_ = scaledTime_;
    it->second(*this);
    // Everything the builder made is awake before the next frame, also what it hung under a
    // persistent object (awake runs once per component, so the survivors are not woken again).
    for (size_t i = 0; i < roots_.size(); ++i) awakeTree(*roots_[i]);
}

// ---------------------------------------------------------------- frame

// Only components not yet started are visited; ones added by a start() wait for the next pass.
void World::runStarts() {
    if (unstarted_.empty()) return;
    size_t n = unstarted_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i];
        if (!c->started_ && c->alive()) {
            // Components added outside instantiate() or a scene build may not be awake yet;
            // awake() must come before start() for them as well.
            if (!c->awoken_) {
                c->awoken_ = true;
                c->awake();
            }
            c->started_ = true;
            c->start();
        }
    }
    unstarted_.erase(unstarted_.begin(), unstarted_.begin() + std::ptrdiff_t(n));
}

// The topmost button or slider under `p` in the subtree of `o`: the reverse of drawing order
// (children draw above their parent, later siblings above earlier ones), hidden subtrees skipped.
Component* World::widgetAt(const Object& o, Vec2 p) const {
    if (!o.alive() || o.scale.x == 0 || o.scale.y == 0) return nullptr;
    for (size_t i = o.children_.size(); i-- > 0;)
        if (Component* c = widgetAt(*o.children_[i], p)) return c;
    for (size_t i = o.components_.size(); i-- > 0;) {
        Component* c = o.components_[i];
        if (auto* s = dynamic_cast<Slider*>(c); s && s->contains(p)) return c;
        if (auto* b = dynamic_cast<Button*>(c); b && b->contains(p)) return c;
    }
    return nullptr;
}

void World::dispatchPointer() {
    const Pointer& p = input_.pointer();
    if (p.pressed) {
        // A new press forgets whatever an earlier one held, even if its release was never seen.
        pressedButton_ = {};
        activeSlider_ = {};
        Component* hit = nullptr;
        for (size_t i = roots_.size(); i-- > 0 && !hit;) hit = widgetAt(*roots_[i], p.position);
        if (auto* s = dynamic_cast<Slider*>(hit)) {
            activeSlider_ = &s->object();
            // The slider jumps to the pointer at once. Later frames follow it through
            // activeSlider_ without another hit test, so a drag goes on when the pointer slips off
            // the bar.
            s->setValue(s->valueAt(p.position));
        } else if (hit) {
            pressedButton_ = &hit->object();
            if (auto* b = dynamic_cast<Button*>(hit); b && b->onPress) {
                // A copy is called, so a handler that replaces onPress does not destroy the
                // function while it runs.
                auto press = b->onPress;
                press();
            }
        }
    } else if (p.down && activeSlider_.alive()) {
        if (auto* s = activeSlider_->get<Slider>()) s->setValue(s->valueAt(p.position));
    }
    // Not tied to the press branch by an else: a tap that begins and ends within one frame is
    // pressed and released here in the same call.
    if (p.released) {
        if (Object* o = pressedButton_.get()) {
            for (Component* c : o->components())
                if (auto* b = dynamic_cast<Button*>(c); b && b->onRelease) {
                    auto release = b->onRelease;
                    release();
                    // Stop right after the handler, since it may have changed the component list
                    // this loop walks.
                    break;
                }
        }
        // A release outside the button has still run onRelease above, but contains() keeps it from
        // clicking.
        if (Object* o = pressedButton_.get()) {   // a release handler may have ended the button
            for (Component* c : o->components())
                if (auto* b = dynamic_cast<Button*>(c); b && b->contains(p.position) && b->onClick) {
                    auto click = b->onClick;   // the handler may replace the button's own handler
                    click();
                    break;
                }
        }
        pressedButton_ = {};
        activeSlider_ = {};
    }
}

// Topmost first, as a tap finds its button; a shown modal backdrop ends the search.
Button* World::shortcutIn(const Object& o, Action a, bool& blocked) const {
    // blocked is shared by the whole search: null with blocked set means stop, while null alone
    // lets the caller try the next object down.
    if (blocked || !o.alive() || o.scale.x == 0 || o.scale.y == 0) return nullptr;
    for (size_t i = o.children_.size(); i-- > 0 && !blocked;)
        if (Button* b = shortcutIn(*o.children_[i], a, blocked)) return b;
    for (size_t i = o.components_.size(); i-- > 0 && !blocked;) {
        auto* b = dynamic_cast<Button*>(o.components_[i]);
        if (!b) continue;
        // Tested before modal, so a backdrop can answer the action itself and hides just what lies
        // beneath it.
        if ((b->shortcuts & bit(a)) && b->onClick) return b;
        blocked = b->modal;
    }
    return nullptr;
}

void World::dispatchShortcuts() {
    for (unsigned i = 0; i < unsigned(Action::Count); ++i) {
        const Action a = Action(i);
        if (!input_.pressed(a)) continue;
        // Each action searches afresh, so a modal button shown by one handler already blocks the
        // next action in the same frame.
        bool blocked = false;
        Button* hit = nullptr;
        for (size_t r = roots_.size(); r-- > 0 && !hit && !blocked;) hit = shortcutIn(*roots_[r], a, blocked);
        if (!hit) continue;
        auto click = hit->onClick;   // the handler may replace the button's own handler
        click();
    }
}

void World::frame(double dt) {
    // Several worlds can be stepped in turn; code called from here that asks for the current world
    // must get this one.
    gCurrent = this;
    dt_ = dt;
    // One scale for the whole frame: a change made during it (a pause handler) starts with the
    // next frame for waits, physics and tweens alike.
    scaledDt_ = dt * timeScale_;
    ++frames_;
    unscaledTime_ += dt;
    scaledTime_ += scaledDt_;

    input_.beginFrame();
    dispatchPointer();
    dispatchShortcuts();

    // Time left over from one frame counts towards the next. If the step were 0.02, a frame of
    // 0.05 would run two steps and carry 0.01. The small tolerance below keeps rounding in the sum
    // from putting off a step that is due.
    accumulator_ += scaledDt_;
    int steps = 0;
    while (accumulator_ >= Physics::kStep - 1e-9 && steps < kMaxPhysicsStepsPerFrame) {
        accumulator_ -= Physics::kStep;
        ++steps;
        ++physicsSteps_;
        // Repeated for each step, so that a component made during one step is started before the
        // next.
        runStarts();
        // The count is taken first, so components added by a fixedUpdate() wait for a later pass.
        // Destroyed ones stay listed until collection and are skipped.
        size_t n = components_.size();
        for (size_t i = 0; i < n; ++i)
            if (components_[i]->alive() && components_[i]->started_) components_[i]->fixedUpdate();
        physics_.step(*this);
    }
    // A frame too long for the step budget drops its backlog rather than snowballing.
    if (accumulator_ >= Physics::kStep - 1e-9) accumulator_ = 0;

    // Needed besides the call in the loop: a short frame may run no physics step, and the last
    // step may have added components.
    runStarts();
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (components_[i]->alive() && components_[i]->started_) components_[i]->update();

    // Sequences come before tweens, so a tween started by a sequence takes its first step in this
    // same frame. Collection follows both, which lets them destroy objects freely.
    runSequences();
    tweens_.update(scaledDt_);
    collectGarbage();
    if (!pendingScene_.empty()) {
        // The request is taken out before building, so a loadScene() made by the builder is kept
        // for the next frame.
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        buildScene(next);
    }
}

// ---------------------------------------------------------------- drawing

void World::debug(std::string_view line) {
    if (platform_.debugLog) *platform_.debugLog << line << std::endl;
}

// The button a press began on, while the pointer still holds it there: it shows as pressed,
// unless it shows its press itself.
bool World::heldButton(const Object& o) const {
    if (pressedButton_.get() != &o || !input_.pointer().down) return false;
    for (Component* c : o.components_)
        if (auto* b = dynamic_cast<Button*>(c);
            b && !b->onPress && b->contains(input_.pointer().position) && b->onClick)
            return true;
    return false;
}

void World::drawTree(const Object& o, Renderer& r) const {
    if (o.scale.x == 0 || o.scale.y == 0) return;   // hidden: the whole subtree
    if (heldButton(o)) {
        // The children are drawn through the same wrapper, so a label or icon under the button
        // takes on the pressed look with it.
        PressedLook pressed(r);
        for (Component* c : o.components_)
            if (auto* d = dynamic_cast<const Drawable*>(c)) d->draw(pressed);
        for (Object* ch : o.children_)
            if (ch->alive()) drawTree(*ch, pressed);
        return;
    }
    // draws_ is set in Drawable's constructor, which is what makes the static_cast valid; it
    // spares a dynamic_cast for each component drawn.
    for (Component* c : o.components_)
        if (c->draws_) static_cast<const Drawable*>(c)->draw(r);
    for (Object* ch : o.children_)
        if (ch->alive()) drawTree(*ch, r);
}

void World::draw(Renderer& r, Color clear) {
    if (!r.wantsFrame()) return;
    gCurrent = this;
    r.beginFrame(clear);
    for (Object* o : roots_)
        if (o->alive()) drawTree(*o, r);
    r.endFrame();
}

// ---------------------------------------------------------------- sequences

void World::startSequence(Component& owner, const char* name, Sequence seq) {
    // The task takes over the coroutine from the Sequence and destroys it later. An empty Sequence
    // starts nothing.
    Sequence::Handle h = seq.release();
    if (!h) return;
    void* mem = recycledAlloc(sizeof(SequenceTask));
    auto* t = new (mem) SequenceTask();
    t->top = h;
    t->current = h;
    t->owner = &owner;
    t->name = name;
    // The cursor is the time the sequence has reached by its own reckoning, which may lie a little
    // before the current frame. A sequence started by another inherits it, so both stay in step.
    t->cursor = runningTask_ ? runningTask_->cursor : scaledTime_;
    h.promise().task = t;
    tasks_.push_back(t);
    ++owner.sequences_;
    // A sequence started on a destroyed owner is dropped without being resumed. It is counted
    // first, because destroyTask takes one off the owner's count.
    if (!owner.alive()) {
        destroyTask(*t);
        return;
    }
    // Runs right away up to its first wait, before startSequence returns.
    resume(*t);
}

void World::resume(SequenceTask& t) {
    // A sequence can start others or open a gate, so resumes nest; the outer task is put back when
    // the inner one suspends.
    SequenceTask* outer = runningTask_;
    runningTask_ = &t;
    // A coroutine must not be destroyed while it executes. With this flag set, stopSequences just
    // marks the task cancelled, and the last line here destroys it once control is back.
    t.running = true;
    t.current.resume();
    t.running = false;
    runningTask_ = outer;
    if (t.top.done()) t.mode = SequenceTask::Mode::Done;
    if (t.mode == SequenceTask::Mode::Done || t.cancelled) destroyTask(t);
}

void World::destroyTask(SequenceTask& t) {
    // The handle is emptied after destroying, so the world's destructor will not destroy the
    // coroutine again. The record stays in tasks_, since callers may be walking that list;
    // runSequences frees it later.
    if (t.top) {
        t.top.destroy();
        t.top = {};
    }
    if (t.owner) --t.owner->sequences_;
    t.owner = nullptr;
    t.mode = SequenceTask::Mode::Done;
    t.cancelled = true;
}

void World::stopSequences(const Component& owner, const char* name) {
    if (owner.sequences_ == 0) return;
    for (SequenceTask* t : tasks_) {
        if (t->owner != &owner || t->cancelled) continue;
        // A null name stops the owner's sequences whatever they are called.
        if (name && std::strcmp(t->name, name) != 0) continue;
        t->cancelled = true;
        if (!t->running) destroyTask(*t);
    }
}

bool World::sequenceRunning(const Component& owner, const char* name) const {
    for (const SequenceTask* t : tasks_)
        if (t->owner == &owner && !t->cancelled && std::strcmp(t->name, name) == 0) return true;
    return false;
}

size_t World::sequenceCount() const {
    size_t n = 0;
    for (const SequenceTask* t : tasks_)
        if (!t->cancelled) ++n;
    return n;
}

void World::runSequences() {
    // The slack lets a deadline that rounding has put just after the frame time still count as
    // reached, instead of costing another frame.
    const double now = scaledTime_ + kTimeSlack;
    // Sequences started during this pass have already run to their first wait, so they are looked
    // at from the next pass on. Task records are allocated one by one, so t stays valid when
    // tasks_ grows.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceTask& t = *tasks_[i];
        if (t.cancelled || t.running) continue;
        switch (t.mode) {
            case SequenceTask::Mode::Wait:
                if (t.deadline <= now) {
                    // Set to the deadline, not to the frame time, so lateness does not add up: a
                    // wait due at 1.00 and noticed at 1.01, followed by a wait of 0.5, is due at
                    // 1.50. A sequence is resumed once in this loop, even if its next deadline has
                    // passed too.
                    t.cursor = t.deadline;
                    resume(t);
                }
                break;
            case SequenceTask::Mode::NextFrame:
                if (t.frame == frames_) break;   // it asked during this frame's update
                t.cursor = scaledTime_;
                resume(t);
                break;
            case SequenceTask::Mode::Until:
                if (t.pred()) {
                    t.cursor = scaledTime_;
                    // Cleared before resuming, because the sequence may wait on another condition
                    // at once and store it here.
                    t.pred.reset();
                    resume(t);
                }
                break;
            // A gate wait is not polled; openGate resumes it.
            case SequenceTask::Mode::Gate:
            case SequenceTask::Mode::Done: break;
        }
    }
    // Stopped and finished tasks alike are marked cancelled, so one test finds both. They are
    // freed here, after the loop, because a resumed sequence can stop tasks the loop has yet to
    // visit.
    auto dead = std::remove_if(tasks_.begin(), tasks_.end(), [](SequenceTask* t) {
        if (!t->cancelled || t->running) return false;
        t->~SequenceTask();
        recycledFree(t, sizeof(SequenceTask));
        return true;
    });
    tasks_.erase(dead, tasks_.end());
}

// ---- coroutine plumbing

void* Sequence::promise_type::operator new(size_t size) { return recycledAlloc(size); }
void Sequence::promise_type::operator delete(void* p, size_t size) noexcept { recycledFree(p, size); }

coro::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A nested sequence that ends passes control straight to the one awaiting it, which becomes
    // the task's current coroutine. At the outermost level there is none, so control returns to
    // resume(), which sees that top is done.
    if (p.continuation) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    return coro::noop_coroutine();
}

coro::coroutine_handle<> Sequence::await_suspend(coro::coroutine_handle<promise_type> parent) noexcept {
    // The nested sequence shares its parent's task, so a wait at any depth parks the whole chain.
    // If A awaits B and B waits, top is still A while current is B, and B is what gets resumed.
    h_.promise().task = parent.promise().task;
    h_.promise().continuation = parent;
    if (SequenceTask* t = parent.promise().task) t->current = h_;
    return h_;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) noexcept {
    SequenceTask* t = h.promise().task;
    t->current = h;
    t->mode = SequenceTask::Mode::Wait;
    // Counted from the cursor, not from the frame time, so waits in a row keep their exact total
    // length.
    t->deadline = t->cursor + seconds;
}

void NextFrameAwaiter::await_suspend(Sequence::Handle h) noexcept {
    SequenceTask* t = h.promise().task;
    t->current = h;
    t->mode = SequenceTask::Mode::NextFrame;
    // runSequences passes over the task while the frame number is still this one, so a sequence
    // that asks during update() is not resumed later in the same frame.
    t->frame = World::current().frameCount();
}

void Gate::Awaiter::await_suspend(Sequence::Handle h) noexcept {
    SequenceTask* t = h.promise().task;
    t->current = h;
    t->mode = SequenceTask::Mode::Gate;
    // The gate is known by its address, so it has to stay in place while a sequence waits on it.
    t->gate = &gate;
}

// Opening stores nothing in the gate; it resumes the sequences waiting on it now.
void Gate::open() const { World::current().openGate(*this); }

void World::openGate(const Gate& g) {
    // By index: a resumed sequence may start others.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        SequenceTask& t = *tasks_[i];
        if (t.mode != SequenceTask::Mode::Gate || t.gate != &g || t.cancelled || t.running) continue;
        // Cleared before resuming, since the sequence may go on to wait at a gate again and set
        // this anew.
        t.gate = nullptr;
        t.cursor = scaledTime_;
        resume(t);
    }
}

void UntilAwaiter::await_suspend(Sequence::Handle h) noexcept {
    SequenceTask* t = h.promise().task;
    t->current = h;
    t->mode = SequenceTask::Mode::Until;
    // The condition moves into the task, where runSequences tests it once per pass until it holds.
    t->pred = std::move(pred);
}

Component* World::instanceNamed(std::string_view className) const {
    for (const auto& [name, ref] : instances_)
        if (name == className) return ref.get();
    return nullptr;
}

void World::setInstance(std::string_view className, Component& c) {
    // Each class name has one entry, so a later instance takes the place of the earlier one.
    for (auto& [name, ref] : instances_)
        if (name == className) {
            ref = Ref<Component>(&c);
            return;
        }
    instances_.emplace_back(className, Ref<Component>(&c));
}

}  // namespace qb
