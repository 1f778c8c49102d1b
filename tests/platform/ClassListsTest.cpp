#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Hooks.h"

namespace qb::testing {
namespace {

// What forEachComponent visits of the given classes, in its order.
std::vector<Component*> walked(World& w, std::span<const std::string_view> classes) {
    std::vector<Component*> out;
    w.forEachComponent([&](Component& c) {
        if (std::find(classes.begin(), classes.end(), c.className()) != classes.end()) out.push_back(&c);
    });
    return out;
}

std::vector<Component*> living(const std::vector<Component*>& list) {
    std::vector<Component*> out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out), [](Component* c) { return c->alive(); });
    return out;
}

TEST(ClassLists, KeepTheWalkOrderAsComponentsComeAndGo) {
    World w;
    constexpr std::array<std::string_view, 2> kBoxesAndBodies{"Trigger", "Body"};
    Object& early = w.create("Early");
    early.add<Body>();
    early.add<Hooks>();
    early.add<Trigger>();
    const std::vector<Component*>& list = w.componentsOf(kBoxesAndBodies);
    EXPECT_EQ(list, walked(w, kBoxesAndBodies)) << "the first ask finds what is there";

    std::vector<Object*> made;
    for (int i = 0; i < 6; ++i) {
        Object& o = w.create("Late" + std::to_string(i));
        if (i % 2) o.add<Trigger>();
        o.add<Hooks>();
        o.add<Body>();
        made.push_back(&o);
    }
    made[1]->destroy();
    early.destroy();
    EXPECT_EQ(living(list), walked(w, kBoxesAndBodies)) << "a death shows at once through alive()";
    runFrames(w, 1);
    EXPECT_EQ(list, walked(w, kBoxesAndBodies)) << "the dead are gone at the end of the frame";
    EXPECT_EQ(list.size(), 7u);   // five bodies and two boxes of the objects left
    EXPECT_EQ(&w.componentsOf(kBoxesAndBodies), &list) << "asked again, the same list";
    constexpr std::array<std::string_view, 1> kHooks{"Hooks"};
    EXPECT_EQ(w.componentsOf(kHooks), walked(w, kHooks));
}

}  // namespace
}  // namespace qb::testing
