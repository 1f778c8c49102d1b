/*
 * Plays short text scenarios in the game and checks what keys and focus changes do to it. A
 * scenario goes to script(), which hands back an exit code and the printed output; the expect
 * lines inside the scenario do the checking, so the tests of game behaviour assert just exit code
 * 0. Scenarios that need a battle in progress begin with kRunning, whose wait for state 1 has to
 * come before the keys. The other tests search the output itself: the help text, the messages for
 * unreadable lines and the debug log.
 */
#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;

// A run under way on the first stage, past "Ready..." and "START", the heroes in their rows.
constexpr const char* kRunning = R"(set GameManager.PlayCountTotal 1
set GameManager.StageNum 0
scene Battle
until GameManager.Gamestate == 1 timeout 10
)";

// Each case is a short scenario after kRunning; its expects are the behaviour under test.
struct KeyCase {
    // Printed when the case fails, since the generated test name carries just an index.
    const char* what;
    // Appended straight to kRunning, so it begins with a command and ends with a newline.
    const char* lines;
};

// Driver is already a gtest fixture, as the TEST_F cases below show, so the parameter comes in
// through WithParamInterface; TestWithParam would bring a second Test base.
class Keys : public Driver, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, DoWhatTheirButtonsDo) {
    const KeyCase c = GetParam();
    // kRunning ends with a newline, which puts the first command of the case on a line of its own.
    Outcome r = script(std::string(kRunning) + c.lines);
    EXPECT_EQ(r.exitCode, 0) << c.what << "\n" << r.out;
}

// Cases are numbered by position, so inserting one renumbers those after it. In the movement case
// the steps add up: two keys left give -80, then Right, D and d give -80 + 3 * 40 = 40, which
// holds only if the lower-case d counts too.
INSTANTIATE_TEST_SUITE_P(
    Driver, Keys,
    ::testing::Values(
        KeyCase{"Esc pauses and Esc resumes", R"(key Esc
expect GameManager.Gamestate == 2
expect Time.timeScale == 0
expect scale:GameManager.PauseWindowPrefab == [1, 1, 1]
key Escape
expect GameManager.Gamestate == 1
expect Time.timeScale == 1
expect scale:GameManager.PauseWindowPrefab == [0, 0, 0]
)"},
        KeyCase{"P pauses, Enter presses the pause window's resume", R"(key P
expect GameManager.Gamestate == 2
key Enter
expect GameManager.Gamestate == 1
)"},
        KeyCase{"Space swaps the heroes once, like the swap button", R"(expect TotchChange.nowFrontChara == 0
key Space
expect TotchChange.nowFrontChara == 1
)"},
        KeyCase{"Space does nothing while paused: the window is on top", R"(key P
key Space
expect TotchChange.nowFrontChara == 0
expect GameManager.Gamestate == 2
)"},
        // A key held for one frame of 1/30 s moves the heroes 1200/30 = 40 units.
        KeyCase{"Left and A move left, Right and D move right, both heroes together", R"(expect pos:Player == [0, -600, 0]
key Left
expect pos:Player == [-40, -600, 0]
key A
expect pos:Player == [-80, -600, 0]
expect pos:Player1 == [-80, -800, 0]
key Right
key D
key d
expect pos:Player == [40, -600, 0]
)"},
        KeyCase{"keys do not move the heroes while paused", R"(key Esc
key Right
expect pos:Player == [0, -600, 0]
)"},
        KeyCase{"losing the focus pauses as the pause button does", R"(focus out
expect GameManager.Gamestate == 2
expect scale:GameManager.PauseWindowPrefab == [1, 1, 1]
focus in
run 1
expect GameManager.Gamestate == 2
key Esc
expect GameManager.Gamestate == 1
)"},
        KeyCase{"losing the focus while paused keeps the pause", R"(key P
focus in
focus out
expect GameManager.Gamestate == 2
)"}));

TEST_F(Driver, FocusLostBeforeTheRunStartsDoesNotPause) {
    // kRunning does not fit here because it waits for state 1. Without that wait the focus goes
    // while the state is still 0, and a pause would show as 2.
    Outcome r = script(R"(set GameManager.PlayCountTotal 1
scene Battle
focus out
expect GameManager.Gamestate == 0
)");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST_F(Driver, EnterRetriesFromTheResultWindow) {
    // Waiting for scale [1, 1, 1] lets the result window open fully before a key is sent. Esc must
    // leave state 3 alone, and state 1 after Enter shows that a new run is under way.
    Outcome r = script(std::string(kRunning) + R"(until GameManager.Gamestate == 3 timeout 120
until scale:GameManager.ResaultWindowPrefab == [1, 1, 1] timeout 5
key Esc
expect GameManager.Gamestate == 3
key Enter
run 1
until GameManager.Gamestate == 1 timeout 10
)");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

// A bonus run: Enter takes the bonus in its confirmation, Esc closes the confirmation, and Esc
// on the result window itself does nothing (the pause button lies under it).
TEST_F(Driver, EnterTakesTheBonusAndEscClosesItsConfirmation) {
    // The confirmation is opened twice because Esc closes it the first time. isGetReword then goes
    // from 1 to 2 on Enter, while state 3 shows that Enter did not also start a retry.
    Outcome r = script(R"(set GameManager.PlayCountTotal 1
set GameManager.StageNum 0
scene Battle
until GameManager.Gamestate == 3 timeout 120
until scale:GameManager.ResaultWindowPrefab == [1, 1, 1] timeout 5
expect ResaultWindow.isGetReword == 1
click ResaultWindow.OpenRewordWindow
expect scale:ResaultWindow.RewordWindow == [1, 1, 1]
key Esc
expect scale:ResaultWindow.RewordWindow == [0, 0, 0]
expect GameManager.Gamestate == 3
click ResaultWindow.OpenRewordWindow
key Enter
expect ResaultWindow.isGetReword == 2
expect GameManager.Gamestate == 3
)");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST_F(Driver, TheKeysAreListedInTheHelpAndOnThePauseWindow) {
    Outcome help = exec("--help");
    ASSERT_EQ(help.exitCode, 0);
    // These are matched with their inner spaces, so realigning the help columns fails the test as
    // well.
    for (const char* line : {"Esc / P       pause, resume", "Space         swap the heroes", "key NAME", "focus out|in",
                             "--verbose"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line << "\n" << help.out;
    Outcome r = script(std::string(kRunning) + R"(key Esc
expect text:PauseWindow.Keys == "Esc / P"
expect text:PauseWindow.KeyUse == "ポーズ・再開"
)");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST_F(Driver, KeyAndFocusLinesThatCannotBeRead) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"key\n", "line 1: usage: key NAME"},
        {"key Tab\n", "line 1: unknown key 'Tab'"},
        {"key Esc P\n", "line 1: usage: key NAME"},
        {"focus\n", "line 1: usage: focus out|in"},
        {"focus away\n", "line 1: usage: focus out|in"},
    };
    for (const auto& c : cases) {
        Outcome r = script(c.line);
        EXPECT_EQ(r.exitCode, 2) << c.line << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.line << r.out;
    }
}

}  // namespace

namespace {

// Seed 3 ends the run with a contact attacker's strike, the game's one debug note of a battle.
TEST_F(Driver, TheDebugLogSpeaksOnlyWhenAskedFor) {
    // Both runs use this script and the same seed, so --verbose is the sole difference between
    // them.
    const std::string run = R"(set GameManager.PlayCountTotal 1
set GameManager.StageNum 0
scene Battle
until GameManager.Gamestate == 3 timeout 300
)";
    Outcome quiet = script(run, "--seed 3");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.out;
    EXPECT_EQ(quiet.out.find("死"), std::string::npos) << quiet.out;
    // rfind from position 0 can match only at the very start, which makes this a starts-with
    // check.
    EXPECT_EQ(quiet.out.rfind("{\"summary\"", 0), 0u) << "nothing before the summary:\n" << quiet.out;
    Outcome verbose = script(run, "--seed 3 --verbose");
    ASSERT_EQ(verbose.exitCode, 0) << verbose.out;
    EXPECT_NE(verbose.out.find("死\n"), std::string::npos) << verbose.out;
}

}  // namespace
