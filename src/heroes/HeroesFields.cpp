#include "heroes/HeroesFields.h"

#include "heroes/PlayerAnimation.h"
#include "heroes/PlayerBullet.h"
#include "heroes/PlayerController.h"
#include "heroes/PlayerShot.h"
#include "heroes/PlayerShot1.h"
#include "heroes/PlayerStatus.h"
#include "heroes/TotchChange.h"
#include "platform/Pools.h"
#include "platform/Registry.h"
#include "state/SingleInstance.h"
#include "platform/World.h"

namespace qb {
namespace {

// A gun's pool as the driver counts it: the live gun's list, or 0 outside a battle.
template <class Gun>
void addGunPool(const std::string& name, std::vector<ObjRef> HeroGun::*list) {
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
void addGunFields() {
    auto& f = InstanceFields::instance();
    f.add<Gun, float>("atkspeed", &Gun::atkspeed);
    f.add<Gun, float>("magicspeed", &Gun::magicspeed);
    f.add<Gun, std::vector<ObjRef>>("Frontbulletstock", &Gun::Frontbulletstock);
    f.add<Gun, std::vector<ObjRef>>("Backbulletstock", &Gun::Backbulletstock);
    const std::string cls = Gun::kClassName;
    addGunPool<Gun>(cls + ".Frontbulletstock", &HeroGun::Frontbulletstock);
    addGunPool<Gun>(cls + ".Backbulletstock", &HeroGun::Backbulletstock);
}

}  // namespace

void registerHeroesFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.addFlag("TotchChange.instance", [] { return hasInstance<TotchChange>(); });

    addGunFields<PlayerShot>();
    addGunFields<PlayerShot1>();
    auto& inst = InstanceFields::instance();
    inst.add("bulletkind", &PlayerBullet::bulletkind);
    inst.add("ATK", &PlayerBullet::ATK);
    inst.add("Charanum", &PlayerController::Charanum);
    inst.add("isPush", &TotchChange::isPush);
    inst.add("playernum", &PlayerAnimation::playernum);
}

}  // namespace qb
