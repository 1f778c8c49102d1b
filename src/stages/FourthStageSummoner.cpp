/*
 * Describes stage index 3 as data for StageSummoner, which picks one of the twelve formations per
 * wave. Each makes eight monsters, either as two groups of four or as one line of eight singles.
 * The positions of the singles are drawn at random, so those waves differ from run to run.
 */
#include "stages/FourthStageSummoner.h"

#include <array>

#include "platform/Random.h"

namespace qb {
namespace {

using K = Formation::Kind;

// Ignores the group and the index; they are there to fit the signature of Formation::at.
Vec2 anywhereHigh(int, int, Random& r) {
    // Drawing y first would give other positions from the same random sequence.
    const float x = r.real(-550, 550);   // x is drawn first
    return {x, r.real(200, 450)};
}

// Rows and chains of four, singles of eight, and two formations of its own (10 and 11).
constexpr std::array<Formation, 12> kFormations{{
    {0, K::Rows, 2, 4, [](int n, int i, Random&) { return Vec2(-100.0f + 150 * i, 400.0f + 100 * n); }},
    {0, K::Rows, 2, 4, [](int n, int i, Random&) { return Vec2(-300.0f + 150 * i, 400.0f + 100 * n); }},
    {0, K::Rows, 2, 4, [](int n, int i, Random&) { return Vec2(100.0f - 150 * i, 400.0f + 100 * n); }},
    {1, K::Rows, 2, 4, [](int n, int i, Random&) { return Vec2(-250.0f + 150 * i, 400.0f + 100 * n); }},
    {1, K::Singles, 1, 8, [](int, int, Random& r) { return Vec2(r.real(-550, 550), 500); }, false, 0.1},
    {1, K::Rows, 2, 4, [](int n, int i, Random&) { return Vec2(250.0f - 150 * i, 400.0f + 100 * n); }},
    {2, K::Steps, 2, 4, [](int, int i, Random& r) { return Vec2(300.0f + r.real(-200, 200), 200.0f - 50 * i); }},
    {2, K::Steps, 2, 4, [](int, int i, Random& r) { return Vec2(r.real(-200, 200) - 300, 200.0f - 50 * i); }},
    {2, K::Singles, 1, 8, [](int, int, Random& r) { return Vec2(r.real(-500, 500), 200); }, false, 0.2},
    {3, K::Chain, 2, 4, [](int n, int i, Random&) { return Vec2(130.0f * i, 200.0f + 100 * n); }},
    {3, K::Singles, 1, 8, anywhereHigh, false, 0.1},
    {3, K::Chain, 2, 4, [](int n, int i, Random&) { return Vec2(-130.0f * i, 200.0f + 100 * n); }},
}};

// Starts with 3.5 s between waves. The span refers to kFormations without copying it, so the table
// must outlive the script.
constexpr StageScript kScript{3, 3.5f, 0, 0, kFormations};

}  // namespace

FourthStageSummoner::FourthStageSummoner() : StageSummoner(kScript) {}

}  // namespace qb
