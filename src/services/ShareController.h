#pragma once
#include <string>

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "state/GameSession.h"

namespace qb {

// Sharing a run's result: the screen goes into a picture in the data folder, and the picture, a
// text of the run and the game's link go to the platform's share sheet. It lives on the result
// window, so that a share outlasts the button that asked for it.
class ShareController : public GameComponent {
public:
    QB_COMPONENT(ShareController)

    void awake() override;

    static constexpr const char* kPictureName = "image.png";
    static constexpr const char* kShareLink = "https://quellbarrow.example/";

    void Share();

    // The share text of a run on `stage` (index) with `score`, in the language named.
    static std::string shareText(std::string_view language, int stage, int score);

private:
    Sequence _Share();

    std::string picture_;   // the running share's picture path
};

}  // namespace qb
