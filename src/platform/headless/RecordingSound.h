#pragma once
#include <cstddef>
#include <memory>
#include <set>
#include <utility>

#include "platform/Sound.h"
#include "platform/headless/Mixdown.h"

namespace qb {

// Keeps what a listener would be hearing: besides the track, the pause and the volumes every
// source keeps, which clips the game has given. Given a mixdown, it also writes what they would
// have heard.
class RecordingSound final : public SoundSystem {
public:
    RecordingSound();
    explicit RecordingSound(std::unique_ptr<Mixdown> mixdown);
    ~RecordingSound() override;

    void setClip(SoundKind kind, int index, const Pcm& pcm) override;
    void setTrack(int index, const MidiTrack& track) override;
    bool hasClip(SoundKind kind, int index) const { return clips_.count({kind, index}) > 0; }

    // Time passes for the listener: the mixdown, if any, gets this many seconds more.
    void advance(double seconds);

protected:
    void doPlayEffect(SoundKind kind, int index) override;
    void doPlayMusic(int index) override;
    void doPauseMusic(bool paused) override;

private:
    std::set<std::pair<SoundKind, int>> clips_;
    std::unique_ptr<Mixdown> mixdown_;
    double framesDue_ = 0;
};

}  // namespace qb
