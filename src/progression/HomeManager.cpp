#include "progression/HomeManager.h"

#include "platform/World.h"
#include "services/ReviewPrompt.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {



void HomeManager::awake() { becomeInstance(*this, false); }

void HomeManager::start() { CheckRate(); }

void HomeManager::ShowRanking() { world().services().showLeaderboards(); }

void HomeManager::CheckRate() {
    if (game().progress.reviewDue) RequestReview();
}

// The request is cleared before the player answers, so a review is asked for once per stage
// opened, whatever the answer.
void HomeManager::RequestReview() {
    startSequence("RequestReviewAndroid", ReviewPrompt::RequestReviewAndroid(world()));
    game().progress.reviewDue = false;
    SaveLoad::SaveKey("ReviewReady");
}

}  // namespace qb
