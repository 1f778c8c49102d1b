/*
 * Runs the leaderboard window: fill draws one stage's tab, and awake and ShowStage both go through
 * it. The buttons' handlers test their conditions again instead of relying on the buttons being
 * hidden. stage_ holds the shown tab and decides which replay is played.
 */
#include "services/BoardWindow.h"

#include <string>

#include "platform/Widgets.h"
#include "platform/World.h"
#include "services/Leaderboard.h"
#include "services/ShareController.h"
#include "services/SoundEffects.h"

namespace qb {

namespace {

void setText(const Ref<Label>& l, std::string_view text) {
    if (Label* p = l.get()) p->setText(text);
}

}  // namespace

void BoardWindow::awake() {
    const int last = game().run.stage;
    // A stage outside 0 to 3 opens the first tab, as fill uses the number as an index without
    // checking it.
    fill(last >= 0 && last < kStages ? last : 0);
    const bool shareable = world().instance<ShareController>() && game().run.state == GameState::Clear;
    setShown(ShareButton, shareable);
    // Without the share button beside it, the close button moves to x 0.
    if (Object* close = CloseButton.get()) close->position.x = shareable ? kButtonX : 0;
}

void BoardWindow::ShowStage(int stage) {
    // Pressing the tab already shown does nothing, not even a sound.
    if (stage < 0 || stage >= kStages || stage == stage_) return;
    fill(stage);
    SoundEffects::uise(0);
}

void BoardWindow::Close() {
    object().destroy();
    SoundEffects::uise(2);
}

void BoardWindow::ShareResult() {
    ShareController* share = world().instance<ShareController>();
    if (!share || game().run.state != GameState::Clear) return;
    // share was fetched beforehand, so nothing of this window is needed once it has been
    // destroyed.
    object().destroy();
    share->Share();
}

void BoardWindow::ReplayBest() {
    if (!offersReplay(stage_)) return;
    SoundEffects::uise(0);
    world().services().playBestReplay(stage_);
}

void BoardWindow::fill(int stage) {
    stage_ = stage;
    for (size_t tab = 0; tab < TabMark.size(); ++tab) setShown(TabMark[tab], int(tab) == stage);
    const std::vector<BoardEntry> entries = boardEntries(game().progress.boards[size_t(stage)]);
    setShown(ReplayButton, offersReplay(stage));
    setShown(EmptyText, entries.empty());
    // Goes through all label rows, not just the entries, so that text from a longer board shown
    // before is cleared.
    for (size_t row = 0; row < RankText.size(); ++row) {
        const bool used = row < entries.size();
        setText(RankText[row], used ? std::to_string(row + 1) : "");
        setText(ScoreText[row], used ? std::to_string(entries[row].score) : "");
        setText(DateText[row], used ? formatBoardDate(entries[row].date) : "");
    }
    markLatest(stage, entries.size());
}

// A replay kept beside an empty board (a store begun anew) is not the best run of this board.
bool BoardWindow::offersReplay(int stage) {
    return !boardEntries(game().progress.boards[size_t(stage)]).empty() && world().services().hasBestReplay(stage);
}

void BoardWindow::markLatest(int stage, size_t entries) {
    const Leaderboard* board = world().instance<Leaderboard>();
    const Leaderboard::Latest latest = board ? board->latest() : Leaderboard::Latest{};
    // The place counts from 0 and must fall on a filled entry that has a label row. With three
    // entries, place 2 is marked and place 3 is not.
    const bool here = latest.stage == stage && latest.place >= 0 && size_t(latest.place) < entries &&
                      size_t(latest.place) < RankText.size();
    setShown(LatestMark, here);
    if (!here) return;
    Object* mark = LatestMark.get();
    const Label* row = RankText[size_t(latest.place)].get();
    // Only the height is copied, so the mark keeps its own x.
    if (mark && row) mark->position.y = row->object().position.y;
}

}  // namespace qb
