#pragma once
#include <array>
#include <optional>
#include <vector>

namespace qb {

// One boss attack as data: an optional move to a side, a run of shots, and the way back.
struct BossAttack {
    // Fan, Aimed, Volley: one shot (or volley) per step.
    // Rain: `perShot` bullets straight down at once, each from its own point beside the boss.
    // Summon: the boss sways, then places a monster (no velocity) where the summon says.
    enum class Shot { Fan, Aimed, Volley, Rain, Summon, Own };   // Own: the boss's ownAttack()
    Shot shot = Shot::Fan;
    int bullet = 0;              // BossBullet index
    int count = 0;               // shots, volleys, rains or summons
    double interval = 0.2;       // seconds after each
    float length = 1000;         // fan: (0, length) turned by the angle
    float angleLo = 0, angleHi = 0;   // fan: the angle, a random real in [lo, hi]
    // Fan: when set, no draw: sweeps of ten from angleLo by this step, turning back after each ten.
    std::optional<float> sweepStep{};
    std::vector<float> offsets{};   // volley: one bullet per offset, in this order
    bool twice = false;          // volley: a burst of two volleys 0.1 s apart, HP tested before each burst
    int perShot = 1;             // rain: bullets at once
    float rotationBase = 270;
    // Before the shots: tween x to sideX over sideTime, then wait sideWait.
    std::optional<float> sideX{};
    // Or tween the position to a random point of {xLo, xHi, yLo, yHi}; back to (0, 500) after.
    std::optional<std::array<float, 4>> sideBox{};
    double sideTime = 1, sideWait = 1.2;
    // With the first shot: a tween of x to sweepX over sweepTime, linear unless told.
    std::optional<float> sweepX{};
    double sweepTime = 2;
    bool sweepLinear = true;
    // After the shots of a side attack: back to x = 0.
    double returnTime = 1;

    // Summon i: sway over (interval - i * intervalStep) s each way, then the monster at
    // (random [-500, 500], random [yLo, yHi] + i * yStep); no draw for y when yLo = yHi.
    double intervalStep = 0;
    float summonYLo = 0, summonYHi = 0, summonYStep = 0;
    bool summonMoves = false;    // the summon's MoveOnly switched on
};

// A boss as data: how it picks its next attack, how long it waits after each, its five attacks.
struct BossPattern {
    enum class Choice {
        Random,             // 0 to 4, all equally likely
        OpenerEveryFifth,   // 0 on every fifth attack from the first, otherwise 1 to 4
    };
    Choice choice = Choice::Random;
    std::array<float, 5> WaitTime{4.0f, 4.2f, 5.0f, 5.0f, 5.0f};
    std::array<BossAttack, 5> attacks;
};

}  // namespace qb
