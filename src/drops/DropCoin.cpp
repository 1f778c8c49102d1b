#include "drops/DropCoin.h"

#include "services/SEManager.h"

namespace qb {

void DropCoin::onTrigger(Object& other) {
    if (Get) return;
    if (other.hasTag("GetCoin")) TotchCollision(0);
    else if (other.hasTag("GetCoin1")) TotchCollision(1);
}

// Once the result window is open the run's coins are banked: a late coin stays on the hero.
void DropCoin::GetCoin() {
    if (game().run.state == GameState::Clear) return;
    SEManager::battlese(1);
    game().events.coinsCollected.emit(CoinNum);
    park();
}

}  // namespace qb
