/*
 * Publishes the heroes' state under string names: a flag for the HeroSwap instance, pool sizes of
 * the battle guns, and fields of guns, bullets, movement, swap and animation. registerHeroesFields
 * is the entry point; it runs the gun templates once per gun class and adds the remaining members
 * directly. Pool sizes are computed by a callback, while fields are handed over as pointers to
 * members.
 */
#include "heroes/HeroesFields.h"

#include "heroes/HeroAnimation.h"
#include "heroes/HeroBullet.h"
#include "heroes/HeroMovement.h"
#include "heroes/FirstHeroGun.h"
#include "heroes/SecondHeroGun.h"
#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"
#include "heroes/HomeHeroGuns.h"
#include "platform/Pools.h"
#include "platform/Registry.h"
#include "state/SingleInstance.h"
#include "platform/World.h"

namespace qb {
namespace {

// A gun's pool as the driver counts it: the live gun's list, or 0 outside a battle.
template <class Gun>
void addGunPool(const std::string& name, ObjectPool HeroGun::*list) {
    // The lambda captures the pointer to member, not a gun, and looks up the world on each call,
    // so it does not depend on one battle's objects.
    PoolSizes::instance().add(name, [list] {
        size_t n = 0;
        if (World* w = World::currentOrNull())
            w->forEachComponent([&](Component& c) {
                if (auto* gun = dynamic_cast<Gun*>(&c)) n = (gun->*list).size();
            });
        return n;
    });
}

template <class Gun>
void addGunInstanceFields() {
    auto& f = InstanceFields::instance();
    // Gun is spelled out because these members are declared in HeroGun: `&Gun::atkspeed` alone has
    // type `float HeroGun::*` and would name the base class.
    f.add<Gun, float>("atkspeed", &Gun::atkspeed);
    f.add<Gun, float>("magicspeed", &Gun::magicspeed);
    f.add<Gun, ObjectPool>("Frontbulletstock", &Gun::Frontbulletstock);
    f.add<Gun, ObjectPool>("Backbulletstock", &Gun::Backbulletstock);
}

// The battle guns' pools are counted in the summaries too (the home guns' pools count with them).
template <class Gun>
void addGunFields() {
    addGunInstanceFields<Gun>();
    const std::string cls = Gun::kClassName;
    addGunPool<Gun>(cls + ".Frontbulletstock", &HeroGun::Frontbulletstock);
    addGunPool<Gun>(cls + ".Backbulletstock", &HeroGun::Backbulletstock);
}

}  // namespace

void registerHeroesFields() {
    auto& f = SharedFields::instance();
    f.addFlag("TotchChange.instance", [] { return hasInstance<HeroSwap>(); });

    addGunFields<FirstHeroGun>();
    addGunFields<SecondHeroGun>();
    addGunInstanceFields<HomeFirstHeroGun>();
    addGunInstanceFields<HomeSecondHeroGun>();
    auto& inst = InstanceFields::instance();
    inst.add("bulletkind", &HeroBullet::bulletkind);
    inst.add("ATK", &HeroBullet::ATK);
    inst.add("Charanum", &HeroMovement::Charanum);
    inst.add("isPush", &HeroSwap::isPush);
    inst.add("playernum", &HeroAnimation::playernum);
}

}  // namespace qb
