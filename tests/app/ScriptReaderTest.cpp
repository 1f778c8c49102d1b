/*
 * Checks how single script lines and their literals are read, without starting the game.
 * readScriptLine has three outcomes that the tests tell apart: a filled result for a command, an
 * empty one for a blank line, and a thrown LineError for a line it refuses. The range and nesting
 * tests pass their lines through refusal(), which turns the error into text, and expectRefusals(),
 * which compares it; the literal test calls Json::parse directly.
 */
#include <gtest/gtest.h>

#include "app/ScriptReader.h"

namespace {

using qb::app::LineError;
using qb::app::readScriptLine;
using Op = qb::app::ScriptLine::Op;

// The message of the LineError a line is refused with, or "" when it is read.
std::string refusal(const std::string& line) {
    try {
        readScriptLine(line);
        return "";
    } catch (const LineError& e) {
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void; the message
        // is still returned for the caller to compare.
        EXPECT_EQ(e.code, 2) << line;
        return e.message;
    }
}

// A line and what it is refused with ("": it is read).
struct Refusal {
    std::string line;
    const char* message;
};

void expectRefusals(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        std::string why = refusal(c.line);
        // An empty message needs its own branch: find("") matches in any string, so the other
        // check would pass even for a refused line. Lines are cut to 40 characters because some
        // run past 100000.
        if (*c.message == '\0') EXPECT_EQ(why, "") << c.line.substr(0, 40);
        else EXPECT_NE(why.find(c.message), std::string::npos) << c.line.substr(0, 40) << ": " << why;
    }
}

TEST(ScriptReader, EveryNumberOutsideItsRangeIsRefusedWithTheRange) {
    // The bounds belong to the range: "press 1242 -2688" is read, while 2689 is refused. nan has
    // its own cases because it compares false with both bounds, so a plain below-or-above test
    // would let it through.
    expectRefusals({
        {"run 1e300", "run takes a number from 0 to 86400, got '1e300'"},
        {"run nan", "run takes a number from 0 to 86400"},
        {"run -1", "a negative duration: run takes"},
        {"run 3s", "run takes a number"},
        {"frames 1e30", "frames takes a whole number from 0 to 5184000"},
        {"frames 2.5", "frames takes a whole number"},
        {"until GameManager.Phase == 3 timeout 1e300", "until's timeout takes a number from 0 to 86400"},
        {"until GameManager.Phase == 3 timeout inf", "until's timeout takes a number"},
        {"clock +1e12d", "a clock shift in days takes a number from -36500 to 36500, got '+1e12'"},
        {"clock -1e20s", "a clock shift in seconds takes a number from -3153600000 to 3153600000"},
        {"press 1e308 0", "x takes a number from -1242 to 1242, got '1e308'"},
        {"press 0 -inf", "y takes a number from -2688 to 2688"},
        {"move nan 0", "x takes a number"},
        {"move 0 2689", "y takes a number from -2688 to 2688"},
        {"press 1242 -2688", ""},
        {"slide Option.SEVolume 1e300", "the slider value takes a number"},
    });
}

TEST(ScriptReader, LiteralsNestDeeplyOnlyToALimit) {
    const std::string deep(100000, '[');
    // 64 levels are read and 65 are refused. The first line never closes its brackets, yet the
    // depth must be what is reported. 1e999 is here because it exceeds what a double can hold.
    expectRefusals({
        {"set GameManager.HiScore " + deep, "arrays nested deeper than 64 levels"},
        {"expect GameManager.HiScore == " + deep + std::string(100000, ']'), "arrays nested deeper than 64 levels"},
        {"set GameManager.HiScore " + std::string(64, '[') + std::string(64, ']'), ""},
        {"set GameManager.HiScore " + std::string(65, '[') + std::string(65, ']'), "deeper than 64"},
        {"set PlayerStatus.Havecoin 1e999", "number out of range"},
    });
}

TEST(ScriptReader, LiteralsReadAsBefore) {
    struct Case {
        const char* text;
        const char* dumped;   // empty: refused
    };
    // dump() writes numbers in one plain form, so +3 comes back as 3, .5 as 0.5 and the
    // hexadecimal 0x10 as 16.
    const Case cases[] = {
        {"[1, -2.5, +3, .5, 1e3]", "[1, -2.5, 3, 0.5, 1000]"},
        {"[ 1 ,2 ]", "[1, 2]"},
        {"[[], [true, null], \"a\\\"b\"]", "[[], [true, null], \"a\\\"b\"]"},
        {"1[", ""},
        {"[1 2]", ""},
        {"[1,]", ""},
        {"0x10", "16"},
        {"12abc", ""},
        {"inf", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        auto v = qb::app::Json::parse(c.text, error);
        EXPECT_EQ(v ? v->dump() : "", c.dumped) << c.text << ": " << error;
    }
    // Depth is limited but length is not: this flat array holds 0 to 99999, so 100000 items with
    // 99999 last.
    std::string many = "[0";
    for (int i = 1; i < 100000; ++i) many += ", " + std::to_string(i);
    std::string error;
    auto v = qb::app::Json::parse(many + "]", error);
    // These two must stop the test, since the lines after them dereference v and take the last
    // item.
    ASSERT_TRUE(v) << error;
    ASSERT_EQ(v->items.size(), 100000u);
    EXPECT_EQ(v->items.back().number, 99999);
}

TEST(ScriptReader, LineEndsAndCommentsDoNotChangeALine) {
    // A trailing \r is what a file with Windows line ends leaves once it is split at \n.
    for (const char* text : {"run 2.5", "run 2.5\r", "run 2.5 # comment\r", "  run\t2.5  "}) {
        auto line = readScriptLine(text);
        ASSERT_TRUE(line) << text;
        EXPECT_EQ(line->op, Op::Run) << text;
        EXPECT_EQ(line->number, 2.5) << text;
    }
    // Blank and comment lines give an empty result and do not throw.
    for (const char* blank : {"", "\r", "# only a comment\r", " \t"}) EXPECT_FALSE(readScriptLine(blank)) << blank;
    auto quoted = readScriptLine("set QuitReword.endtime \"2031-05-06T07:08:09Z\"\r");
    ASSERT_TRUE(quoted);
    // Neither the quotes nor the \r after them may end up in the text.
    EXPECT_EQ(quoted->value.text, "2031-05-06T07:08:09Z");
}

}  // namespace
