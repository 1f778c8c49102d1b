#include <gtest/gtest.h>

#include <vector>

#include "Hooks.h"
#include "platform/Signal.h"

namespace qb::testing {
namespace {

Sequence awaitThenWait(const Gate& gate, World& w, std::vector<double>& log) {
    co_await gate;
    log.push_back(w.time());   // at once, inside open()
    co_await wait(1);
    log.push_back(w.time());
}

// A gate resumes its waiting sequences inside open(), on a clock restarted from then; opening it
// with nobody waiting does nothing, and a sequence parked there ends with its owner.
TEST(Gate, ResumesWaitersAtOnceOnAFreshClock) {
    World w;
    Gate gate;
    std::vector<double> log;
    auto& h = w.create("Runner").add<Hooks>();
    h.onStart = [&](Hooks& self) { self.startSequence("Wait", awaitThenWait(gate, w, log)); };
    runFrames(w, 10);
    EXPECT_TRUE(log.empty()) << "a gate is not a clock";
    const double openedAt = w.time();
    gate.open();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_DOUBLE_EQ(log[0], openedAt);
    gate.open();   // nobody waits any more
    EXPECT_EQ(log.size(), 1u);
    runFrames(w, 31);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NEAR(log[1] - openedAt, 1, 1.0 / 30 + 1e-9);

    std::vector<double> parked;
    auto& other = w.create("Other").add<Hooks>();
    other.startSequence("Wait", awaitThenWait(gate, w, parked));
    other.object().destroy();
    runFrames(w, 1);
    gate.open();
    EXPECT_TRUE(parked.empty());
    EXPECT_EQ(w.sequenceCount(), 0u);
}

struct Listener : Component {
    QB_COMPONENT(Listener)
    std::vector<int> heard;
    void hear(int n) { heard.push_back(n); }
};

// A subscription lasts while its subscriber's object lives; subscribing again keeps one slot.
TEST(Signal, CallsLiveSubscribersOnceAndForgetsTheDead) {
    World w;
    Signal<int> said;
    auto& a = w.create("a").add<Listener>();
    auto& b = w.create("b").add<Listener>();
    said.connect(a, &Listener::hear);
    said.connect(a, &Listener::hear);
    said.connect(b, &Listener::hear);
    said.emit(1);
    b.object().destroy();
    said.emit(2);
    runFrames(w, 1);   // b's storage is recycled: its slot must not call whatever comes next
    auto& c = w.create("c").add<Listener>();
    said.emit(3);
    EXPECT_EQ(a.heard, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(c.heard.empty());
    for (int i = 0; i < 7; ++i) said.connect(w.create("more").add<Listener>(), &Listener::hear);
    said.emit(4);   // the dead subscriber's slot was reused: eight live ones fit
    EXPECT_EQ(a.heard.back(), 4);
}

}  // namespace
}  // namespace qb::testing
