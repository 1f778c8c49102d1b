#pragma once
#include <span>

#include "content/audio/SongText.h"

namespace qb::content::audio {

// The music by track index: 0-3 the four stages, 4 and 5 the two boss fights, 6 the result
// window, 7 the home screen. The title screen plays none.
std::span<const SongText> musicTracks();

}  // namespace qb::content::audio
