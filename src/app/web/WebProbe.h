#pragma once
#include <string>

namespace qb {
class World;
}

namespace qb::app {

// Lets the page's test look at the game it plays through touch: the scene, where a button is
// shown, where an object stands and a published field's value (Module.ccall of qb_scene,
// qb_button, qb_position, qb_value).
void watchFromPage(World& world);

// What qb_replay answers: a replay's progress as JSON, kept until the next report.
void reportReplay(std::string json);

}  // namespace qb::app
