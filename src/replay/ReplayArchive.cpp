/*
 * Writes a run's recording to disk when a stage's best score rises, and once more when keepLast is
 * called. The constructor notes the head of each stage's board, and afterFrame compares the boards
 * with those notes to find a new best. Both ways end in keep, which takes the encoded bytes from
 * the Recorder and replaces the target file whole.
 */
#include "replay/ReplayArchive.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/World.h"
#include "replay/Recorder.h"
#include "replay/ReplayFile.h"
#include "services/ScoreBoard.h"
#include "state/GameSession.h"

namespace qb::replay {

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) {
        error = "cannot make the folder of " + path + ": " + ec.message();
        return false;
    }
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system, and the process id keeps two running games from writing the same one.
    const std::string temporary = path + ".tmp-" + std::to_string(getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + temporary + ": " + std::strerror(errno);
        return false;
    }
    bool ok = true;
    // write may take only part of the bytes, so the loop goes on from where it stopped. A result
    // of 0 counts as failure, since retrying it could loop forever.
    for (size_t done = 0; ok && done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    // Flushed before the rename, so that the final name does not come to stand for data that has
    // not reached the disk.
    ok = ok && ::fsync(fd) == 0;
    const int cause = errno;
    // close stands first in the condition so that the descriptor is released after a failed write
    // too.
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    error = "cannot write " + path + ": " + std::strerror(ok ? errno : cause);
    ::unlink(temporary.c_str());
    return false;
}

ReplayArchive::ReplayArchive(World& world, std::string dataFolder) : world_(world), folder_(std::move(dataFolder)) {
    // Scores already on the boards become the baseline, so loading them does not count as a new
    // best.
    for (int s = 0; s < int(tops_.size()); ++s) readTop(s, tops_[size_t(s)]);
}

std::string ReplayArchive::lastFile(const std::string& dataFolder, int stage) {
    return dataFolder + "/replays/last-stage" + std::to_string(stage) + ".qbr";
}

std::string ReplayArchive::bestFile(const std::string& dataFolder, int stage) {
    return dataFolder + "/replays/best-stage" + std::to_string(stage) + ".qbr";
}

void ReplayArchive::readTop(int stage, Top& top) const {
    const std::vector<int>& board = session(world_).progress.boards[size_t(stage)];
    top.size = board.size();
    top.score = board.size() >= 2 ? board[0] : -1;
    top.date = board.size() >= 2 ? board[1] : 0;
    auto entries = boardEntries(board);
    top.best = entries.empty() ? -1 : entries.front().score;
}

void ReplayArchive::afterFrame(Recorder& recorder) {
    if (folder_.empty()) return;
    // Noted only in the battle scene, so a later change of run.stage in another scene does not
    // alter which stage keepLast names.
    if (world_.sceneName() == "Battle") lastPlayed_ = session(world_).run.stage;
    const auto& boards = session(world_).progress.boards;
    for (int s = 0; s < int(tops_.size()); ++s) {
        Top& top = tops_[size_t(s)];
        const std::vector<int>& board = boards[size_t(s)];
        const bool same = board.size() == top.size &&
                          (board.size() < 2 || (board[0] == top.score && board[1] == top.date));
        if (same) continue;
        // Taken before readTop overwrites it. A best going from 300 to 450 writes a file; a
        // cleared board drops to -1 and writes nothing, and the next score of 0 or more then
        // counts as a best.
        const int before = top.best;
        readTop(s, top);
        if (top.best > before) keep(recorder, s, bestFile(folder_, s));
    }
}

void ReplayArchive::keepLast(Recorder& recorder) {
    if (folder_.empty()) return;
    const int stage = lastPlayed_ >= 0 ? lastPlayed_ : session(world_).run.stage;
    keep(recorder, stage, lastFile(folder_, stage));
}

void ReplayArchive::keep(Recorder& recorder, int stage, const std::string& path) {
    std::string error;
    // The write is tried on each call, even after a failure; the flag only silences further
    // messages.
    if (writeFileAtomically(path, recorder.file(stage), error) || failureSaid_) return;
    std::cerr << "replay: " << error << " (an earlier replay there stays as it was)\n";
    failureSaid_ = true;
}

}  // namespace qb::replay
