/*
 * Plays a recording through a headless session and turns the player's outcome into an exit code.
 * The player brackets each session frame: beforehand it gives the frame's length, afterwards it
 * says whether to go on.
 */
#include "app/ReplayRun.h"

#include <iostream>

#include "app/DirectLines.h"
#include "app/Session.h"
#include "replay/Player.h"

namespace qb::app {

int replayHeadless(const Options& o) {
    auto opened = openReplay(*o.replay);
    if (!opened) return 2;
    replay::Recording& recording = opened->recording;
    auto& store = opened->store;
    // The recording's seed and rate replace the command line's; without seedGiven the session
    // would fall back to seed 1.
    Options played = o;
    played.seed = recording.seed;
    played.seedGiven = true;
    played.fps = int(recording.fps);
    Session session(played, std::move(store), DateTime{recording.clockStartMs});
    if (!session.soundFileError().empty()) {
        std::cerr << "quellbarrow: " << session.soundFileError() << "\n";
        return 2;
    }
    replay::Player player(std::move(recording), [&session](const std::string& line, std::string& why) {
        return runDirectLine(session.world(), session.clock(), line, why);
    });
    while (!player.finished()) {
        const double dt = player.beforeFrame(session.world());
        // A negative length means the playback broke off: no summary is printed and the code is 2.
        if (dt < 0) return playbackExitCode(player, true);
        session.frame(dt);
        if (!player.afterFrame(session.world())) break;
    }
    std::cout << session.summary().dump() << std::endl;
    return playbackExitCode(player, false);
}

int playbackExitCode(const replay::Player& player, bool brokeOff) {
    if (brokeOff) {
        std::cerr << "quellbarrow: " << player.error() << "\n";
        return 2;
    }
    // Second 0 stands for no desync.
    if (player.desyncSecond() == 0) return 0;
    std::cerr << "replay desync at second " << player.desyncSecond() << "\n";
    return 1;
}

}  // namespace qb::app
