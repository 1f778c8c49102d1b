/*
 * Connects the options window to the stored settings and to the services. start fills the sliders
 * from the settings, the change handlers pass a slider's current value to MusicPlayer, and the
 * link buttons share one helper.
 */
#include "progression/OptionsScreen.h"

#include "platform/World.h"
#include "services/MusicPlayer.h"
#include "services/SoundEffects.h"

namespace qb {

void OptionsScreen::awake() {
    // CloseLanguage reads this flag, so it is raised just for this call; later closings play their
    // sound.
    SetStart = true;
    CloseLanguage();
    SetStart = false;
}

void OptionsScreen::start() {
    if (Slider* s = BGMslider.get()) s->setValue(game().settings.musicVolume, false);
    if (Slider* s = SEslider.get()) s->setValue(game().settings.effectVolume, false);
}

void OptionsScreen::BGMOnValueChanged() {
    if (Slider* s = BGMslider.get()) MusicPlayer::SetAudioVolume(s->value);
}

void OptionsScreen::SEOnValueChanged() {
    if (Slider* s = SEslider.get()) MusicPlayer::SetSEVolume(s->value);
}

void OptionsScreen::OpenLanguage() {
    setShown(LanguageWindow, true);
    SoundEffects::uise(3);
}

void OptionsScreen::CloseLanguage() {
    setShown(LanguageWindow, false);
    if (!SetStart) SoundEffects::uise(3);
}

void OptionsScreen::open(const std::string& address) {
    // An address left unconfigured makes its button do nothing.
    if (!address.empty()) world().services().openAddress(address);
}

void OptionsScreen::OpenLinkMossgate() { open(MossgateAddress); }
void OptionsScreen::OpenLinkPellucid() { open(PellucidAddress); }
void OptionsScreen::OpenLinkPrivacyPolicy() { open(PrivacyPolicyAddress); }

}  // namespace qb
