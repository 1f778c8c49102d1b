#pragma once
#include <optional>
#include <string>

namespace qb {

// The General MIDI sound font the music plays through: SDL_SOUNDFONTS when set (SDL_mixer's own
// variable; its first entry, which must be a readable file), otherwise the first readable one of
// the places Debian's sound-font packages install to. Empty with `why` set when there is none.
std::optional<std::string> findSoundFont(std::string& why);

// The one line the game prints when it has to play without music.
std::string noMusicMessage(const std::string& why);

}  // namespace qb
