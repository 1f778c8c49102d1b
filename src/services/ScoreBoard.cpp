/*
 * Filters, extends and rewrites one stage's flat list of scores and dates. addToBoard works on
 * what boardEntries accepts, so bad pairs vanish from the saved list at the next successful
 * insert.
 */
#include "services/ScoreBoard.h"

#include <climits>
#include <cstdio>

namespace qb {

bool isBoardScore(int64_t score) { return score >= 0 && score <= INT_MAX; }

bool isCalendarDate(int date) {
    // 20300102 splits into 2030, 1 and 2.
    const int year = date / 10000, month = date / 100 % 100, day = date % 100;
    if (year < 2000 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The table gives February 29 days, so only a common year needs the 28. The month was checked
    // above, which keeps the index in range.
    return day <= (month == 2 && !leap ? 28 : kDays[month - 1]);
}

std::string formatBoardDate(int date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date / 10000, date / 100 % 100, date % 100);
    return text;
}

std::vector<BoardEntry> boardEntries(const std::vector<int>& saved) {
    std::vector<BoardEntry> out;
    // Testing i + 1 keeps the read of a pair's second value in range.
    for (size_t i = 0; i + 1 < saved.size() && out.size() < kBoardEntries; i += 2) {
        BoardEntry e{saved[i], saved[i + 1]};
        if (e.score < 0 || !isCalendarDate(e.date)) continue;
        if (!out.empty() && e.score > out.back().score) continue;   // a board is never out of order
        out.push_back(e);
    }
    return out;
}

int addToBoard(std::vector<int>& saved, BoardEntry entry) {
    if (entry.score < 0 || !isCalendarDate(entry.date)) return -1;
    std::vector<BoardEntry> entries = boardEntries(saved);
    // Equal scores are passed over: 50 added to 90, 50, 40 gets place 2.
    size_t place = 0;
    while (place < entries.size() && entries[place].score >= entry.score) ++place;
    // Ten entries at least as good leave the saved list untouched.
    if (place >= kBoardEntries) return -1;
    entries.insert(entries.begin() + long(place), entry);
    // The insert can make eleven; the lowest one goes.
    if (entries.size() > kBoardEntries) entries.pop_back();
    saved.clear();
    for (const BoardEntry& e : entries) {
        saved.push_back(e.score);
        saved.push_back(e.date);
    }
    return int(place);
}

}  // namespace qb
