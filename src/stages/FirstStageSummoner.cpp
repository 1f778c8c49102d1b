/*
 * Describes stage index 0 as data for StageSummoner, which picks one of the ten formations per
 * wave. Each makes six monsters, and its lambda turns group n and monster i into a position. The
 * first one, for example, puts row 0 at x 150, 300 and 450 with y 400, and row 1 at y 500.
 */
#include "stages/FirstStageSummoner.h"

#include <array>

#include "platform/Random.h"

namespace qb {
namespace {

using K = Formation::Kind;

// Rows and chains: two rows, 100 apart, three monsters 150 apart.
constexpr std::array<Formation, 10> kFormations{{
    {0, K::Rows, 2, 3, [](int n, int i, Random&) { return Vec2(150.0f + 150 * i, 400.0f + 100 * n); }},
    {0, K::Rows, 2, 3, [](int n, int i, Random&) { return Vec2(-150.0f + 150 * i, 400.0f + 100 * n); }},
    {0, K::Rows, 2, 3, [](int n, int i, Random&) { return Vec2(-150.0f - 150 * i, 400.0f + 100 * n); }},
    {1, K::Chain, 2, 3, [](int n, int i, Random&) { return Vec2(150.0f + 150 * i, 500.0f + 100 * n); }},
    {1, K::Chain, 2, 3, [](int n, int i, Random&) { return Vec2(-150.0f + 150 * i, 500.0f + 100 * n); }},
    {1, K::Chain, 2, 3, [](int n, int i, Random&) { return Vec2(-150.0f - 150 * i, 500.0f + 100 * n); }},
    {2, K::Steps, 2, 3, [](int, int i, Random&) { return Vec2(500, 250.0f + 100 * i); }},
    {2, K::Pairs, 3, 2, [](int n, int i, Random&) { return Vec2(i == 0 ? -100 : 100, 200.0f * n); }},
    {2, K::Steps, 2, 3, [](int, int i, Random&) { return Vec2(-500, 250.0f + 100 * i); }, true},
    {3, K::Steps, 2, 3, [](int, int i, Random& r) { return Vec2(-150.0f * i - r.real(0, 100), 450); }},
}};

// Starts with 5 s between waves, a count of 0 and monster template 0 for the wall. The span only
// points at kFormations, so that table needs static storage.
constexpr StageScript kScript{0, 5.0f, 0, 0, kFormations};

}  // namespace

FirstStageSummoner::FirstStageSummoner() : StageSummoner(kScript) {}

}  // namespace qb
