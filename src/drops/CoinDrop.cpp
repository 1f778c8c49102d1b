#include "drops/CoinDrop.h"

#include "services/SoundEffects.h"

namespace qb {

void CoinDrop::onTrigger(Object& other) {
    if (Get) return;
    if (other.hasTag("GetCoin")) TotchCollision(0);
    else if (other.hasTag("GetCoin1")) TotchCollision(1);
}

// Once the result window is open the run's coins are banked: a late coin stays on the hero.
void CoinDrop::GetCoin() {
    if (game().run.state == GameState::Clear) return;
    SoundEffects::battlese(1);
    game().events.coinsCollected.emit(CoinNum);
    park();
}

}  // namespace qb
