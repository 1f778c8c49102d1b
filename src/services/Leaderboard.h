#pragma once
#include <cstdint>

#include "platform/Object.h"
#include "state/GameSession.h"

namespace qb {

// The leaderboard service of this platform, kept on the device: the login component that lives
// for the whole program, keeps every stage's top scores with their dates in the save store as
// the platform reports them, and opens the boards' own window when they are asked for.
class Leaderboard : public GameComponent {
public:
    QB_COMPONENT_AS(Leaderboard, GooglePlay)

    static constexpr const char* kWindowTemplate = "Boards/BoardWindow";

    void awake() override;

    void recordScore(int stage, int64_t score);
    void showBoards();

    // Where the latest report of this program's run went on its board; place -1 when it made
    // none, so the board window can point it out.
    struct Latest {
        int stage = -1, place = -1;
    };
    Latest latest() const { return latest_; }

private:
    ObjRef window_;   // the open board window, one at a time
    Latest latest_;
};

}  // namespace qb
