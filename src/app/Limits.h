#pragma once
#include "app/CheckedNumber.h"
#include "platform/World.h"

namespace qb::app {

// How far a script or an option may push the simulation; --help states the same figures.
inline constexpr Range kSeconds{0, 86400};                 // run, until's timeout, --seconds: a simulated day
inline constexpr Range kFrames{0, 5184000, true};          // frames: a day's frames at 60 per second
inline constexpr double kMaxClockShiftDays = 36500;        // clock: a hundred years either way,
inline constexpr int kFirstClockYear = 1970, kLastClockYear = 9999;   // and within four-digit years
// A pointer may stray off the canvas, but by no more than half a canvas past each edge.
inline constexpr Range kPointerX{-kCanvasWidth, kCanvasWidth};
inline constexpr Range kPointerY{-kCanvasHeight, kCanvasHeight};
inline constexpr Range kSliderValue{-1e6, 1e6};
inline constexpr Range kTimeScale{0, 100};           // set Time.timeScale

}  // namespace qb::app
