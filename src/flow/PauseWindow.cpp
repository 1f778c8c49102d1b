#include "flow/PauseWindow.h"

#include "flow/RunManager.h"
#include "platform/Widgets.h"
#include "state/SaveLoad.h"
#include "services/MusicPlayer.h"
#include "services/SoundEffects.h"

namespace qb {


void PauseWindow::awake() { placeCursor(game().settings.swapButtonSide); }

// Setting the sliders here must not count as the player moving them (that would save again).
void PauseWindow::start() {
    if (Slider* s = BGMslider.get()) s->setValue(game().settings.musicVolume, false);
    if (Slider* s = SEslider.get()) s->setValue(game().settings.effectVolume, false);
}

void PauseWindow::PushClose() {
    if (RunManager* gm = world().instance<RunManager>()) gm->PushPauseClose();
}

void PauseWindow::PushResume() {
    if (RunManager* gm = world().instance<RunManager>()) gm->PushResume();
}

void PauseWindow::PushRetry() {
    if (RunManager* gm = world().instance<RunManager>()) gm->PushRetry();
}

void PauseWindow::PushBackHome() {
    if (RunManager* gm = world().instance<RunManager>()) gm->PushBackHome();
}

// The swap button itself moves when the window closes.
void PauseWindow::ChangePosiButton(int num) {
    if (num != 0 && num != 1) return;
    game().settings.swapButtonSide = num;
    SaveLoad::ConfigSave();
    placeCursor(num);
    SoundEffects::uise(0);
}

void PauseWindow::BGMOnValueChanged() {
    if (Slider* s = BGMslider.get()) MusicPlayer::SetAudioVolume(s->value);
}

void PauseWindow::SEOnValueChanged() {
    if (Slider* s = SEslider.get()) MusicPlayer::SetSEVolume(s->value);
}

// A side loaded from an old or damaged save outside 0-1 leaves the marker where the scene put it.
void PauseWindow::placeCursor(int side) {
    if (side != 0 && side != 1) return;
    if (Object* c = Cursor.get()) c->position = CursorPosition[size_t(side)];
}

}  // namespace qb
