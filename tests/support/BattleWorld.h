#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "content/battle/BattleParts.h"
#include "enemies/Health.h"
#include "flow/RunManager.h"
#include "heroes/FirstHeroGun.h"
#include "heroes/SecondHeroGun.h"
#include "platform/Physics.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "stages/StageManager.h"
#include "stages/StageSummoner.h"
#include "support/Game.h"
#include "support/TestWorld.h"

namespace qb::testing {

// A bullet as it was fired: where, how fast, turned how far, when.
struct Shot {
    Vec3 from;
    Vec2 v;
    float rotation;
    double at;   // scaled time of the frame that fired it
};

// The real "Battle" scene in a world with a fixed seed and clock, loaded as the home screen loads
// it after a finished run (so without the tutorial). Tests of the heroes and the enemies run it at
// one physics step per frame (50 fps) and hold the stage script back at "START", so each test
// brings in what it watches.
struct BattleWorld {
    struct Options {
        int stage = 0;
        uint64_t seed = 7;
        int fps = 30;
        bool load = true;   // false: load() later, after changing what the run starts from
    };
    static constexpr int kSturdy = 1000000;   // hit points no hero bullet wears down in a test

    BattleWorld() : BattleWorld(Options{}) {}
    explicit BattleWorld(int stage, uint64_t seed = 7) : BattleWorld(Options{stage, seed}) {}
    explicit BattleWorld(const Options& o) : t(o.seed), stage_(o.stage) {
        t.fps = o.fps;
        content::registerContent(w);
        if (o.load) load();
    }

    // `prepare` runs on the session before the scene loads (upgrade levels, costumes).
    void load(const std::function<void()>& prepare = {}) {
        game().progress.runsPlayed = 1;   // no tutorial
        game().run.stage = stage_;
        if (prepare) prepare();
        w.loadSceneNow("Battle");
    }
    // Runs to "START", stops the stage script there and forgets the sounds so far.
    void startHeld(const std::function<void()>& prepare = {}) {
        load(prepare);
        ASSERT_TRUE(runToPlay(10));
        holdScript();
        sounds();
    }
    // Instead of the Battle scene, the enemies' field built from the same pieces (battle canvas,
    // run manager, hero markers, enemy and drop managers) without heroes or stage script, so
    // nothing shoots what a test places. The run manager is held at its start, time runs at scale
    // 1, and the stage figures are small and known: enemy HP 3, score, coin and exp 1; boss HP
    // 350, score 50, coin 5, exp 2.
    void loadField() {
        heroes_ = false;
        w.registerScene("EnemyField", [this](World& w) { buildField(w); });
        w.loadSceneNow("EnemyField");
        t.frame();
        gm().stopAllSequences();
        game().run.phase = 1;
        game().run.stage = stage_;
        game().figures.enemyHp = 3;
        game().figures.enemyScore = 1;
        game().figures.enemyCoin = 1;
        game().figures.enemyExp = 1;
        game().figures.bossHp = 350;
        game().figures.bossScore = 50;
        game().figures.bossCoin = 5;
        game().figures.bossExp = 2;
        game().heroes.front = 0;
        sounds();
    }
    void holdScript() {
        if (StageSummoner* s = World::current().instance<StageManager>()->script(stage_)) s->stopAllSequences();
    }

    // Frames until `pred` holds (checked before the first frame and after each); false when
    // `timeout` seconds pass first.
    bool runUntil(const std::function<bool()>& pred, double timeout) {
        if (pred()) return true;
        for (long n = std::lround(timeout * t.fps); n > 0; --n) {
            t.frame();
            if (pred()) return true;
        }
        return false;
    }
    bool runToPlay(double timeout = 6) {
        return runUntil([] { return game().run.state == GameState::Play; }, timeout);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) t.frame();
    }
    void run(double seconds) { t.run(seconds); }

    // Presses a named button through the input path: down on its centre for a frame, up for a frame.
    void click(const std::string& name) {
        Button* button = w.findButton(name);
        ASSERT_NE(button, nullptr) << "no button " << name;
        const Vec2 at = button->object().worldPosition();
        w.input().pointerDown(at);
        t.frame();
        w.input().pointerUp(at);
        t.frame();
    }
    double now() const { return w.sceneTime(); }
    double frameTime() const { return 1.0 / t.fps; }

    RunManager& gm() const { return *World::current().instance<RunManager>(); }
    StageSummoner& script() const { return *World::current().instance<StageManager>()->script(stage_); }
    Object& hero(int h) const { return *w.find(h == 0 ? "Player" : "Player1"); }
    Object& canvas() const { return *game().battle.canvas; }
    FirstHeroGun& gun0() const { return *hero(0).get<FirstHeroGun>(); }
    SecondHeroGun& gun1() const { return *hero(1).get<SecondHeroGun>(); }

    // An enemy from its template, placed and listed as the stage script does; beside the heroes,
    // too sturdy for their own shots to matter.
    Object& place(std::string_view path, Vec3 posi) {
        Object& o = w.instantiate(w.templ(path), &canvas(), posi);
        o.position = posi;
        if (auto* hp = monsterHealth(o)) {
            if (heroes_) hp->HP = kSturdy;
            game().battle.monsters.emplace_back(o);
        }
        return o;
    }
    static bool listed(Object& o) {
        const auto& monsters = game().battle.monsters;
        return std::find(monsters.begin(), monsters.end(), ObjRef(o)) != monsters.end();
    }

    // The live children of the battle canvas named `name`.
    std::vector<Object*> named(std::string_view name) const {
        std::vector<Object*> out;
        for (Object* o : canvas().children())
            if (o->alive() && o->name() == name) out.push_back(o);
        return out;
    }
    std::vector<Object*> bullets() const { return named("EnemyBullet"); }

    // Runs `seconds` frame by frame and logs every enemy bullet fired meanwhile, in order, as first
    // seen (at the end of the frame that fired it, before its first physics step).
    std::vector<Shot> runLogging(double seconds) {
        std::vector<Shot> out;
        for (long n = std::lround(seconds * t.fps); n > 0; --n) {
            t.frame();
            for (Object* b : bullets()) {
                if (!shotsSeen_.insert(b->id().gen).second) continue;
                out.push_back({b->position, b->get<Body>()->velocity, b->rotation, w.time()});
            }
        }
        return out;
    }
    // A monster's needle just above `target`, falling onto it.
    Object& bulletOnto(const Object& target) {
        Object& b = place("Enemy/Bullet/Needle", target.position + Vec3{0, 100, 0});
        b.get<Body>()->velocity = {0, -1000};
        return b;
    }

    // Sound and music calls since the last call, as the driver writes them ("bgm:4", "endbgm").
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        w.sound().drainCalls([&](SoundCall c) {
            switch (c.kind) {
                case SoundKind::UI: out.push_back("uise:" + std::to_string(c.index)); break;
                case SoundKind::Battle: out.push_back("battlese:" + std::to_string(c.index)); break;
                case SoundKind::Music: out.push_back("bgm:" + std::to_string(c.index)); break;
                case SoundKind::EndMusic: out.push_back("endbgm"); break;
            }
        });
        return out;
    }
    // The battle sound effects alone since the last call, by index.
    std::vector<int> battleSounds() {
        std::vector<int> out;
        w.sound().drainCalls([&](SoundCall c) {
            if (c.kind == SoundKind::Battle) out.push_back(c.index);
        });
        return out;
    }
    static int count(const std::vector<std::string>& calls, const std::string& call) {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    TestWorld t;
    World& w = t.world;

private:
    void buildField(World& w) {
        Object& battleCanvas = w.create("BattleCanvas");
        w.create("GameManager").add<RunManager>();
        game().battle.canvas = battleCanvas;
        for (int h = 0; h < 2; ++h) {
            Object& marker = w.create(h == 0 ? "PlayerPosition[0]" : "PlayerPosition[1]", &battleCanvas);
            marker.position = {h == 0 ? -200.0f : 200.0f, -900, 0};
            game().battle.heroMarkers[size_t(h)] = marker;
        }
        game().battle.chests = {w.findTemplate("Enemy/Chest/Coin"), w.findTemplate("Enemy/Chest/Gem")};
        content::buildEnemyManagers(w, battleCanvas);
        content::buildDropManagers(w, battleCanvas);
    }

    int stage_;
    bool heroes_ = true;
    std::set<uint64_t> shotsSeen_;
};

// The battle as a test fixture: the heroes' and the enemies' tests at one physics step per frame.
class BattleTest : public ::testing::Test, protected BattleWorld {
protected:
    static constexpr int kFps = 50;
    BattleTest() : BattleWorld(Options{0, 7, kFps, false}) {}
    void begin(const std::function<void()>& prepare = {}) { startHeld(prepare); }
};

// The enemies' field as a test fixture, at one physics step per frame.
class EnemyField : public ::testing::Test, protected BattleWorld {
protected:
    static constexpr int kFps = 50;
    EnemyField() : BattleWorld(Options{0, 7, kFps, false}) {}
    void SetUp() override { loadField(); }
};

inline float speedOf(const Object& bullet) { return bullet.get<Body>()->velocity.length(); }

// Angle of a velocity in degrees, counterclockwise from straight down.
inline float angleFromDown(Vec2 v) { return kRadToDeg * std::atan2(v.x, -v.y); }

// Plays the perfect player: every enemy the stage script places is noted the frame it appears
// (before it has moved or been hit) and removed at once, so the heroes survive any number of cycles;
// every boss is noted and struck down as soon as it enters.
struct Sweeper {
    struct Spawn {
        double time;
        Vec3 posi;
        int hp;
        Sprite look;
        bool mimic = false;
    };

    explicit Sweeper(BattleWorld& b) : b(b) {}

    void sweep(bool killBosses = true) {
        for (const ObjRef& ref : qb::testing::game().battle.monsters) {
            Object* o = ref.get();
            if (!o || !seen.insert(o->id().gen).second) continue;
            auto* hp = o->get<Health>();
            auto* picture = o->get<Picture>();
            monsters.push_back({b.now(), o->position, hp ? hp->HP : -1, picture ? picture->sprite : Sprite{},
                                hp && hp->isMimic()});
            o->destroy();
        }
        for (Object* o : game().battle.canvas->children()) {
            auto* hp = o->get<Health>();
            if (!o->alive() || !hp || !hp->isBoss() || !seen.insert(o->id().gen).second)
                continue;
            bosses.push_back({b.now(), o->position, hp->HP, {}, false});
            if (killBosses) hp->Damage(hp->HP);
        }
    }
    // Frames (sweeping after each) until `pred` holds; false after `timeout` seconds.
    bool runUntil(const std::function<bool()>& pred, double timeout) {
        return b.runUntil([&] {
            sweep();
            return pred();
        }, timeout);
    }

    BattleWorld& b;
    std::set<uint64_t> seen;
    std::vector<Spawn> monsters, bosses;
};

}  // namespace qb::testing
