#include "stages/ThirdStageSummoner.h"

#include <array>

#include "platform/Random.h"

namespace qb {
namespace {

using K = Formation::Kind;

// Its first template is the one that drifts (passes and pairs flip it); its wall is template 3.
constexpr std::array<Formation, 10> kFormations{{
    {0, K::Steps, 2, 3, [](int, int i, Random&) { return Vec2(500, 250.0f + 100 * i); }},
    {0, K::Pairs, 3, 2, [](int n, int i, Random&) { return Vec2(i == 0 ? -100 : 100, 200.0f * n); }},
    {0, K::Steps, 2, 3, [](int, int i, Random&) { return Vec2(-500, 250.0f + 100 * i); }, true},
    {1, K::Chain, 2, 3, [](int n, int i, Random&) { return Vec2(150.0f + 150 * i, 500.0f + 100 * n); }},
    {1, K::Singles, 1, 6, [](int, int, Random& r) { return Vec2(r.real(-550, 550), 500); }, false, 0.1},
    {1, K::Chain, 2, 3, [](int n, int i, Random&) { return Vec2(-150.0f - 150 * i, 500.0f + 100 * n); }},
    {2, K::Steps, 2, 3, [](int, int i, Random& r) { return Vec2(300.0f + r.real(-200, 200), 200.0f - 50 * i); }},
    // The first pass stands at x = -300; the second is pushed by its own draw.
    {2, K::Steps, 2, 3, [](int n, int i, Random& r) { return Vec2(-300.0f - r.real(-200, 200) * n, 200.0f - 50 * i); }},
    {2, K::Singles, 1, 6, [](int, int, Random& r) { return Vec2(r.real(-500, 500), 200); }, false, 0.2},
    {3, K::Rows, 2, 3, [](int n, int i, Random&) { return Vec2(150.0f + 150 * i, 400.0f + 100 * n); }},
}};

// It opens at count 10: the wall at once, one formation, then the boss.
constexpr StageScript kScript{2, 4.0f, 10, 3, kFormations};

}  // namespace

ThirdStageSummoner::ThirdStageSummoner() : StageSummoner(kScript) {}

}  // namespace qb
