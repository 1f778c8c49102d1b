#pragma once
#include "state/GameSession.h"
#include <array>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

struct Template;

// Owner of the three spark pools, one per look of hero shot; never shared between looks.
class HitEffectManager : public GameComponent {
public:
    QB_COMPONENT(HitEffectManager)

    static constexpr std::array<const char*, 3> kPaths{"Effect/Prefab/HitEffect", "Effect/Prefab/HitEffect1",
                                                       "Effect/Prefab/HitEffect2"};

    ~HitEffectManager() override;
    void awake() override;

    static void EffectStart(Vec3 posi);
    static void EffectStart1(Vec3 posi);
    static void EffectStart2(Vec3 posi);

private:
    static void start(size_t look, Vec3 posi);
};

}  // namespace qb
