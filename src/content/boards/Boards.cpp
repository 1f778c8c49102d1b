/*
 * Registers the texts of the leaderboard and the review prompt and the builders that create the
 * two windows, and supplies the dimmed overlay both builders start from. The templates' names come
 * from the services that own them, so this side and theirs share one constant.
 */
#include "content/boards/Boards.h"

#include <string>

#include "content/boards/BoardParts.h"
#include "content/common/Build.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "services/Leaderboard.h"
#include "services/ReviewPrompt.h"

namespace qb::content {
namespace boards {
namespace {

constexpr Text kTexts[] = {
    {"Boards.Title", "ランキング", "RANKING"},
    {"Boards.Stage1", "ステージ1", "Stage 1"},
    {"Boards.Stage2", "ステージ2", "Stage 2"},
    {"Boards.Stage3", "ステージ3", "Stage 3"},
    {"Boards.Stage4", "ステージ4", "Stage 4"},
    {"Boards.Rank", "順位", "Rank"},
    {"Boards.Score", "スコア", "Score"},
    {"Boards.Date", "日付", "Date"},
    {"Boards.Empty", "まだ記録がありません", "No scores yet"},
    {"Boards.Close", "閉じる", "Close"},
    {"Boards.Share", "シェア", "Share"},
    {"Boards.ReplayBest", "リプレイ", "Replay"},
    {"Review.Title", "楽しんでいますか？", "Enjoying the game?"},
    {"Review.Line1", "ストアでの評価をいただけると", "A rating in the store"},
    {"Review.Line2", "開発の励みになります", "would help us a lot."},
    {"Review.Rate", "評価する", "Rate it"},
    {"Review.Later", "あとで", "Not now"},
};

}  // namespace

// The panel dims and the button catches presses. Its handler is empty, so a press beside the
// window ends there and does not close it. Whatever the caller adds afterwards lies above both.
Object& addOverlay(World& w, Object* parent, const char* name) {
    Object& o = w.create(name, parent);
    addPanel(o, {kCanvasWidth, kCanvasHeight}, kDim);
    addButton(w, o, std::string(name) + ".Backdrop", {0, 0}, {kCanvasWidth, kCanvasHeight}, {});
    return o;
}

}  // namespace boards

void registerBoards(World& w) {
    addTexts(w, boards::kTexts);
    w.registerTemplate(Leaderboard::kWindowTemplate, boards::buildBoardWindow);
    w.registerTemplate(ReviewPrompt::kTemplate, boards::buildReviewPrompt);
}

}  // namespace qb::content
