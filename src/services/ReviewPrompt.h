#pragma once
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "state/GameSession.h"

namespace qb {

class World;

// The review request of this platform: a polite window over the screen that asks for a review
// in the store, with a button that opens the store page and one that lets it be.
class ReviewPrompt : public GameComponent {
public:
    QB_COMPONENT(ReviewPrompt)

    static constexpr const char* kTemplate = "Boards/ReviewPrompt";
    static constexpr const char* kStorePage = "https://quellbarrow.example/store";
    // The platform's answer takes a moment; meanwhile the screen uncovers (scaled time: an open
    // tutorial holds the prompt back until it ends).
    static constexpr double kAnswerSeconds = 0.5;

    void Rate();
    void Later();

    // Asks the platform for a review, shows the prompt and waits until it is answered. Without
    // the prompt's template the request ends there, as a failed review flow does.
    static Sequence RequestReviewAndroid(World& w);
};

}  // namespace qb
