#pragma once

namespace qb {

// The battle's state; its numbers are what scripts and dumps see.
enum class GameState { Wait = 0, Play = 1, Pause = 2, Clear = 3 };

// This run: the counters the result window banks, the cycle reached and the stage played.
struct RunState {
    int coins = 0;
    int score = 0;
    int gems = 0;
    int kills = 0;
    int phase = 0;        // cycle number, 1 once a run starts
    int stage = 1;        // stage index 0-3 chosen at home
    GameState state = GameState::Wait;
};

}  // namespace qb
