/*
 * Checks what lies over what on the battle screen and how the result window is laid out. Draw
 * order is read by walking the object tree from the world's roots into a flat list, where a later
 * entry draws over an earlier one. Layout is read by turning objects into world-space boxes and
 * comparing their edges. Both tests first play a simulated battle to the state they need.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BattleWorld.h"
#include "flow/ResultWindow.h"
#include "heroes/HeroAnimation.h"
#include "heroes/HeroLevels.h"

namespace qb::testing {
namespace {

// Which layer a drawable belongs to, in the order the world draws them (tree order).
enum class Layer { Field, Hud, Windows, Other };

struct Drawn {
    Layer layer;
    std::string name;
};

void collect(const Object& o, Layer layer, std::vector<Drawn>& out) {
    // Returning before the children are visited drops the whole subtree, so a window hidden by a
    // scale of 0 does not count as drawn, whatever scale its own children have.
    if (!o.alive() || o.scale.x == 0 || o.scale.y == 0) return;
    for (Component* c : o.components())
        if (dynamic_cast<Drawable*>(c)) out.push_back({layer, o.name()});
    for (Object* ch : o.children()) collect(*ch, layer, out);
}

std::vector<Drawn> drawOrder(World& w) {
    std::vector<Drawn> out;
    for (Object* root : w.roots()) {
        const std::string& n = root->name();
        Layer layer = n == "GameManager.BattleCanvas" ? Layer::Field
                      : n == "GameManager.UICanvas"   ? Layer::Hud
                      : n == "GameManager.PauseCanvas" ? Layer::Windows
                                                       : Layer::Other;
        collect(*root, layer, out);
    }
    return out;
}

// Strong heroes fight for half a minute: monsters, bullets, drops and pop-ups are all on the
// field when the picture is looked at, and all of them lie under every piece of the HUD.
TEST(Screens, TheFieldDrawsUnderTheWholeHudAndTheWindowsOverIt) {
    BattleWorld b;
    game().progress.frontAttack = {40, 40};
    game().progress.backAttack = {40, 40};
    ASSERT_TRUE(b.runToPlay());
    bool busy = false;
    for (int second = 0; second < 40 && !busy; ++second) {
        b.t.run(1);
        busy = b.w.countTagged("Monster") > 0 && !game().battle.coinDrops.empty();
    }
    ASSERT_TRUE(busy) << "monsters and drops on the field";
    b.gm().PushPause();
    b.t.frame();

    const std::vector<Drawn> order = drawOrder(b.w);
    // firstHud and firstWindow start one past the end and stay there if their layer drew nothing.
    // The two ASSERT_LT checks then end the test, where a comparison such as lastField < firstHud
    // could pass on an empty HUD. An empty field leaves lastField at 0 and is caught by the
    // monster count instead.
    size_t lastField = 0, firstHud = order.size(), lastHud = 0, firstWindow = order.size();
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i].layer == Layer::Field) lastField = i;
        if (order[i].layer == Layer::Hud) firstHud = std::min(firstHud, i), lastHud = i;
        if (order[i].layer == Layer::Windows) firstWindow = std::min(firstWindow, i);
    }
    ASSERT_LT(firstHud, order.size());
    ASSERT_LT(firstWindow, order.size());
    EXPECT_LT(lastField, firstHud) << order[lastField].name << " draws over " << order[firstHud].name;
    EXPECT_LT(lastHud, firstWindow) << order[lastHud].name << " draws over the open window";
    size_t monsters = 0;
    for (const Drawn& d : order) monsters += d.layer == Layer::Field && (d.name == "Monster" || d.name == "Boss");
    EXPECT_GT(monsters, 0u) << "the monsters are drawn with the field";
    bool pauseButtonDimmed = false;
    for (size_t i = 0; i < firstWindow; ++i) pauseButtonDimmed |= order[i].name == "GameManager.PushPause";
    EXPECT_TRUE(pauseButtonDimmed) << "the pause button lies under the dimmed layer";
}

struct Box {
    float left, right, bottom, top;
    bool inside(const Box& o) const {
        return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap, while inside()
    // accepts shared edges.
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// The size is scaled about the centre, with y growing upwards: 200 by 100 at scale 0.5 around the
// origin gives left -50, right 50, bottom -25, top 25.
Box boxOf(const Object& o, Vec2 size) {
    Vec2 c = o.worldPosition(), s = o.worldScale();
    float hw = size.x * s.x / 2, hh = size.y * s.y / 2;
    return {c.x - hw, c.x + hw, c.y - hh, c.y + hh};
}
Box buttonBox(World& w, const char* name) {
    Button* b = w.findButton(name);
    EXPECT_NE(b, nullptr) << name;
    // EXPECT_NE records the failure but lets the function go on, so a missing button yields a zero
    // box instead of a null dereference.
    return b ? boxOf(b->object(), b->size) : Box{};
}
Box pictureBox(World& w, const char* name) {
    Object* o = w.find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? boxOf(*o, o->get<Picture>()->size) : Box{};
}

void strikeFront(BattleWorld& b) {
    // The front hero is looked up on each call, so a second strike hits whoever is in front by
    // then.
    Object* hero = b.w.find(game().heroes.front == 0 ? "Player" : "Player1");
    ASSERT_NE(hero, nullptr);
    hero->get<HeroAnimation>()->DirectAttack();
}

// `playsBefore`: the finished runs counted before this one, set once the run is under way (a count
// of 0 at the start would open the first run's tutorial).
void endRunAndShowWindow(BattleWorld& b, int playsBefore = 1) {
    ASSERT_TRUE(b.runToPlay());
    game().progress.runsPlayed = playsBefore;
    strikeFront(b);
    ASSERT_TRUE(b.runUntil([] { return !game().heroes.bothStanding; }, 5));
    strikeFront(b);
    // Boxes are multiplied by world scale, so the window must have reached scale 1 before anything
    // in it is measured.
    ASSERT_TRUE(b.runUntil([&] { return b.gm().ResaultWindowPrefab->scale.x == 1; }, 8));
}

// The window's frame holds its figures and buttons either way; the offer hangs under the frame
// and overlaps none of it; once taken, the "Taken" button hides the old caption whole.
TEST(Screens, TheResultWindowIsLaidOutWithAndWithoutTheBonus) {
    for (int playsBefore : {0, 1}) {
        SCOPED_TRACE(playsBefore ? "with the bonus" : "without the bonus");
        BattleWorld b;
        endRunAndShowWindow(b, playsBefore);
        World& w = b.w;
        const Box frame = pictureBox(w, "ResaultWindow.Frame");
        for (const char* button : {"ResaultWindow.PushRetry", "ResaultWindow.PushBackHome", "ResaultWindow.ShowRanking"})
            EXPECT_TRUE(buttonBox(w, button).inside(frame)) << button;
        ResultWindow& result = *w.instance<ResultWindow>();
        EXPECT_EQ(result.RewordObj->scale.x != 0, playsBefore == 1);
        if (playsBefore == 0) continue;
        const Box offer = pictureBox(w, "ResaultWindow.RewordObj");
        EXPECT_FALSE(offer.overlaps(frame));
        // The gap would also be under 60, even negative, if the offer reached up into the frame,
        // so this needs the overlap check before it.
        EXPECT_LT(frame.bottom - offer.top, 60) << "the offer hangs right under the frame";

        b.click("ResaultWindow.OpenRewordWindow");
        b.click("ResaultWindow.GetRewordButton");
        b.t.run(0.1);
        Object* cover = w.find("ResaultWindow.GetButtonMask");
        ASSERT_TRUE(cover && cover->scale.x == 1);
        const Picture* face = cover->get<Picture>();
        ASSERT_NE(face, nullptr) << "the cover is a whole button, not a see-through panel";
        EXPECT_EQ(face->tint.a, 255);
        EXPECT_TRUE(buttonBox(w, "ResaultWindow.OpenRewordWindow").inside(boxOf(*cover, face->size)));
    }
}

}  // namespace
}  // namespace qb::testing
