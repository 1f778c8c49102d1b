#pragma once
#include <array>
#include <optional>
#include <vector>

namespace qb {

// One boss attack as data: an optional move to a side, a run of shots, and the way back.
struct BossAttack {
    enum class Shot { Fan, Aimed, Volley };
    Shot shot = Shot::Fan;
    int bullet = 0;              // BossBullet index
    int count = 0;               // shots, or volleys
    double interval = 0.2;       // seconds after each
    float length = 1000;         // fan: (0, length) turned by the angle
    float angleLo = 0, angleHi = 0;   // fan: the angle, a random real in [lo, hi]
    std::vector<float> offsets{};   // volley: one bullet per offset, in this order
    float rotationBase = 270;
    // Before the shots: tween x to sideX over sideTime, then wait sideWait.
    std::optional<float> sideX{};
    double sideTime = 1, sideWait = 1.2;
    // With the first shot: a linear tween of x to sweepX over sweepTime.
    std::optional<float> sweepX{};
    double sweepTime = 2;
    // After the shots of a side attack: back to x = 0.
    double returnTime = 1;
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
