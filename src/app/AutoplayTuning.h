#pragma once
#include "platform/Math.h"

// The battle bot's figures, shared by its sighting of the field and its weighing of places.
namespace qb::app::battle_bot {

constexpr float kLimitX = 550;       // how far a drag can take a hero
constexpr float kHorizon = 0.8f;     // seconds of flight looked ahead
// A time looked at weighs 1.5 - time / kHorizon: nothing this far ahead, less than nothing past it.
constexpr float kWeightless = 1.5f * kHorizon;
constexpr float kLook = 0.1f;        // time step of the look-ahead
constexpr float kStep = 25;          // spacing of the candidate positions
constexpr float kMaxMove = 1400;     // units per second the bot's finger moves at most
constexpr float kSafeDanger = 0.35f; // below this a position counts as safe
constexpr float kMargin = 45;        // room kept between a hero and a threat
constexpr float kNear = 75;          // places this near the hero are weighed every frame
constexpr float kWalkStep = 50;      // the points of a walk are weighed this far apart, and at its end
// The points of the longest walk, from one end of the drag's reach to the other (whole units).
constexpr int kWayPoints = int((2 * kLimitX + kWalkStep - 1) / kWalkStep);

}  // namespace qb::app::battle_bot
