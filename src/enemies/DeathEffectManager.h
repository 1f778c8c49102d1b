/*
 * Declares a component whose template, object list and start call are all static, so an explosion
 * can be started at a position without holding an instance.
 */
#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

struct Template;

// Owner of the explosion pool.
class DeathEffectManager : public Component {
public:
    QB_COMPONENT(DeathEffectManager)

    static constexpr const char* kPath = "Effect/Prefab/DeathEffect";
    static const Template* DeathEffect;
    static std::vector<ObjRef> EffectList;

    ~DeathEffectManager() override;
    void awake() override;

    static void EffectStart(Vec3 posi);
};

}  // namespace qb
