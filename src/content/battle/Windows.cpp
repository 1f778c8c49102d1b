/*
 * Puts the pause button on the battle's UI canvas and gives the run manager its pause and result
 * windows. The manager and its PauseCanvas are looked up first, and without them nothing is
 * created. The texts are added next, before the windows are built, and the backdrop goes onto the
 * layer ahead of the windows so that they lie above it. The small helpers for texts, captioned
 * buttons and frames also serve the board and review scenes.
 */
#include "content/battle/Windows.h"

#include <cstdio>

#include "content/battle/WindowParts.h"
#include "content/common/Build.h"
#include "flow/RunManager.h"
#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::content {
namespace pause_result {
namespace {

// Each row follows the field order of Text: key, Japanese, English. All three are plain strings,
// so a swapped pair compiles and shows the wrong language.
constexpr Text kTexts[] = {
    {"Pause.Title", "ポーズ", "PAUSE"},
    {"Pause.Side", "交代ボタンの位置", "Swap button side"},
    {"Pause.Right", "右", "Right"},
    {"Pause.Left", "左", "Left"},
    {"Pause.Music", "BGM", "Music"},
    {"Pause.Effects", "SE", "Sound"},
    {"Pause.Resume", "再開", "Resume"},
    {"Pause.Retry", "リトライ", "Retry"},
    {"Pause.Home", "ホーム", "Home"},
    {"Result.Title", "リザルト", "RESULT"},
    {"Result.Score", "スコア", "Score"},
    {"Result.Bonus", "ボーナス", "Bonus"},
    {"Result.BonusInfo", "コイン2倍 + 魔石1", "Coins x2 + 1 gem"},
    {"Result.Taken", "受け取り済み", "Taken"},
    {"Result.Ranking", "ランキング", "Ranking"},
    {"Result.Ask", "ボーナスを受け取る？", "Take the bonus?"},
    {"Result.Take", "受け取る", "Take"},
    {"Result.Close", "閉じる", "Close"},
};

}  // namespace

const std::string& text(World& w, std::string_view key) { return w.text().text(key); }

// The picture sits on the button's own object and the caption on a child named after it, as in
// "BoardWindow.Close.Caption", so moving or scaling the returned object carries both.
Object& addCaptionButton(World& w, Object& parent, std::string_view name, Vec2 position, std::string_view sprite,
                         Vec2 size, std::string_view caption, InplaceFunction<void()> onClick) {
    Object& b = addButton(w, parent, name, position, size, std::move(onClick));
    addPicture(w, b, sprite, size);
    addLabel(w, b, std::string(name) + ".Caption", caption, {0, 4}, kCaptionSize, kCaption);
    return b;
}

Object& addWindow(World& w, Object& parent, std::string_view name, Vec2 position, std::string_view frame,
                  Vec2 size) {
    Object& o = w.create(name, &parent);
    o.position = {position.x, position.y, 0};
    addPicture(w, o, frame, size);
    return o;
}

}  // namespace pause_result

namespace {

constexpr Vec2 kPauseButton{510, 1250};   // top right, beside the score
constexpr float kPauseButtonSize = 144;

}  // namespace

void buildPauseAndResult(World& w, Object& uiCanvas) {
    using namespace pause_result;
    // A missing object, an object without a RunManager and an unset PauseCanvas all end as a null
    // layer, so one check covers the three cases.
    Object* managerObject = w.find("GameManager");
    RunManager* gm = managerObject ? managerObject->get<RunManager>() : nullptr;
    Object* layer = gm ? gm->PauseCanvas.get() : nullptr;
    // Past this point both gm and layer are non-null, which the dereferences below rely on.
    if (!layer) {
        std::fprintf(stderr, "buildPauseAndResult: the run manager and its PauseCanvas come first\n");
        return;
    }
    addTexts(w, kTexts);

    Object& pause = addButton(w, uiCanvas, "GameManager.PushPause", kPauseButton,
                              {kPauseButtonSize, kPauseButtonSize}, handler(*gm, &RunManager::PushPause));
    addPicture(w, pause, "button_pause", {kPauseButtonSize, kPauseButtonSize});
    // Losing the window's focus pauses as this button would.
    pause.get<Button>()->answer(Action::Pause).answer(Action::FocusLost);

    // Presses and keys beside the windows stop at the dimmed layer: nothing under it (the swap
    // button) may act while the run stands still.
    addButton(w, *layer, "GameManager.PauseCanvas.Backdrop", {0, 0}, {kCanvasWidth, kCanvasHeight}, {})
        .get<Button>()
        ->modal = true;

    gm->PauseWindowPrefab = ObjRef(buildPauseWindow(w, *layer));
    gm->ResaultWindowPrefab = ObjRef(buildResultWindow(w, *layer));
}

}  // namespace qb::content
