#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "Hooks.h"
#include "platform/Recycler.h"

namespace qb::testing {
namespace {

// The slot indices a fixed run of births and deaths hands out, with the live count after each frame.
std::vector<uint32_t> slotsHandedOut(World& w) {
    std::vector<uint32_t> indices;
    std::vector<Object*> alive;
    for (int frame = 0; frame < 6; ++frame) {
        for (int i = 0; i < 5; ++i) {
            Object& o = w.create(i % 2 ? "Bullet" : "AMonsterWithALongName", nullptr);
            o.setTag("Monster");
            indices.push_back(o.id().index);
            alive.push_back(&o);
        }
        // Every third one dies, oldest first, so freed slots are taken again out of order.
        for (size_t i = 0; i < alive.size(); i += 3) alive[i]->destroy();
        std::erase_if(alive, [](Object* o) { return !o->alive(); });
        runFrames(w, 1);
        indices.push_back(uint32_t(w.liveObjectCount()));
    }
    return indices;
}

TEST(ReservedStorage, ObjectsMadeAheadHandOutTheSameSlotsAndStayOutOfSight) {
    World plain;
    const std::vector<uint32_t> expected = slotsHandedOut(plain);

    World ahead;
    ahead.reserveObjects(64);
    EXPECT_EQ(ahead.liveObjectCount(), 0u);
    EXPECT_TRUE(ahead.roots().empty());
    EXPECT_EQ(ahead.find(""), nullptr) << "an object made ahead is no live object";
    EXPECT_EQ(ahead.countTagged("Untagged"), 0u);
    EXPECT_EQ(slotsHandedOut(ahead), expected);
    EXPECT_EQ(ahead.countTagged("Monster"), plain.countTagged("Monster"));

    // Past the reserve the world still grows.
    World small;
    small.reserveObjects(2);
    EXPECT_EQ(slotsHandedOut(small), expected);
}

TEST(ReservedStorage, RecycledBlocksAreDistinctAndComeBackForTheirOwnSize) {
    struct Case {
        size_t size, count;
    };
    for (const Case c : {Case{24, 600}, Case{200, 100}, Case{2000, 40}}) {
        SCOPED_TRACE(c.size);
        recycledReserve(c.size, c.count);
        std::vector<unsigned char*> blocks;
        for (size_t i = 0; i < c.count; ++i) {
            auto* p = static_cast<unsigned char*>(recycledAlloc(c.size));
            std::fill(p, p + c.size, static_cast<unsigned char>(i));
            blocks.push_back(p);
        }
        for (size_t i = 0; i < c.count; ++i)   // no block overlaps the next one written
            ASSERT_EQ(blocks[i][c.size - 1], static_cast<unsigned char>(i)) << i;
        EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), c.count);
        unsigned char* last = blocks.back();
        recycledFree(last, c.size);
        EXPECT_EQ(recycledAlloc(c.size), last) << "a freed block is the next one handed out";
        for (unsigned char* p : blocks) recycledFree(p, c.size);
    }
}

}  // namespace
}  // namespace qb::testing
