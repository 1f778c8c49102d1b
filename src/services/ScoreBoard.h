#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qb {

// One stage's local leaderboard as the save store keeps it: a flat list of pairs, score then
// local date (year * 10000 + month * 100 + day), best score first.
struct BoardEntry {
    int score = 0;
    int date = 0;
    bool operator==(const BoardEntry&) const = default;
};

constexpr size_t kBoardEntries = 10;   // the top ten of each stage

// The trustworthy entries of a saved board, best first: a pair with a negative score or an
// impossible date, a score out of order and an odd tail are left out; at most kBoardEntries.
std::vector<BoardEntry> boardEntries(const std::vector<int>& saved);

// Puts `entry` on the board `saved` (rewritten from its trustworthy entries), below the earlier
// entries of an equal score. Its place from 0, or -1 when it did not make the top entries or is
// not a trustworthy entry itself.
int addToBoard(std::vector<int>& saved, BoardEntry entry);

// A score as reported to the board: the run's score, which is never negative and fits an int.
bool isBoardScore(int64_t score);
bool isCalendarDate(int date);            // year 2000-9999 with a real month and day
std::string formatBoardDate(int date);    // "2030/01/02"

}  // namespace qb
