#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace qb {

// MIDI music rendered by FluidSynth, as SDL_mixer plays it in the window (the same library,
// sound font and gain), but pulled block by block so a headless run hears it in step with its
// frames.
class MidiSynth {
public:
    // Null with `error` set when the sound font does not load.
    static std::unique_ptr<MidiSynth> create(const std::string& soundFont, int rate, std::string& error);
    ~MidiSynth();
    MidiSynth(const MidiSynth&) = delete;

    // Plays a standard MIDI file from its start, looping; empty bytes stop the music.
    void play(const std::vector<uint8_t>& midi);
    void pause(bool paused);
    // Adds `frames` stereo frames at `gain` (the music volume, 0 to 1) to `mix`.
    void renderInto(std::span<int32_t> mix, float gain);

private:
    MidiSynth() = default;
    void dropPlayer();

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::vector<int16_t> block_;
};

}  // namespace qb
