#include "flow/TitleManager.h"

#include "flow/ScreenCover.h"
#include "platform/World.h"
#include "state/SaveLoad.h"
#include "services/MusicPlayer.h"
#include "services/LanguageChoice.h"

namespace qb {


void TitleManager::awake() {
    setShown(SetLanguage, false);
    SaveLoad::LoadAll();
    LanguageChoice::apply(game().settings.language);
    startSequence("AwakeCor", AwakeCor());
}

void TitleManager::start() {
    MusicPlayer::SoundVolumeSet();
}

Sequence TitleManager::AwakeCor() {
    co_await wait(1);
    if (game().settings.languageChosen) {
        startSequence("LoadHomeCor", LoadHomeCor());
        co_return;
    }
    // The panel's language buttons choose the language; its start button calls LoadHome().
    setShown(SetLanguage, true);
}

void TitleManager::LoadHome() {
    if (KeyValueStore* store = World::current().store()) store->saveBool("FirstLogin", true);
    startSequence("LoadHomeCor", LoadHomeCor());
}

Sequence TitleManager::LoadHomeCor() {
    setShown(SetLanguage, false);
    co_await wait(1);
    if (auto* fade = world().instance<ScreenCover>()) fade->FadeIn(0);
    co_await wait(0.5);
    World& w = World::current();
    if (game().progress.runsPlayed == 0) {
        // The very first play goes straight into the first stage and its tutorial.
        game().run.stage = 0;
        w.loadScene("Battle");
    } else {
        w.loadScene("Home");
    }
}

}  // namespace qb
