#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/media/MidiSynth.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace qb {

// MIDI music rendered by FluidSynth, as SDL_mixer plays it in the window (the same library,
// sound font and gain).
class FluidMidiSynth final : public MidiSynth {
public:
    // Null with `error` set when the sound font does not load.
    static std::unique_ptr<FluidMidiSynth> create(const std::string& soundFont, int rate, std::string& error);
    ~FluidMidiSynth() override;
    FluidMidiSynth(const FluidMidiSynth&) = delete;

    void play(const std::vector<uint8_t>& midi) override;
    void pause(bool paused) override;
    void renderInto(std::span<int32_t> mix, float gain) override;

private:
    FluidMidiSynth() = default;
    void dropPlayer();

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::vector<int16_t> block_;
};

}  // namespace qb
