#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>
#include <vector>

#include "support/Game.h"
#include "content/art/Art.h"
#include "content/battle/BattleParts.h"
#include "enemies/EnemiesFields.h"
#include "flow/FlowFields.h"
#include "flow/RunManager.h"
#include "stages/StageManager.h"
#include "heroes/HeroSwap.h"
#include "platform/Physics.h"
#include "platform/Registry.h"
#include "platform/World.h"
#include "state/PublishedFields.h"
#include "support/TestWorld.h"

namespace qb::testing {

// A bullet as it was fired: where, how fast, turned how far, when.
struct Shot {
    Vec3 from;
    Vec2 v;
    float rotation;
    double at;   // scaled time of the frame that fired it
};

// A battle field built from the same pieces as the Battle scene — canvas, run manager, enemy and
// drop managers — without heroes or stage script, so each test places the enemies it watches.
// The run manager is held at its start: nothing is summoned and time runs at scale 1.
class EnemyField : public ::testing::Test {
protected:
    static constexpr int kFps = 50;   // one physics step per frame

    void SetUp() override {
        registerPublishedFields();
        registerFlowFields();
        registerEnemiesFields();
        t.fps = kFps;
        art::registerAllArt(w.sprites());
        content::registerEnemyTemplates(w);
        content::registerDropTemplates(w);
        w.registerScene("EnemyField", [this](World& w) { build(w); });
        w.loadSceneNow("EnemyField");
        t.frame();
        World::current().instance<RunManager>()->stopAllSequences();
        qb::testing::game().run.phase = 1;
        qb::testing::game().run.stage = 0;
        qb::testing::game().figures.enemyHp = 3;
        qb::testing::game().figures.enemyScore = 1;
        qb::testing::game().figures.enemyCoin = 1;
        qb::testing::game().figures.enemyExp = 1;
        qb::testing::game().figures.bossHp = 350;
        qb::testing::game().figures.bossScore = 50;
        qb::testing::game().figures.bossCoin = 5;
        qb::testing::game().figures.bossExp = 2;
        qb::testing::game().heroes.front = 0;
        w.sound().drainCalls([](SoundCall) {});
    }

    void build(World& w) {
        canvas = &w.create("BattleCanvas");
        Object& manager = w.create("GameManager");
        manager.add<RunManager>();
        game().battle.canvas = canvas;
        for (int h = 0; h < 2; ++h) {
            Object& marker = w.create(h == 0 ? "PlayerPosition[0]" : "PlayerPosition[1]", canvas);
            marker.position = {h == 0 ? -200.0f : 200.0f, -900, 0};
            game().battle.heroMarkers[size_t(h)] = marker;
        }
        game().battle.chests = {w.findTemplate("Enemy/Chest/Coin"), w.findTemplate("Enemy/Chest/Gem")};
        content::buildEnemyManagers(w, *canvas);
        content::buildDropManagers(w, *canvas);
    }

    // An enemy from its template, placed as the stage script places it.
    Object& place(std::string_view path, Vec3 posi) {
        Object& o = w.instantiate(w.templ(path), canvas, posi);
        o.position = posi;
        qb::testing::game().battle.monsters.emplace_back(o);
        return o;
    }

    void run(double seconds) { t.run(seconds); }

    // Runs `seconds` frame by frame and logs every bullet fired meanwhile, in order, as first seen
    // (at the end of the frame that fired it, before its first physics step).
    std::vector<Shot> runLogging(double seconds) {
        std::vector<Shot> out;
        for (long n = std::lround(seconds * kFps); n > 0; --n) {
            t.frame();
            for (Object* b : bullets()) {
                const uint64_t key = b->id().gen;
                if (!seen_.insert(key).second) continue;
                out.push_back({b->position, b->get<Body>()->velocity, b->rotation, w.time()});
            }
        }
        return out;
    }

    std::vector<Object*> named(std::string_view name) const {
        std::vector<Object*> out;
        for (Object* o : canvas->children())
            if (o->alive() && o->name() == name) out.push_back(o);
        return out;
    }
    std::vector<Object*> bullets() const { return named("EnemyBullet"); }

    // The battle sounds played since the last call.
    std::vector<int> battleSounds() {
        std::vector<int> out;
        w.sound().drainCalls([&](SoundCall c) {
            if (c.kind == SoundKind::Battle) out.push_back(c.index);
        });
        return out;
    }

    std::set<uint64_t> seen_;
    TestWorld t{7};
    World& w = t.world;
    Object* canvas = nullptr;
};

inline float speedOf(const Object& bullet) { return bullet.get<Body>()->velocity.length(); }

// Angle of a velocity in degrees, counterclockwise from straight down.
inline float angleFromDown(Vec2 v) { return kRadToDeg * std::atan2(v.x, -v.y); }

}  // namespace qb::testing
