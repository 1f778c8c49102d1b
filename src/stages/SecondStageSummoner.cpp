#include "stages/SecondStageSummoner.h"

#include <array>

#include "platform/Random.h"

namespace qb {
namespace {

using K = Formation::Kind;

// Rows 200 apart, random lines of singles, and a last pass that strays sideways.
constexpr std::array<Formation, 10> kFormations{{
    {0, K::Rows, 2, 3, [](int n, int i, Random&) { return Vec2(200.0f * i, 400.0f + 100 * n); }},
    {0, K::Rows, 2, 3, [](int n, int i, Random&) { return Vec2(-200.0f + 200 * i, 400.0f + 100 * n); }},
    {0, K::Rows, 2, 3, [](int n, int i, Random&) { return Vec2(-200.0f * i, 400.0f + 100 * n); }},
    {1, K::Singles, 1, 6, [](int, int, Random& r) { return Vec2(r.real(-500, 500), 500); }, false, 0.2},
    {1, K::Singles, 1, 6, [](int, int k, Random& r) { return Vec2(400.0f - 150 * k + r.real(-100, 100), 500); },
     false, 0.2},
    {1, K::Singles, 1, 6, [](int, int k, Random& r) { return Vec2(150.0f * k - 400 + r.real(-100, 100), 500); },
     false, 0.2},
    {2, K::Steps, 2, 3, [](int, int i, Random&) { return Vec2(500, 250.0f + 100 * i); }},
    {2, K::Pairs, 3, 2, [](int n, int i, Random&) { return Vec2(i == 0 ? -100 : 100, 200.0f * n); }},
    {2, K::Steps, 2, 3, [](int, int i, Random&) { return Vec2(-500, 250.0f + 100 * i); }, true},
    // The first pass stands at x = 300; the second is pushed by its own draw.
    {3, K::Steps, 2, 3, [](int n, int i, Random& r) { return Vec2(300.0f - r.real(-200, 200) * n, 200.0f - 50 * i); }},
}};

constexpr StageScript kScript{1, 4.5f, 0, 0, kFormations};

}  // namespace

SecondStageSummoner::SecondStageSummoner() : StageSummoner(kScript) {}

}  // namespace qb
