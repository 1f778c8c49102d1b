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
    f.add("PlayerStatus.FrontATK", PlayerStatus::FrontATK);
    f.add("PlayerStatus.FrontShotNum", PlayerStatus::FrontShotNum);
    f.add("PlayerStatus.FrontShotSpeed", PlayerStatus::FrontShotSpeed);
    f.add("PlayerStatus.BackATK", PlayerStatus::BackATK);
    f.add("PlayerStatus.BackShotNum", PlayerStatus::BackShotNum);
    f.add("PlayerStatus.BackShotSpeed", PlayerStatus::BackShotSpeed);
    f.add("PlayerStatus.PlayerLv", PlayerStatus::PlayerLv);
    f.add("PlayerStatus.PlayerEXP", PlayerStatus::PlayerEXP);
    f.add("PlayerStatus.NeedEXP", PlayerStatus::NeedEXP);
    f.add("PlayerStatus.PlayerAlive", PlayerStatus::PlayerAlive);
    f.add("PlayerStatus.Costume", PlayerStatus::Costume);
    f.add("PlayerStatus.CostumeLv", PlayerStatus::CostumeLv);
    f.add("PlayerStatus.CostumeFrontATK", PlayerStatus::CostumeFrontATK);
    f.add("PlayerStatus.CostumeBackATK", PlayerStatus::CostumeBackATK);
    f.add("PlayerStatus.Havecoin", PlayerStatus::Havecoin);
    f.add("PlayerStatus.HaveMaseki", PlayerStatus::HaveMaseki);
    f.add("PlayerController.PlayerFrontPosition", PlayerController::PlayerFrontPosition);
    f.add("PlayerController.PlayerBackPosition", PlayerController::PlayerBackPosition);
    f.addFlag("TotchChange.instance", [] { return TotchChange::instance.alive(); });
    f.add("TotchChange.nowFrontChara", TotchChange::nowFrontChara);
    f.add("TotchChange.TwoAlive", TotchChange::TwoAlive);
    f.add("PlayerAnimation.nowDeathAnimation", PlayerAnimation::nowDeathAnimation);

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
