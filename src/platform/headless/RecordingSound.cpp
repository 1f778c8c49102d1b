/*
 * Tracks which clips and tracks are present and forwards every call to the mixdown when there is
 * one. Sound is written only as advance is called, so an effect or a volume change takes hold from
 * the next block on.
 */
#include "platform/headless/RecordingSound.h"

#include <cmath>

namespace qb {

RecordingSound::RecordingSound() = default;
RecordingSound::RecordingSound(std::unique_ptr<Mixdown> mixdown) : mixdown_(std::move(mixdown)) {}
RecordingSound::~RecordingSound() = default;

void RecordingSound::setClip(SoundKind kind, int index, const Pcm& pcm) {
    if (pcm.samples.empty())
        clips_.erase({kind, index});
    else
        clips_.insert({kind, index});
    if (mixdown_) mixdown_->setClip(kind, index, pcm);
}

void RecordingSound::setTrack(int index, const MidiTrack& track) {
    if (track.bytes.empty())
        clips_.erase({SoundKind::Music, index});
    else
        clips_.insert({SoundKind::Music, index});
    if (mixdown_) mixdown_->setTrack(index, track);
}

void RecordingSound::doPauseMusic(bool paused) {
    if (mixdown_) mixdown_->pauseMusic(paused);
}

void RecordingSound::doPlayEffect(SoundKind kind, int index) {
    if (mixdown_) mixdown_->playEffect(kind, index);
}

void RecordingSound::doPlayMusic(int index) {
    if (mixdown_) mixdown_->playMusic(index);
}

void RecordingSound::advance(double seconds) {
    if (!mixdown_ || !(seconds > 0)) return;
    // The fraction of a frame is carried to the next call, so short steps do not drift: with 735.5
    // frames due, 735 are rendered and 0.5 stays.
    framesDue_ += seconds * kPcmRate;
    int frames = int(std::floor(framesDue_));
    framesDue_ -= frames;
    mixdown_->render(frames, musicVolume(), effectVolume());
}

}  // namespace qb
