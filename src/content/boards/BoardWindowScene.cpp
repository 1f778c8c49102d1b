/*
 * Builds the leaderboard window as one tree: a dimming overlay that carries the BoardWindow
 * component, a framed picture on it, and the tabs, rows and buttons on that frame. The component
 * is added before the frame's contents, because the later steps store references to what they
 * create in its fields. Buttons point back to the component through a Ref, so a press after it is
 * gone does nothing. Row labels start empty, and the latest mark, share button and replay button
 * start at zero scale.
 */
#include <string>

#include "content/battle/WindowParts.h"
#include "content/boards/BoardParts.h"
#include "content/common/Build.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "services/BoardWindow.h"

namespace qb::content::boards {
namespace {

using pause_result::handler;
using pause_result::kCaption;
using pause_result::kHeading;
using pause_result::kText;
using pause_result::text;

constexpr Vec2 kWindowSize{1080, 1440};   // "panel_xl"
constexpr float kTitleY = 590, kTitleSize = 104, kCrownX = 385;
constexpr Vec2 kCrownSize{130, 90};

constexpr Vec2 kTabSize{216, 96};         // "button_small"
// Ten units larger than the tab on each side, so it shows as a rim around it. Its width equals
// kTabStep, so the marks of neighbouring tabs would meet without overlapping.
constexpr Vec2 kTabMarkSize{236, 116};
constexpr float kTabsY = 450, kTabStep = 236, kTabCaptionSize = 36;
constexpr Color kTabMark = Color::rgb(0xfff1c9);

constexpr float kHeaderY = 345, kFirstRowY = 265, kRowStep = 74, kRowSize = 52, kHeaderSize = 44;
// The rank is centred on its x, the score ends at its x and the date begins at its x, which leaves
// 60 units between score and date however long either grows.
constexpr float kRankX = -390, kScoreRightX = 70, kDateX = 130;
constexpr Vec2 kStripeSize{940, 68};
constexpr Color kStripe = Color::rgb(0xfff1c9, 22), kHeaderInk = Color::rgb(0xb8b0d8);
constexpr Vec2 kLatestSize{940, 70};
constexpr Color kLatest = Color::rgb(0x60c070, 120);   // the score just reported
// Gold, silver and bronze for the first three places.
constexpr Color kPlaceInk[] = {Color::rgb(0xf0c060), Color::rgb(0xd8dce8), Color::rgb(0xd89058)};

// Equals the height of row 3, 265 - 3 * 74 = 43. Odd rows have no stripe, so a change to
// kFirstRowY or kRowStep has to be followed here.
constexpr float kEmptyY = 43, kEmptySize = 60;   // between two stripes
constexpr float kButtonsY = -590;
// Between the last row and the foot's buttons.
constexpr Vec2 kReplayAt{0, -484}, kReplaySize{216, 96};   // "button_small"
constexpr float kReplayCaptionSize = 36;

std::string indexed(const char* name, size_t i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

// Marks are pushed in stage order, so TabMark[stage] belongs to the tab that shows that stage.
// Each mark is created before its tab and therefore lies beneath it.
void buildTabs(World& w, Object& frame, BoardWindow& board) {
    for (int stage = 0; stage < BoardWindow::kStages; ++stage) {
        const std::string name = "BoardWindow.ShowStage(" + std::to_string(stage) + ")";
        // The 1.5 centres a row of four: the tabs stand at -354, -118, 118 and 354. Another number
        // of stages needs another offset.
        const Vec2 at{(stage - 1.5f) * kTabStep, kTabsY};
        Object& mark = w.create(indexed("BoardWindow.TabMark", size_t(stage)), &frame);
        mark.position = {at.x, at.y, 0};
        addPanel(mark, kTabMarkSize, kTabMark);
        board.TabMark.push_back(ObjRef(mark));
        // handler() takes only methods without arguments, so this lambda carries the stage itself
        // and makes the same check that the component still lives.
        Object& tab = addButton(w, frame, name, at, kTabSize, [b = Ref<BoardWindow>(board), stage] {
            if (BoardWindow* p = b.get()) p->ShowStage(stage);
        });
        addPicture(w, tab, "button_small", kTabSize);
        // Stages count from 0 but the text keys from 1, so stage 0 is captioned with
        // "Boards.Stage1".
        addLabel(w, tab, name + ".Caption", text(w, "Boards.Stage" + std::to_string(stage + 1)), {0, 4},
                 kTabCaptionSize, kCaption);
    }
}

Label& addColumn(World& w, Object& parent, const std::string& name, std::string_view s, float x, float y,
                 float size, Color ink, Align align) {
    Label& l = addLabel(w, parent, name, s, {x, y}, size, ink);
    l.align = align;
    return l;
}

// Creates the labels for all kBoardEntries rows up front and appends them in row order, so
// RankText, ScoreText and DateText share one index per row.
void buildRows(World& w, Object& frame, BoardWindow& board) {
    addColumn(w, frame, "BoardWindow.Header.Rank", text(w, "Boards.Rank"), kRankX, kHeaderY, kHeaderSize,
              kHeaderInk, Align::Center);
    addColumn(w, frame, "BoardWindow.Header.Score", text(w, "Boards.Score"), kScoreRightX, kHeaderY, kHeaderSize,
              kHeaderInk, Align::Right);
    addColumn(w, frame, "BoardWindow.Header.Date", text(w, "Boards.Date"), kDateX, kHeaderY, kHeaderSize,
              kHeaderInk, Align::Left);
    // Under the rows' stripes and labels; the window places it.
    Object& latest = w.create("BoardWindow.LatestMark", &frame);
    // Zero scale keeps the mark out of sight until it is placed; being created before the rows
    // puts it under them.
    latest.scale = {0, 0, 0};
    addPanel(latest, kLatestSize, kLatest);
    board.LatestMark = ObjRef(latest);
    for (size_t row = 0; row < kBoardEntries; ++row) {
        const float y = kFirstRowY - float(row) * kRowStep;
        // Rows 0, 2, 4 and so on get a stripe. It is created before the row's labels, or it would
        // cover them.
        if (row % 2 == 0) {
            Object& stripe = w.create("BoardWindow.Stripe", &frame);
            stripe.position = {0, y, 0};
            addPanel(stripe, kStripeSize, kStripe);
        }
        // The bound check keeps the index inside the three place colours; from row 3 on the text
        // colour is used. Only rank and score take this colour, the date stays in kText.
        const Color place = row < std::size(kPlaceInk) ? kPlaceInk[row] : kText;
        board.RankText.emplace_back(
            addColumn(w, frame, indexed("BoardWindow.RankText", row), "", kRankX, y, kRowSize, place, Align::Center));
        board.ScoreText.emplace_back(addColumn(w, frame, indexed("BoardWindow.ScoreText", row), "", kScoreRightX, y,
                                               kRowSize, place, Align::Right));
        board.DateText.emplace_back(
            addColumn(w, frame, indexed("BoardWindow.DateText", row), "", kDateX, y, kRowSize, kText, Align::Left));
    }
    Object& empty = w.create("BoardWindow.EmptyText", &frame);
    empty.position = {0, kEmptyY, 0};
    addLabel(w, empty, "BoardWindow.EmptyText.Label", text(w, "Boards.Empty"), {0, 0}, kEmptySize, kText);
    board.EmptyText = ObjRef(empty);
}

}  // namespace

// The board window opens on the stage last played; its component fills the rows.
Object& buildBoardWindow(World& w, Object* parent) {
    Object& overlay = addOverlay(w, parent, "BoardWindow");
    auto& board = overlay.add<BoardWindow>();
    Object& frame = pause_result::addWindow(w, overlay, "BoardWindow.Frame", {0, 0}, "panel_xl", kWindowSize);
    addLabel(w, frame, "BoardWindow.Title", text(w, "Boards.Title"), {0, kTitleY}, kTitleSize, kHeading);
    // One crown on each side of the title, at x = -385 and x = 385.
    for (float side : {-1.0f, 1.0f}) {
        Object& crown = w.create("BoardWindow.Crown", &frame);
        crown.position = {side * kCrownX, kTitleY, 0};
        addPicture(w, crown, "icon_crown", kCrownSize);
    }
    buildTabs(w, frame, board);
    buildRows(w, frame, board);
    // The window places these two when it knows whether a result lies beneath.
    board.CloseButton = ObjRef(pause_result::addCaptionButton(w, frame, "BoardWindow.Close", {0, kButtonsY},
                                                              "button_rect", pause_result::kRectButton,
                                                              text(w, "Boards.Close"),
                                                              handler(board, &BoardWindow::Close)));
    // Shares its height with the close button, which starts at x = 0, and begins at zero scale, so
    // the close button stands alone until the window arranges the pair.
    Object& share = pause_result::addCaptionButton(w, frame, "ShareController.Share",
                                                   {-BoardWindow::kButtonX, kButtonsY}, "button_rect",
                                                   pause_result::kRectButton, text(w, "Boards.Share"),
                                                   handler(board, &BoardWindow::ShareResult));
    share.scale = {0, 0, 0};
    board.ShareButton = ObjRef(share);
    Object& replay = addButton(w, frame, "BoardWindow.ReplayBest", kReplayAt, kReplaySize,
                               handler(board, &BoardWindow::ReplayBest));
    addPicture(w, replay, "button_small", kReplaySize);
    addLabel(w, replay, "BoardWindow.ReplayBest.Caption", text(w, "Boards.ReplayBest"), {0, 4}, kReplayCaptionSize,
             kCaption);
    replay.scale = {0, 0, 0};
    board.ReplayButton = ObjRef(replay);
    return overlay;
}

}  // namespace qb::content::boards
