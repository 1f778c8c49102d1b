/*
 * Forwards sound calls to the page's Module.qb object, which keeps the buffers and plays them.
 * Clips go over as 16-bit samples, while tracks are first read into notes and flattened into
 * floats for the page to render. Playing later passes only an integer key, so setting and playing
 * must build it the same way.
 */
#include "platform/web/WebSound.h"

#include <emscripten.h>

#include <iostream>
#include <vector>

#include "platform/MidiNotes.h"

namespace qb {
namespace {

// The page receives samples as a byte address in the module's memory; count is in samples, not
// bytes.
EM_JS(void, qbSetClip, (int key, const int16_t* samples, int count), { Module.qb.setClip(key, samples, count); });
EM_JS(void, qbPlayClip, (int key), { Module.qb.playClip(key); });
EM_JS(void, qbEffectVolume, (float v), { Module.qb.effectVolume(v); });
EM_JS(void, qbMusicVolume, (float v), { Module.qb.musicVolume(v); });
EM_JS(void, qbRenderMusic, (int key, double seconds, const float* notes, int count),
      { Module.qb.renderMusic(key, seconds, notes, count); });
EM_JS(void, qbPlayMusic, (int key), { Module.qb.playMusic(key); });
EM_JS(void, qbStopMusic, (), { Module.qb.stopMusic(); });
EM_JS(void, qbPauseMusic, (int paused), { Module.qb.pauseMusic(paused); });

// Clips and tracks share the page's buffer map, keyed apart.
int clipKey(SoundKind kind, int index) { return int(kind) * 100000 + index; }
// An index of 100000 or more would run into the keys of the next kind.
int trackKey(int index) { return clipKey(SoundKind::Music, index); }

// A General MIDI program's family, as one of the page's waves: basses round, strings, brass and
// pads buzzing, the rest square; channel 9 is percussion, played as noise.
float waveFor(const TimedNote& n) {
    // Tested before the program, because a drum channel's program number does not name an
    // instrument family.
    if (n.channel == 9) return 3;
    if (n.program >= 32 && n.program < 40) return 1;
    if (n.program >= 40 && n.program < 96) return 2;
    return 0;
}

}  // namespace

void WebSound::setClip(SoundKind kind, int index, const Pcm& pcm) {
    qbSetClip(clipKey(kind, index), pcm.samples.data(), int(pcm.samples.size()));
}

void WebSound::setTrack(int index, const MidiTrack& track) {
    if (track.bytes.empty()) return;
    MidiNotes song = readMidiNotes(track.bytes);
    // An unreadable track is reported and gets no buffer; the other tracks are unaffected.
    if (!song.error.empty()) {
        std::cerr << "quellbarrow: music track " << index << " is left out: " << song.error << "\n";
        return;
    }
    std::vector<float> notes;
    // Five floats per note: start, length, key, loudness and wave. Loudness multiplies velocity
    // and volume, each divided by 127, so velocity 127 at volume 64 gives about 0.5.
    notes.reserve(song.notes.size() * 5);
    for (const TimedNote& n : song.notes)
        notes.insert(notes.end(), {float(n.start), float(n.length), float(n.key),
                                   float(n.velocity) / 127.0f * float(n.volume) / 127.0f, waveFor(n)});
    // The count is in notes, a fifth of the number of floats.
    qbRenderMusic(trackKey(index), song.seconds, notes.data(), int(song.notes.size()));
}

void WebSound::applyMusicVolume(float v) { qbMusicVolume(v); }
void WebSound::applyEffectVolume(float v) { qbEffectVolume(v); }

void WebSound::doPauseMusic(bool paused) { qbPauseMusic(paused); }

void WebSound::doPlayEffect(SoundKind kind, int index) { qbPlayClip(clipKey(kind, index)); }

void WebSound::doPlayMusic(int index) {
    // A negative index means silence, not a track.
    if (index < 0) qbStopMusic();
    else qbPlayMusic(trackKey(index));
}

}  // namespace qb
