#include "progression/HomeManager.h"

#include "platform/World.h"
#include "services/ReviewPrompt.h"
#include "services/MusicPlayer.h"
#include "services/SoundEffects.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {

void HomeManager::awake() {
    SetCoinText();
    SetMasekiText();
    for (size_t i = 0; i < HiScoreText.size(); ++i)
        if (Label* l = HiScoreText[i].get()) l->setNumber(game().progress.highScores[i]);
    becomeInstance(*this, false);
}

void HomeManager::start() {
    MusicPlayer::SetBGM(kHomeMusic);
    CheckRate();
}

void HomeManager::SetCoinText() {
    if (Label* l = HaveCoinText.get()) l->setNumber(game().progress.coins);
}

void HomeManager::SetMasekiText() {
    if (Label* l = HaveMasekiText.get()) l->setNumber(game().progress.gems);
}

void HomeManager::OpenTutrial(int num) {
    SoundEffects::uise(3);
    game().windows.tutorialKind = num;
    if (TutrialPrefab) world().instantiate(*TutrialPrefab, UICanvas.get());
}

void HomeManager::ShowRanking() { world().services().showLeaderboards(); }

// Asked once after a new stage opens.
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
