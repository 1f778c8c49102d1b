#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"

namespace qb {

// The one-shot effect source. The clips behind each index live in the world's sound system, so
// the game plays effects with the static calls, from any scene: SoundEffects::uise(3).
class SoundEffects : public GameComponent {
public:
    QB_COMPONENT_AS(SoundEffects, SEManager)


    void awake() override;

    static void uise(int num);       // interface sounds
    static void battlese(int num);   // battle sounds
};

}  // namespace qb
