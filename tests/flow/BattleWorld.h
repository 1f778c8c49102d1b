#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/Game.h"
#include "content/Content.h"
#include "enemies/MonsterHP.h"
#include "flow/RunManager.h"
#include "stages/StageManager.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "stages/StageSummoner.h"
#include "support/TestWorld.h"

namespace qb::testing {

// The real "Battle" scene in a world with a fixed seed and clock, loaded as the home screen loads
// it after a finished run (so without the tutorial).
struct BattleWorld {
    explicit BattleWorld(int stage = 0, uint64_t seed = 7) : t(seed), stage(stage) {
        content::registerContent(w);
        qb::testing::game().progress.runsPlayed = 1;
        qb::testing::game().run.stage = stage;
        w.loadSceneNow("Battle");
    }

    // Frames until `pred` holds (checked after each frame); false when `timeout` seconds pass first.
    bool runUntil(const std::function<bool()>& pred, double timeout) {
        for (long n = std::lround(timeout * t.fps); n > 0; --n) {
            t.frame();
            if (pred()) return true;
        }
        return false;
    }
    bool runToPlay() {
        return runUntil([] { return qb::testing::game().run.state == GameState::Play; }, 6);
    }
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
    // The script of the stage the battle was loaded on.
    StageSummoner& script() const { return *World::current().instance<StageManager>()->script(stage); }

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

    TestWorld t;
    World& w = t.world;
    int stage;
};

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
            auto* hp = o->get<MonsterHP>();
            auto* picture = o->get<Picture>();
            monsters.push_back({b.now(), o->position, hp ? hp->HP : -1, picture ? picture->sprite : Sprite{},
                                hp && hp->isMimic});
            o->destroy();
        }
        for (Object* o : game().battle.canvas->children()) {
            auto* hp = o->get<MonsterHP>();
            if (!o->alive() || !hp || !hp->isBoss || !seen.insert(o->id().gen).second)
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
