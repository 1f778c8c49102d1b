#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qb {
class World;
}

namespace qb::replay {

class Recorder;

// Keeps recordings beside the save store, in its folder's replays/: last-stage<N>.qbr, the run
// as it stood when the program ended (N: the stage last played), and best-stage<N>.qbr, the run
// that set stage N's best score on its leaderboard, written when it did. Files are replaced
// whole (a temporary file renamed over the old one), so a failed write leaves the old best; a
// failure is said once on stderr and the game goes on.
class ReplayArchive {
public:
    // `dataFolder` empty: nothing is kept.
    ReplayArchive(World& world, std::string dataFolder);

    void afterFrame(Recorder& recorder);   // keeps a new best
    void keepLast(Recorder& recorder);

    static std::string lastFile(const std::string& dataFolder, int stage);
    static std::string bestFile(const std::string& dataFolder, int stage);

private:
    struct Top {
        size_t size = 0;
        int score = -1, date = 0;   // the raw first pair, to notice a change cheaply
        int best = -1;              // the best trustworthy score, -1 on an empty board
    };
    void readTop(int stage, Top& top) const;
    void keep(Recorder& recorder, int stage, const std::string& path);

    World& world_;
    std::string folder_;
    std::array<Top, 4> tops_;
    int lastPlayed_ = -1;   // the stage of the last battle seen
    bool failureSaid_ = false;
};

// Writes `bytes` to `path` through a temporary file beside it, flushed to disk and renamed
// over it; false with `error` set, leaving any earlier file as it was.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace qb::replay
