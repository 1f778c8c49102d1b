/*
 * Publishes enemy state to two registries: pool lengths to PoolSizes, and the values of single
 * components to InstanceFields. registerEnemiesFields is the entry point and passes member
 * pointers and small accessors to the helpers above it, which wrap them in readers. The pool
 * readers look up the current world's session on each call, so a registration is not tied to the
 * world it was made in.
 */
#include "enemies/EnemiesFields.h"

#include "enemies/Boss00Action.h"
#include "enemies/Boss01Action.h"
#include "enemies/Boss10Action.h"
#include "enemies/Boss11Action.h"
#include "enemies/Boss20Action.h"
#include "enemies/Boss21Action.h"
#include "enemies/Boss30Action.h"
#include "enemies/Boss31Action.h"
#include "effects/DeathEffectManager.h"
#include "effects/HitEffectManager.h"
#include "enemies/Health.h"
#include "enemies/MonsterAction.h"
#include "enemies/MoveOnly.h"
#include "platform/Pools.h"
#include "platform/Registry.h"
#include "platform/World.h"
#include "state/GameSession.h"

namespace qb {
namespace {

// A pool as the driver counts it: its length in the current world's session.
void addPool(const char* name, ObjectPool& (*list)(GameSession&)) {
    // The captured list is a plain function pointer held by value, so the reader stays usable
    // after addPool returns.
    PoolSizes::instance().add(name, [list] { return list(session(World::current())).size(); });
}

// Every boss reads alike in a dump, its HP included (which lives on its health).
template <class Boss>
void addBossFields(InstanceFields& f) {
    // The explicit class argument names the concrete boss; for an inherited member,
    // &Boss::BossLevel alone would have the base class's pointer type.
    f.add<Boss, int>("BossLevel", &Boss::BossLevel);
    f.add<Boss, int>("Attack_num", &Boss::Attack_num);
    f.add<Boss, int>("actcount", &Boss::actcount);
    f.add(Boss::kClassName, "HP", [](const Component& c) {
        const auto& boss = static_cast<const Boss&>(c);
        // A boss with no linked health reads 0, the same as one whose points are used up.
        return Value::ofInt(boss.monsterHP ? boss.monsterHP->HP : 0);
    });
}

// Every kind of health reads under its own published class name; each shows only its own fields.
void addHealthField(InstanceFields& f, const HealthKind& kind, const char* field, auto Health::*member) {
    // Registered by published name because one C++ class appears under several. The cast is
    // unchecked, so the name must belong to Health components alone.
    f.add(kind.publishedName, field, [member](const Component& c) {
        return InstanceFields::toValue(static_cast<const Health&>(c).*member);
    });
}

void addHealthFields(InstanceFields& f) {
    // This also covers the mimic and the bosses, whose kinds share the published name "MonsterHP".
    const HealthKind& monster = Health::kMonster;
    addHealthField(f, monster, "HP", &Health::HP);
    addHealthField(f, monster, "EXP", &Health::EXP);
    addHealthField(f, monster, "COIN", &Health::COIN);
    addHealthField(f, monster, "SCORE", &Health::SCORE);
    addHealthField(f, monster, "Alive", &Health::Alive);
    // A summoned monster vanishes without drops, so the EXP, COIN and SCORE that awake gives it
    // are not shown.
    addHealthField(f, Health::kSummoned, "HP", &Health::HP);
    addHealthField(f, Health::kSummoned, "Alive", &Health::Alive);
    for (const HealthKind* chest : {&Health::kChest, &Health::kStandingChest}) {
        addHealthField(f, *chest, "HP", &Health::HP);
        addHealthField(f, *chest, "COIN", &Health::COIN);
        addHealthField(f, *chest, "Alive", &Health::Alive);
    }
}

}  // namespace

void registerEnemiesFields() {
    // The three spark pools sit in one session array; the index must match the published suffix,
    // with 0 for the plain HitList.
    addPool("HitEffectManager.HitList", [](GameSession& s) -> ObjectPool& { return s.battle.sparks[0]; });
    addPool("HitEffectManager.HitList1", [](GameSession& s) -> ObjectPool& { return s.battle.sparks[1]; });
    addPool("HitEffectManager.HitList2", [](GameSession& s) -> ObjectPool& { return s.battle.sparks[2]; });
    addPool("DeathEffectManager.EffectList", [](GameSession& s) -> ObjectPool& { return s.battle.explosions; });

    auto& f = InstanceFields::instance();
    addHealthFields(f);
    f.add("ActionNumber", &MonsterAction::ActionNumber);
    f.add("Move", &MoveOnly::Move);
    f.add("MoveSpeedX", &MoveOnly::MoveSpeedX);
    f.add("MoveSpeedY", &MoveOnly::MoveSpeedY);
    addBossFields<Boss00Action>(f);
    addBossFields<Boss01Action>(f);
    addBossFields<Boss10Action>(f);
    addBossFields<Boss11Action>(f);
    addBossFields<Boss20Action>(f);
    addBossFields<Boss21Action>(f);
    addBossFields<Boss30Action>(f);
    addBossFields<Boss31Action>(f);
}

}  // namespace qb
