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

// What forEachComponent visits of the given classes on objects with one of the tags, in its order.
std::vector<Component*> walkedTagged(World& w, std::span<const std::string_view> classes,
                                     std::span<const std::string_view> tags) {
    std::vector<Component*> out;
    for (Component* c : walked(w, classes))
        if (std::find(tags.begin(), tags.end(), c->object().tag()) != tags.end()) out.push_back(c);
    return out;
}

TEST(ClassLists, ByTagKeepTheWalkOrderAsTagsChange) {
    World w;
    constexpr std::array<std::string_view, 1> kBoxes{"Trigger"};
    constexpr std::array<std::string_view, 2> kTags{"Monster", "Boss"};
    std::vector<Object*> made;
    for (int i = 0; i < 6; ++i) {
        Object& o = w.create("Box" + std::to_string(i));
        if (i == 2) o.setTag("Monster");   // tagged before its box
        o.add<Trigger>();
        o.add<Hooks>();
        made.push_back(&o);
    }
    made[4]->setTag("Boss");   // tagged after its box
    const std::vector<Component*>& list = w.componentsOf(kBoxes, kTags);
    EXPECT_EQ(list, walkedTagged(w, kBoxes, kTags)) << "the first ask finds what is there";
    ASSERT_EQ(list.size(), 2u);

    made[0]->setTag("Monster");   // a box older than those listed comes first
    made[3]->setTag("Boss");
    made[4]->setTag("Player");   // leaves the list
    made[2]->setTag("Boss");     // from one listed tag to another: stays in its place
    made[5]->add<Trigger>();     // a second box on an untagged object: not listed
    Object& late = w.create("Late");
    late.setTag("Monster");
    late.add<Trigger>();
    EXPECT_EQ(list, walkedTagged(w, kBoxes, kTags));
    EXPECT_EQ(list.size(), 4u);
    made[0]->destroy();
    runFrames(w, 1);
    EXPECT_EQ(list, walkedTagged(w, kBoxes, kTags)) << "the dead are gone at the end of the frame";
    EXPECT_EQ(w.componentsOf(kBoxes), walked(w, kBoxes)) << "the list of every tag is apart";
    EXPECT_EQ(&w.componentsOf(kBoxes, kTags), &list) << "asked again, the same list";
}

}  // namespace
}  // namespace qb::testing
