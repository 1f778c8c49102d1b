/*
 * Checks that the home screen's hero portraits follow the worn costumes. A fixture sets up the
 * progress and loads the scene, and the test then presses the costume window's buttons and
 * compares four cards with the expected sprites after each change.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "support/Game.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

struct Cards {
    TestWorld t;
    Cards() {
        content::registerContent(t.world);
        // Four levels a hero, hero 0 first; zero means not owned. Hero 1 thus owns costumes 0 and
        // 2 but not 1. Progress is set before the scene loads, so that the first frame already has
        // it to show.
        game().progress.costumeLevels = {1, 2, 0, 0, 1, 0, 4, 0};
        game().progress.costume = {0, 2};
        t.world.loadSceneNow("Home");
        t.frame();
    }
    // The progress is shared by all tests in the process, so it is reset even when an assertion
    // ends the test early.
    ~Cards() { SharedFields::instance().resetAll(); }
    Sprite portrait(int hero, int costume) {
        return t.world.sprites().find("portrait" + std::to_string(hero) + "_c" + std::to_string(costume));
    }
    const Picture* shown(const std::string& name) const {
        Object* o = t.world.find(name);
        // A name that is not found gives null, which the caller's assertion reports with the
        // card's name.
        return o ? o->get<Picture>() : nullptr;
    }
};

// The heroes' cards in the costume window and beside the upgrades wear the costume each hero
// wears, from the first frame and after a change, at the card's own size.
TEST(CostumeCards, ShowTheWornCostume) {
    Cards c;
    struct Card {
        const char* name;
        int hero;
        float size;
    };
    const Card cards[] = {{"Costume[0].Portrait", 0, 300}, {"Costume[1].Portrait", 1, 300},
                          {"Status.Portrait(0)", 0, 100}, {"Status.Portrait(1)", 1, 100}};
    auto expectWorn = [&](int worn0, int worn1, const char* when) {
        for (const Card& card : cards) {
            const Picture* p = c.shown(card.name);
            ASSERT_NE(p, nullptr) << card.name;
            EXPECT_EQ(p->sprite, c.portrait(card.hero, card.hero == 0 ? worn0 : worn1)) << card.name << " " << when;
            EXPECT_EQ(p->size, Vec2(card.size, card.size)) << card.name << " " << when;
        }
    };
    expectWorn(0, 2, "on the first frame");
    c.t.world.findButton("Costume[0].PushSetChara(1)")->onClick();
    // The cards are compared after a frame has run, not straight after the press.
    c.t.frame();
    expectWorn(1, 2, "after hero 0 put on costume 1");
    c.t.world.findButton("Costume[1].PushSetChara(1)")->onClick();   // not owned: nothing changes
    c.t.world.findButton("Costume[1].PushSetChara(0)")->onClick();
    c.t.frame();
    expectWorn(1, 0, "after hero 1 went back to costume 0");
}

}  // namespace
}  // namespace qb::testing
