#pragma once
#include "state/GameSession.h"
#include "drops/DropFall.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

// A drop that, once touched, flies into a hero's marker and is counted when it arrives (coins,
// experience orbs). `Get` keeps a second contact during the flight from counting it twice.
class FlyingDrop : public GameComponent {
public:
    float UnderLine = DropFall::kUnderLine;
    bool Get = false;

    static constexpr double kFlight = 0.3;

    void fixedUpdate() override;
    void TotchCollision(int num);
    virtual void GetCoin() = 0;

protected:
    virtual Vec3 flightScale() const = 0;
    // Back under the battle canvas, parked at full size, ready for reuse.
    void park();
};

}  // namespace qb
