/*
 * Plays MIDI through one FluidSynth synthesizer and a player that is replaced for each track.
 * Playback moves on only as renderInto pulls samples, so the caller sets the pace.
 */
#include "platform/media/FluidMidiSynth.h"

#include <fluidsynth.h>

namespace qb {

std::unique_ptr<FluidMidiSynth> FluidMidiSynth::create(const std::string& soundFont, int rate, std::string& error) {
    std::unique_ptr<FluidMidiSynth> m(new FluidMidiSynth);
    m->settings_ = new_fluid_settings();
    // Set before the synthesizer is created, since it takes its sample rate from the settings
    // then.
    if (m->settings_) fluid_settings_setnum(m->settings_, "synth.sample-rate", rate);
    m->synth_ = m->settings_ ? new_fluid_synth(m->settings_) : nullptr;
    if (!m->synth_) {
        error = "FluidSynth cannot start";
        // Returning destroys m, whose destructor frees whatever was already made.
        return nullptr;
    }
    if (fluid_synth_sfload(m->synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        error = "the sound font '" + soundFont + "' does not load";
        return nullptr;
    }
    return m;
}

// Users go before what they use: the player runs on the synthesizer, which was built from the
// settings.
FluidMidiSynth::~FluidMidiSynth() {
    dropPlayer();
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

void FluidMidiSynth::dropPlayer() {
    if (!player_) return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
}

// The window gives every track its own synthesizer, so a new track starts on a quiet one.
void FluidMidiSynth::play(const std::vector<uint8_t>& midi) {
    dropPlayer();
    fluid_synth_system_reset(synth_);
    if (midi.empty()) return;
    player_ = new_fluid_player(synth_);
    if (!player_) return;
    if (fluid_player_add_mem(player_, midi.data(), midi.size()) != FLUID_OK) {
        dropPlayer();
        return;
    }
    // -1 repeats the track without end.
    fluid_player_set_loop(player_, -1);
    fluid_player_play(player_);
}

void FluidMidiSynth::pause(bool paused) {
    if (!player_) return;
    if (paused)
        fluid_player_stop(player_);
    else
        fluid_player_play(player_);
}

void FluidMidiSynth::renderInto(std::span<int32_t> mix, float gain) {
    int frames = int(mix.size() / 2);
    block_.resize(mix.size());
    fluid_synth_set_gain(synth_, gain);
    // Both channels share one buffer: left starts at 0, right at 1, each stepping by 2. The result
    // is added to mix, not stored over it.
    fluid_synth_write_s16(synth_, frames, block_.data(), 0, 2, block_.data(), 1, 2);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += block_[i];
}

}  // namespace qb
