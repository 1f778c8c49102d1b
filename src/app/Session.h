#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/Json.h"
#include "app/Options.h"
#include "app/RunTally.h"
#include "platform/Clock.h"
#include "platform/World.h"

namespace qb {
class HeadlessRenderer;
class RecordingSound;
class TextRasterizer;
}

namespace qb::replay {
class Recorder;
class ReplayArchive;
}

namespace qb::app {

// A headless game: the world on the headless backends, a manual wall clock that moves with the
// simulated frames, the save store in the data folder, and the run tallies of the summary.
// A session records its run for a replay from its first frame.
class Session {
public:
    explicit Session(const Options& o);
    // A session replaying a run: `store` holds the run's saved values, the clock starts at
    // `start`; nothing is recorded and the data folder's store is left alone.
    Session(const Options& o, std::unique_ptr<KeyValueStore> store, DateTime start);
    ~Session();

    World& world() { return world_; }
    ManualClock& clock() { return clock_; }
    int fps() const { return fps_; }
    // Why the sound file asked for cannot be written; empty when it can (or none was asked for).
    const std::string& soundFileError() const { return soundFileError_; }

    void runFrames(long n);
    void runSeconds(double s);
    void frame(double dt);   // one frame of `dt` seconds

    // A driver line that changed the game without input (`set`, `scene`, ...), as the recording
    // must replay it.
    void recordCommand(std::string_view line);
    // Writes the run's replay beside the save store, as the program ends.
    void keepReplay();
    // False with `error` naming the cause.
    bool screenshot(const std::string& path, std::string& error);

    Json summary();

    // Runs before every frame's input is read (the autoplay bot).
    std::function<void()> beforeFrame;

private:
    Session(const Options& o, std::unique_ptr<KeyValueStore> store, DateTime start, bool record);

    int fps_;
    RunTally tally_;
    ManualClock clock_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<TextRasterizer> text_;
    std::string soundFileError_;
    std::unique_ptr<RecordingSound> sound_;
    std::unique_ptr<HeadlessRenderer> renderer_;
    Services services_;
    World world_;
    std::unique_ptr<replay::Recorder> recorder_;
    std::unique_ptr<replay::ReplayArchive> archive_;
};

}  // namespace qb::app
