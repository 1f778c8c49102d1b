#pragma once
#include "app/CheckedNumber.h"
#include "platform/Clock.h"
#include "platform/World.h"

namespace qb::app {

// How far a script or an option may push the simulation; --help states the same figures.
inline constexpr Range kSeconds{0, 86400};                 // run, until's timeout, --seconds: a simulated day
inline constexpr Range kFrames{0, 5184000, true};          // frames: a day's frames at 60 per second
inline constexpr double kMaxClockShiftDays = 36500;        // clock: a hundred years either way
// --clock and clock shifts keep the wall clock where dates print and read back with four-digit years.
inline constexpr DateTime kEarliestClock{0};                 // 1970-01-01T00:00:00Z
inline constexpr DateTime kLatestClock{253402300799000};     // 9999-12-31T23:59:59Z
// A pointer may stray off the canvas, but by no more than half a canvas past each edge.
inline constexpr Range kPointerX{-kCanvasWidth, kCanvasWidth};
inline constexpr Range kPointerY{-kCanvasHeight, kCanvasHeight};
inline constexpr Range kSliderValue{-1e6, 1e6};
inline constexpr Range kTimeScale{0, 100};           // set Time.timeScale

}  // namespace qb::app
