#include "app/ReplayRun.h"

#include <iostream>

#include "app/DirectLines.h"
#include "app/Session.h"
#include "replay/LocalZone.h"
#include "replay/Player.h"
#include "replay/ReplayFile.h"

namespace qb::app {

int replayHeadless(const Options& o) {
    std::string error;
    auto recording = replay::readRecording(*o.replay, error);
    auto store = recording ? storeFor(*recording, error) : nullptr;
    if (!store) {
        std::cerr << "quellbarrow: " << error << "\n";
        return 2;
    }
    replay::useUtcOffset(recording->utcOffsetMinutes);
    Options played = o;
    played.seed = recording->seed;
    played.seedGiven = true;
    played.fps = int(recording->fps);
    Session session(played, std::move(store), DateTime{recording->clockStartMs});
    if (!session.soundFileError().empty()) {
        std::cerr << "quellbarrow: " << session.soundFileError() << "\n";
        return 2;
    }
    replay::Player player(std::move(*recording), [&session](const std::string& line, std::string& why) {
        return runDirectLine(session.world(), session.clock(), line, why);
    });
    while (!player.finished()) {
        const double dt = player.beforeFrame(session.world());
        if (dt < 0) {
            std::cerr << "quellbarrow: " << player.error() << "\n";
            return 2;
        }
        session.frame(dt);
        if (!player.afterFrame(session.world())) break;
    }
    std::cout << session.summary().dump() << std::endl;
    if (player.desyncSecond() == 0) return 0;
    std::cerr << "replay desync at second " << player.desyncSecond() << "\n";
    return 1;
}

}  // namespace qb::app
