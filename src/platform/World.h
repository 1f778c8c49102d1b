#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/NameMap.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Sequence.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/Sprites.h"
#include "platform/Store.h"
#include "platform/Tween.h"

namespace qb {

class Button;
class Slider;

// A template (prefab): builds a fresh object tree under `parent` and returns its root.
struct Template {
    std::string path;
    std::function<Object&(World&, Object* parent)> build;
};

struct SequenceTask {
    Sequence::Handle top;
    coro::coroutine_handle<> current;   // innermost frame to resume
    Component* owner = nullptr;
    const char* name = "";
    double cursor = 0;     // the sequence's own clock (scaled seconds)
    double deadline = 0;
    uint64_t frame = 0;    // frame it last suspended in (nextFrame waits for a later one)
    enum class Mode : uint8_t { Wait, NextFrame, Until, Gate, Done } mode = Mode::Wait;
    InplaceFunction<bool()> pred;
    const Gate* gate = nullptr;   // Mode::Gate: the gate it waits at
    bool running = false;
    bool cancelled = false;
};

// Data a world carries for whoever plays in it (the game's session); the runtime never looks
// inside and drops it with the world.
struct WorldData {
    virtual ~WorldData() = default;
};

// Canvas size in units; the field is |x| <= 621, |y| <= 1344.
constexpr float kCanvasWidth = 1242, kCanvasHeight = 2688;

// The runtime: objects, scenes, templates, time, physics, sequences, tweens and the platform
// interfaces. One world is current at a time (handles resolve through it).
class World {
public:
    struct Platform {
        KeyValueStore* store = nullptr;
        SoundSystem* sound = nullptr;
        Services* services = nullptr;
        Clock* clock = nullptr;
        Renderer* renderer = nullptr;
        std::string dataFolder;   // the persistent data folder (save store, share picture); may be empty
        std::ostream* debugLog = nullptr;   // developer notes; none (silent) unless asked for
    };

    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    static World& current();
    static World* currentOrNull();

    // --- objects ---
    Object& create(std::string_view name, Object* parent = nullptr);
    Object& instantiate(const Template& t, Object* parent, Vec3 position = {}, float rotation = 0);
    Object* resolve(ObjId id) const;
    // Makes storage for `count` objects ahead, so a scene that peaks below it never asks the
    // heap for an object while it plays. Handles and the order objects are made stay the same.
    void reserveObjects(size_t count);
    Object* find(std::string_view name) const;            // first live object with that name
    size_t countTagged(std::string_view tag) const;
    const std::vector<Object*>& roots() const { return roots_; }
    template <class F>
    void forEachComponent(F&& f) const {
        for (Component* c : components_)
            if (c->alive()) f(*c);
    }
    size_t liveObjectCount() const { return liveObjects_; }
    // The components whose class (className()) is one of `classNames`, in the order
    // forEachComponent visits them; some may have died this frame (check alive()). The first ask
    // walks every component; from then on the world keeps the list as components come and go.
    const std::vector<Component*>& componentsOf(std::span<const std::string_view> classNames);
    // The same for the components whose object has one of `tags`, kept as tags change.
    const std::vector<Component*>& componentsOf(std::span<const std::string_view> classNames,
                                                std::span<const std::string_view> tags);

    // --- scenes and templates ---
    using SceneBuilder = std::function<void(World&)>;
    void registerScene(std::string name, SceneBuilder b);
    void registerTemplate(std::string path, std::function<Object&(World&, Object* parent)> build);
    const Template* findTemplate(std::string_view path) const;
    const Template& templ(std::string_view path) const;   // aborts with a message when unknown
    bool hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }
    void loadScene(std::string_view name);         // at the end of the frame
    void loadSceneNow(std::string_view name);      // at once (driver, tests)
    const std::string& sceneName() const { return scene_; }
    double sceneTime() const { return scaledTime_ - sceneStart_; }
    std::function<void()> onSceneUnload;           // before a new scene is built

    // --- time ---
    double timeScale() const { return timeScale_; }
    void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
    double time() const { return scaledTime_; }        // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }
    double deltaTime() const { return scaledDt_; }   // this frame's, at the scale it began with
    double realDeltaTime() const { return dt_; }     // this frame's, unscaled (what a player's hand moves in)
    uint64_t frameCount() const { return frames_; }
    uint64_t physicsSteps() const { return physicsSteps_; }

    // One frame of `dt` real seconds: input, physics steps, start/update, sequences, tweens,
    // deferred destruction and scene change. Drawing is separate (draw()).
    void frame(double dt);
    void draw(Renderer& r, Color clear = Color::rgb(0x000000));

    // --- subsystems ---
    Input& input() { return input_; }
    Physics& physics() { return physics_; }
    Tweens& tweens() { return tweens_; }
    Random& random() { return random_; }
    SpriteBank& sprites() { return sprites_; }
    Localization& text() { return text_; }
    Platform& platform() { return platform_; }
    SoundSystem& sound();
    Services& services();
    Clock& clock();
    KeyValueStore* store() { return platform_.store; }
    // A developer's note ("死" when a contact attacker strikes), one line in the debug log.
    void debug(std::string_view line);

    // Single instances by class: the live copy of a manager that the game talks to.
    template <class T>
    T* instance() const {
        return static_cast<T*>(instanceNamed(T::kClassName));
    }
    Component* instanceNamed(std::string_view className) const;
    void setInstance(std::string_view className, Component& c);

    WorldData* data() const { return data_.get(); }
    void setData(std::unique_ptr<WorldData> d) { data_ = std::move(d); }

    Button* findButton(std::string_view name) const;
    Slider* findSlider(std::string_view name) const;

    // --- sequences (used by Component) ---
    void startSequence(Component& owner, const char* name, Sequence seq);
    void stopSequences(const Component& owner, const char* name);   // name nullptr: all
    bool sequenceRunning(const Component& owner, const char* name) const;
    size_t sequenceCount() const;
    SequenceTask* runningTask() const { return runningTask_; }
    void openGate(const Gate& g);   // resumes the sequences waiting at `g`, at once

    // internal
    void registerComponent(Component* c);
    void markDestroyed(Object& o);
    void retag(Object& o, std::string_view tag);   // before the object's tag becomes `tag`

private:
    struct Slot {
        std::unique_ptr<Object> obj;
        uint64_t gen = 0;
    };
    static std::unique_ptr<Object> makeObject();
    std::span<const Slot> usedSlots() const { return {slots_.data(), slotsUsed_}; }
    void runStarts();
    void runSequences();
    void resume(SequenceTask& t);
    void destroyTask(SequenceTask& t);
    void collectGarbage();
    void dispatchPointer();
    void dispatchShortcuts();
    Component* widgetAt(const Object& o, Vec2 p) const;
    Button* shortcutIn(const Object& o, Action a, bool& blocked) const;
    bool heldButton(const Object& o) const;
    void buildScene(const std::string& name);
    void drawTree(const Object& o, Renderer& r) const;
    void awakeTree(Object& o);

    friend class Object;
    std::vector<Slot> slots_;   // the first slotsUsed_ have held an object; the rest are made ahead
    size_t slotsUsed_ = 0;
    std::vector<uint32_t> freeSlots_;
    std::vector<Object*> roots_;
    std::vector<Component*> components_;
    std::vector<Component*> unstarted_;   // registered, start() not yet run
    std::vector<Button*> buttons_;         // in the order registered, as components_: found by name
    struct ClassList {
        std::vector<std::string> classNames;
        std::vector<std::string> tags;   // none: any tag
        bool anyTag = true;
        std::vector<Component*> components;
        bool holds(const char* className) const;
        bool holdsTag(std::string_view tag) const;
        bool holds(const Component& c) const { return holds(c.className()) && holdsTag(c.object().tag()); }
    };
    ClassList& classList(std::span<const std::string_view> classNames, std::span<const std::string_view> tags, bool anyTag);
    uint64_t registered_ = 0;   // components registered so far
    std::vector<std::unique_ptr<ClassList>> classLists_;
    std::vector<Object*> dying_;
    size_t liveObjects_ = 0;

    std::vector<SequenceTask*> tasks_;
    SequenceTask* runningTask_ = nullptr;

    NameMap<SceneBuilder> scenes_;
    NameMap<Template> templates_;
    std::string scene_, pendingScene_;

    double timeScale_ = 1, scaledTime_ = 0, unscaledTime_ = 0, dt_ = 0, scaledDt_ = 0, accumulator_ = 0;
    double sceneStart_ = 0;
    uint64_t frames_ = 0, physicsSteps_ = 0;

    Input input_;
    Physics physics_;
    Tweens tweens_;
    Random random_;
    SpriteBank sprites_;
    Localization text_;
    Platform platform_;
    SilentSound silent_;
    Services nullServices_;
    ManualClock fixedClock_;

    ObjRef pressedButton_, activeSlider_;
    std::unique_ptr<WorldData> data_;
    std::vector<std::pair<std::string_view, Ref<Component>>> instances_;
};

}  // namespace qb
