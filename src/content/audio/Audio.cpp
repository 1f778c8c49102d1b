/*
 * Fills the sound system at start-up: effects are synthesized as samples, and songs are built from
 * text and handed over as MIDI bytes.
 */
#include "content/audio/Audio.h"

#include <iostream>

#include "content/audio/Effects.h"
#include "content/audio/MidiWriter.h"
#include "content/audio/Tracks.h"
#include "platform/Sound.h"

namespace qb::content::audio {

void registerAudio(SoundSystem& sound) {
    for (const EffectClip& e : synthesizeEffects()) sound.setClip(e.kind, e.index, e.pcm);
    std::span<const SongText> tracks = musicTracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        BuiltSong built = buildSong(tracks[i]);
        if (!built.error.empty()) {
            std::cerr << "quellbarrow: music track " << i << " is not playable: " << built.error << "\n";
            // A song that fails is skipped, and the later ones still keep their own index.
            continue;
        }
        sound.setTrack(int(i), {writeMidi(built.song)});
    }
}

}  // namespace qb::content::audio
