#pragma once
#include "state/GameSession.h"
#include "drops/DropFall.h"
#include "platform/Object.h"

namespace qb {

// A gem: counted the moment it touches either pickup zone, with no flight.
class GemDrop : public GameComponent {
public:
    QB_COMPONENT_AS(GemDrop, DropMaseki)

    int MasekiNum = 1;
    float UnderLine = DropFall::kUnderLine;

    void fixedUpdate() override;
    void onTrigger(Object& other) override;
};

}  // namespace qb
