#pragma once
#include "state/GameSession.h"

#include "platform/Object.h"
#include "platform/Widgets.h"

namespace qb {

class ShopManager : public GameComponent {
public:
    QB_COMPONENT(ShopManager)


    Ref<Label> CountText;   // free gems taken today, "n/3"

    static constexpr int kDailyFreeGems = 3;

    void awake() override;
    void SetCount();   // a free gem granted by the bonus routing
};

}  // namespace qb
