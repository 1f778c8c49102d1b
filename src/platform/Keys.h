#pragma once
#include <optional>
#include <string_view>

#include "platform/Input.h"

namespace qb {

// The keyboard's keys for the game's actions, by the key names SDL gives ("Escape", "Return")
// plus the everyday "Esc" and "Enter"; case does not matter. The window and the driver both
// read this table, and the help texts print it.
std::optional<Action> actionForKey(std::string_view keyName);

// One line per action: "Esc or P  pause and resume", for --help and the pause window.
struct KeyHelp {
    const char* keys;
    const char* english;
    const char* japanese;
};
constexpr KeyHelp kKeyHelp[] = {
    {"Esc / P", "pause, resume", "ポーズ・再開"},
    {"← → / A D", "move the heroes", "キャラ移動"},
    {"Space", "swap the heroes", "キャラ交代"},
    {"Enter", "the main button", "決定"},
};

}  // namespace qb
