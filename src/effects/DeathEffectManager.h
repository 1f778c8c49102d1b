/*
 * Ties the explosion template and pool to one component's lifetime, while the static EffectStart
 * lets callers show an explosion without holding that component.
 */
#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

struct Template;

// Owner of the explosion pool.
class DeathEffectManager : public GameComponent {
public:
    QB_COMPONENT(DeathEffectManager)

    static constexpr const char* kPath = "Effect/Prefab/DeathEffect";

    ~DeathEffectManager() override;
    void awake() override;

    static void EffectStart(Vec3 posi);
};

}  // namespace qb
