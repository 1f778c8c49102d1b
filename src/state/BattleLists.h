#pragma once
#include <array>
#include <vector>

#include "platform/Object.h"
#include "platform/ObjectPool.h"

namespace qb {

struct Template;

// What the battle scene hands its components: its canvases, markers and templates, and its lists
// of live and pooled objects, all by handle: they outlive the scene, and a handle into a gone
// scene is simply dead.
struct BattleLists {
    ObjRef canvas, uiCanvas;
    std::array<ObjRef, 2> heroMarkers;   // by hero index: where drops fly and bosses aim
    std::array<ObjRef, 2> expGauges;
    const Template* bossWarning = nullptr;
    std::vector<const Template*> chests;   // 0 coin chest, 1 gem chest


    std::vector<ObjRef> bossBullets;   // everything bosses fire or summon
    std::vector<ObjRef> monsters;      // enemies the stage scripts placed
    // Drop and pop-up pools with the templates they grow from.
    ObjectPool expDrops, coinDrops, gemDrops, scorePopups;
    const Template* expTemplate = nullptr;
    const Template* coinTemplate = nullptr;
    const Template* gemTemplate = nullptr;
    const Template* scoreTemplate = nullptr;
    // Spark pools, one per look of hero shot, and the explosion pool.
    std::array<ObjectPool, 3> sparks;
    std::array<const Template*, 3> sparkTemplates{};
    ObjectPool explosions;
    const Template* explosionTemplate = nullptr;

    void destroyBossBullets();
    // A drop, pop-up, spark or explosion has parked: its pool may hand it out again.
    void parked(const Object& o);
    // Room ahead for a fight of that many objects, so the lists do not grow while it plays.
    void reserve(size_t objects);
};

}  // namespace qb
