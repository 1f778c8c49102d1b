#pragma once

namespace qb {
class World;
}

namespace qb::content {

// The leaderboard's window and the review prompt: their texts in both languages and their
// templates, opened over whatever screen asks for them.
void registerBoards(World& w);

}  // namespace qb::content
