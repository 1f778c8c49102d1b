#include "services/Leaderboard.h"

#include <iostream>
#include <string>

#include "platform/World.h"
#include "services/ScoreBoard.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {

// The login is attempted by every copy, as the platform's client expects; only the first keeps
// the boards.
void Leaderboard::awake() {
    world().services().leaderboardLogin();
    if (!becomeInstance(*this, true)) return;
    world().services().scoreReported.connect(*this, &Leaderboard::recordScore);
    world().services().boardsRequested.connect(*this, &Leaderboard::showBoards);
}

void Leaderboard::recordScore(int stage, int64_t score) {
    auto& boards = game().progress.boards;
    if (stage < 0 || size_t(stage) >= boards.size() || !isBoardScore(score)) return;
    const int date = world().clock().localDate();
    if (!isCalendarDate(date)) {
        std::cerr << "leaderboard: the clock's date " << date << " is not a calendar date; the score is not kept\n";
        return;
    }
    latest_ = {stage, addToBoard(boards[size_t(stage)], {int(score), date})};
    if (latest_.place < 0) return;
    SaveLoad::SaveKey("RankingBoard" + std::to_string(stage));
}

void Leaderboard::showBoards() {
    if (window_) return;
    const Template* t = world().findTemplate(kWindowTemplate);
    if (!t) {
        std::cerr << "leaderboard: no template " << kWindowTemplate << " to show the boards with\n";
        return;
    }
    // A root of the current scene, built last: drawn over everything and closed with the scene.
    window_ = ObjRef(world().instantiate(*t, nullptr));
}

}  // namespace qb
