#pragma once
#include <span>

#include "platform/Math.h"

namespace qb {

class Random;

// One formation of a stage: which monster template, how its circles and monsters follow each
// other, and where each monster stands.
struct Formation {
    // rows:    per row, all circles; 0.1 s; all monsters; 0.3 s
    // chain:   per row, per monster: circle; 0.1 s; monster; after the row's last 0.3 s
    // steps:   per monster: circle; 0.1 s; monster; 0.2 s; after each pass's last 0.2 s more
    // pairs:   per pair, a circle at the left; 0.1 s; the left monster flipped, the right one; 0.3 s
    // singles: per monster: circle; 0.1 s; monster; `pause` s
    enum class Kind { Rows, Chain, Steps, Pairs, Singles };

    int monster;                          // index into MonsterObject
    Kind kind;
    int groups;                           // rows, passes or pairs
    int perGroup;                         // monsters in each
    Vec2 (*at)(int n, int i, Random& r);  // position of monster i of group n; random draws here
    bool flip = false;                    // every monster's MoveOnly.MoveSpeedX negated
    double pause = 0;                     // singles only
};

// What tells one stage's script from another's; everything else is the shared frame.
struct StageScript {
    int stage;                  // stage index for the stage figures
    float summonTime;           // starting summon_time (s)
    int startCount;             // summon_count_now at StartSummon
    int wallMonster;            // template of the wall
    std::span<const Formation> formations;   // the wave loop draws from all of them
};

}  // namespace qb
