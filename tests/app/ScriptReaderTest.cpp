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
        EXPECT_EQ(e.code, 2) << line;
        return e.message;
    }
}

TEST(ScriptReader, EveryNumberOutsideItsRangeIsRefusedWithTheRange) {
    struct Case {
        std::string line;
        const char* message;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        std::string why = refusal(c.line);
        if (*c.message == '\0') EXPECT_EQ(why, "") << c.line;
        else EXPECT_NE(why.find(c.message), std::string::npos) << c.line << ": " << why;
    }
}

TEST(ScriptReader, LiteralsNestDeeplyOnlyToALimit) {
    const std::string deep(100000, '[');
    struct Case {
        std::string line;
        const char* message;
    };
    const Case cases[] = {
        {"set GameManager.HiScore " + deep, "arrays nested deeper than 64 levels"},
        {"expect GameManager.HiScore == " + deep + std::string(100000, ']'), "arrays nested deeper than 64 levels"},
        {"set GameManager.HiScore " + std::string(64, '[') + std::string(64, ']'), ""},
        {"set GameManager.HiScore " + std::string(65, '[') + std::string(65, ']'), "deeper than 64"},
        {"set PlayerStatus.Havecoin 1e999", "number out of range"},
    };
    for (const Case& c : cases) {
        std::string why = refusal(c.line);
        if (*c.message == '\0') EXPECT_EQ(why, "") << c.line.substr(0, 40);
        else EXPECT_NE(why.find(c.message), std::string::npos) << c.line.substr(0, 40) << ": " << why;
    }
}

TEST(ScriptReader, LineEndsAndCommentsDoNotChangeALine) {
    for (const char* text : {"run 2.5", "run 2.5\r", "run 2.5 # comment\r", "  run\t2.5  "}) {
        auto line = readScriptLine(text);
        ASSERT_TRUE(line) << text;
        EXPECT_EQ(line->op, Op::Run) << text;
        EXPECT_EQ(line->number, 2.5) << text;
    }
    for (const char* blank : {"", "\r", "# only a comment\r", " \t"}) EXPECT_FALSE(readScriptLine(blank)) << blank;
    auto quoted = readScriptLine("set QuitReword.endtime \"2031-05-06T07:08:09Z\"\r");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->value.text, "2031-05-06T07:08:09Z");
}

}  // namespace
