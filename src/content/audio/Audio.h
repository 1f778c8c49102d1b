#pragma once

namespace qb {
class SoundSystem;
}

namespace qb::content::audio {

// Gives the sound system every effect clip and music track the game's sound calls name.
void registerAudio(SoundSystem& sound);

}  // namespace qb::content::audio
