/*
 * Checks the rules for a score board stored as a flat int array of score and date pairs, and the
 * text shared for a result. Reading and adding follow the same rules: an entry needs a
 * non-negative score and a real date, scores never rise down the list, and the length is capped.
 * Most tests are tables whose rows are independent of each other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "services/ScoreBoard.h"
#include "services/ShareController.h"

namespace qb::testing {
namespace {

TEST(ScoreBoard, OnlyRealCalendarDatesAreTrusted) {
    struct Case { int date; bool real; };
    // Dates are packed as year * 10000 + month * 100 + day, so 20240229 is 29 February 2024.
    // February 29 exists in 2000, divisible by 400, but not in 2100. 19991231 is a real day yet
    // refused, so years before 2000 are out of range.
    const Case cases[] = {
        {20300102, true},  {20281231, true},  {20240229, true},  {20000229, true},
        {20230229, false}, {21000229, false}, {20300431, false}, {20301301, false},
        {20300100, false}, {20300001, false}, {19991231, false}, {0, false}, {-20300102, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isCalendarDate(c.date), c.real) << c.date;
    EXPECT_EQ(formatBoardDate(20300102), "2030/01/02");
}

TEST(ScoreBoard, SavedBoardsAreReadWithoutTheirDamage) {
    struct Case {
        const char* what;
        std::vector<int> saved;
        std::vector<BoardEntry> read;
    };
    // Damage costs only the entry it touches. In the out of order row, 90 is skipped because it
    // follows 40, and 30 is then compared with 40, the last entry kept, so it stays.
    const Case cases[] = {
        {"empty", {}, {}},
        {"intact", {90, 20300102, 40, 20300101}, {{90, 20300102}, {40, 20300101}}},
        {"an odd tail", {90, 20300102, 40}, {{90, 20300102}}},
        {"a negative score", {-5, 20300102, 40, 20300101}, {{40, 20300101}}},
        {"an impossible date", {90, 20301340, 40, 20300101}, {{40, 20300101}}},
        {"out of order", {40, 20300101, 90, 20300102, 30, 20300103}, {{40, 20300101}, {30, 20300103}}},
    };
    for (const Case& c : cases) EXPECT_EQ(boardEntries(c.saved), c.read) << c.what;

    std::vector<int> long_;
    // Scores 100 down to 86 with a real date are all valid and in order, so only the length cap
    // can shorten the result.
    for (int i = 0; i < 15; ++i) long_.insert(long_.end(), {100 - i, 20300102});
    EXPECT_EQ(boardEntries(long_).size(), kBoardEntries) << "more than the top entries are never shown";
}

TEST(ScoreBoard, AScoreTakesItsPlaceBelowEqualOlderOnes) {
    struct Case {
        const char* what;
        std::vector<int> before;
        BoardEntry added;
        int place;
        std::vector<int> after;
    };
    // The place is the index of the pair, not of the int: 50 between 90 and 10 gets 1. A refused
    // entry gives -1 and leaves the board as it was. In the damage row, 90 has the impossible date
    // 7 and goes, so the legal score 0 follows 40 at place 1.
    const Case cases[] = {
        {"first entry", {}, {50, 20300102}, 0, {50, 20300102}},
        {"a new best", {40, 20300101}, {50, 20300102}, 0, {50, 20300102, 40, 20300101}},
        {"between", {90, 20300101, 10, 20300101}, {50, 20300102}, 1, {90, 20300101, 50, 20300102, 10, 20300101}},
        {"a tie goes below", {50, 20300101}, {50, 20300102}, 1, {50, 20300101, 50, 20300102}},
        {"damage is dropped", {40, 20300101, 90, 7}, {0, 20300102}, 1, {40, 20300101, 0, 20300102}},
        {"a bad date is refused", {40, 20300101}, {50, 20300230}, -1, {40, 20300101}},
        {"a negative score is refused", {40, 20300101}, {-1, 20300102}, -1, {40, 20300101}},
    };
    for (const Case& c : cases) {
        std::vector<int> board = c.before;
        EXPECT_EQ(addToBoard(board, c.added), c.place) << c.what;
        EXPECT_EQ(board, c.after) << c.what;
    }
}

TEST(ScoreBoard, AFullBoardKeepsItsTopEntries) {
    std::vector<int> board;
    // Fills the board with 100, 99 and so on down to 91. The older 95 is at index 5, so the new
    // one goes to 6, pushes 94, 93 and 92 down and drops 91.
    for (int i = 0; i < int(kBoardEntries); ++i) addToBoard(board, {100 - i, 20300101});
    EXPECT_EQ(addToBoard(board, {91, 20300102}), -1) << "equal to the last: older entries stay";
    EXPECT_EQ(addToBoard(board, {95, 20300102}), 6) << "below the older 95";
    const std::vector<BoardEntry> entries = boardEntries(board);
    ASSERT_EQ(entries.size(), kBoardEntries);
    EXPECT_EQ(entries[5], (BoardEntry{95, 20300101}));
    EXPECT_EQ(entries[6], (BoardEntry{95, 20300102}));
    EXPECT_EQ(entries.back().score, 92) << "the lowest fell off";
}

TEST(ScoreBoard, ReportedScoresMustFitTheBoard) {
    EXPECT_TRUE(isBoardScore(0));
    EXPECT_TRUE(isBoardScore(INT_MAX));
    EXPECT_FALSE(isBoardScore(-1));
    // The sum is done in 64 bits because INT_MAX + 1 would overflow an int.
    EXPECT_FALSE(isBoardScore(int64_t(INT_MAX) + 1));
}

TEST(ShareText, NamesTheStageAndScoreInThePlayersLanguage) {
    struct Case { const char* language; int stage, score; const char* text; };
    // Stages are counted from 0 but shown from 1, so stage 3 reads as Stage4. A language without a
    // text, here French, gives an empty string.
    const Case cases[] = {
        {"English", 0, 0, "Stage1 Get Score0\n#Quellbarrow"},
        {"English", 1, 4520, "Stage2 Get Score4520\n#Quellbarrow"},
        {"Japanese", 3, 123456, "Stage4スコア123456獲得！\n#クェルバロウ"},
        {"French", 0, 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareController::shareText(c.language, c.stage, c.score), c.text) << c.language;
}

}  // namespace
}  // namespace qb::testing
