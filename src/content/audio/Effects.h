#pragma once
#include <span>

#include "platform/Sound.h"

namespace qb::content::audio {

// One synthesized effect behind an index of the game's UI or battle sound table.
struct EffectClip {
    SoundKind kind;
    int index;
    Pcm pcm;
};

// Every effect the game plays, made anew (a few milliseconds of work).
std::vector<EffectClip> synthesizeEffects();

}  // namespace qb::content::audio
