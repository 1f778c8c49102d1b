/*
 * Plays short scripts and command lines through the program and compares exit codes and printed
 * text. In the cases here 0 means the script finished, 1 that a check, a wait or a screenshot
 * failed, and 2 that a line or option was refused. Tests about saving call script() twice on one
 * data folder, so the second process can know only what the first one stored. Tests about
 * repeatability empty the folder between the runs instead.
 */
#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;
namespace fs = std::filesystem;

// One value of each kind: whole number, boolean, fraction, array and time. `set` names a field
// with its class, while `save` takes the bare key, as in Havecoin for PlayerStatus.Havecoin.
TEST_F(Driver, EveryValueTypeSurvivesAProcessRestart) {
    Outcome first = script(R"(set PlayerStatus.Havecoin 1234
set TitleManager.FirstLogin true
set AudioManager.SEVolume 0.25
set GameManager.HiScore [5, 0, 70, 1000]
set QuitReword.endtime "2031-05-06T07:08:09Z"
save Havecoin FirstLogin SEVolume HiScore endtime
quit
)");
    ASSERT_EQ(first.exitCode, 0) << first.out;

    Outcome second = script("dump PlayerStatus.Havecoin TitleManager.FirstLogin AudioManager.SEVolume "
                        "GameManager.HiScore QuitReword.endtime\n");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    // A dump is one JSON object in the order the names were asked for, so a single search checks
    // names, order and formatting together.
    EXPECT_NE(second.out.find(R"({"PlayerStatus.Havecoin": 1234, "TitleManager.FirstLogin": true, )"
                              R"("AudioManager.SEVolume": 0.25, "GameManager.HiScore": [5, 0, 70, 1000], )"
                              R"("QuitReword.endtime": "2031-05-06T07:08:09Z"})"),
              std::string::npos)
        << second.out;
}

TEST_F(Driver, FreshDataFolderLoadsTheDefaults) {
    Outcome r = script("dump GameManager.GetMAXCoin PlayerStatus.CostumeLv PlayerStatus.FrontATK QuitReword.endtime\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // An absent away-reward time defaults to the moment of loading.
    EXPECT_NE(r.out.find(R"({"GameManager.GetMAXCoin": 100, "PlayerStatus.CostumeLv": [1, 0, 0, 0, 1, 0, 0, 0], )"
                         R"("PlayerStatus.FrontATK": [1, 1], "QuitReword.endtime": "2030-01-02T03:04:05Z"})"),
              std::string::npos)
        << r.out;
}

TEST_F(Driver, ExitCodesTellAFailedCheckFromABadLine) {
    struct Case {
        const char* lines;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"run 0.5\nexpect GameManager.GetMAXCoin == 99\n", 1, "line 2: expect failed: GameManager.GetMAXCoin is 100"},
        {"run 0.1\n\nfly 3\n", 2, "line 3: unknown command 'fly'"},
        {"dump Nobody.field\n", 2, "line 1: unknown name 'Nobody.field'"},
        {"set GameManager.Phase [1, 2]\n", 2, "line 1: expected a number"},
        {"until GameManager.GetMAXCoin == 5 timeout 0.2\n", 1, "line 1: until timed out"},
        {"run -1\n", 2, "line 1: a negative duration"},
    };
    for (const Case& c : cases) {
        Outcome r = script(c.lines);
        EXPECT_EQ(r.exitCode, c.code) << c.lines << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.lines << r.out;
    }
}

// Each class of bad value, as the driver meets it: the run stops at that line with exit 2, and
// nothing after it runs (the last line would fail with exit 1).
TEST_F(Driver, EveryBadValueStopsTheRunAtItsLine) {
    // The line is a std::string because one case is built at run time.
    struct Case {
        std::string line;
        const char* message;
    };
    // Some cases pass one limit to meet another. A shift of -36500d is within its own range, but
    // about 100 years before 2030 lies before 1970, so the resulting clock is refused. nan is
    // neither below nor above a bound, so it must be refused explicitly. The 100000 brackets must
    // end in an ordinary message at the depth limit, not in a crash.
    const Case cases[] = {
        {"set PlayerStatus.Havecoin 3e9",
         "PlayerStatus.Havecoin takes a whole number from -2147483648 to 2147483647, got 3000000000"},
        {"set PlayerStatus.Havecoin 2.5", "PlayerStatus.Havecoin takes a whole number"},
        {"set GameManager.HiScore [1, -3e9, 0, 0]", "GameManager.HiScore takes a whole number"},
        {"set AudioManager.SEVolume 1e39", "AudioManager.SEVolume takes a number from -3.40282e+38 to 3.40282e+38"},
        {"set Time.timeScale -1", "Time.timeScale takes a number from 0 to 100"},
        {"set GameManager.HiScore " + std::string(100000, '['), "bad value: arrays nested deeper than 64 levels"},
        {"run 1e300", "run takes a number from 0 to 86400"},
        {"frames 1e30", "frames takes a whole number from 0 to 5184000"},
        {"until GameManager.Phase == 99 timeout 1e300", "until's timeout takes a number from 0 to 86400"},
        {"clock +1e12d", "a clock shift in days takes a number from -36500 to 36500"},
        {"clock -36500d", "the clock shift would move the clock from 2030-01-02T03:04:05Z out of 1970-01-01T00:00:00Z to "
                           "9999-12-31T23:59:59Z"},
        {"press 1e308 0", "x takes a number from -1242 to 1242"},
        {"move 0 nan", "y takes a number from -2688 to 2688"},
        {"save NoSuchKey", "unknown save key 'NoSuchKey'"},
    };
    for (const Case& c : cases) {
        Outcome r = script("run 0.1\r\n" + c.line + "\nexpect GameManager.GetMAXCoin == 99\n");
        // Cut to 60 characters so that the line of 100000 brackets does not flood a failure
        // message.
        EXPECT_EQ(r.exitCode, 2) << c.line.substr(0, 60) << r.out;
        EXPECT_NE(r.out.find(std::string("line 2: ") + c.message), std::string::npos) << c.line.substr(0, 60) << r.out;
    }
}

// A picture that cannot be written fails the run (exit 1) at its line, whatever the cause.
TEST_F(Driver, AFailingScreenshotExitsOneWithItsCause) {
    struct Case {
        std::string file;
        const char* cause;
    };
    // Each path fails at a different stage. A name of 300 characters is over the usual limit of
    // 255 bytes, /dev/full opens but refuses the data, /proc does not let the parent folder be
    // made, and the last path is an existing folder.
    const Case cases[] = {
        {(data / std::string(300, 'a')).string() + ".png", "File name too long"},
        {"/dev/full", "No space left on device"},
        {"/proc/qb-no-such-folder/shot.png", "cannot create the folder"},
        {data.string(), "it is a folder"},
    };
    for (const Case& c : cases) {
        Outcome r = script("run 0.1\nscreenshot " + c.file + "\nrun 0.1\n");
        EXPECT_EQ(r.exitCode, 1) << c.file << r.out;
        EXPECT_NE(r.out.find("line 2: could not write the screenshot "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.cause), std::string::npos) << c.file << r.out;
    }
    // A failed write takes nothing away: run as root, removing the path would remove the device.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    // The same command with a usable path succeeds, so the failures above come from the paths and
    // not from the command.
    Outcome good = script("screenshot " + (data / "shot.png").string() + "\n");
    EXPECT_EQ(good.exitCode, 0) << good.out;
    EXPECT_TRUE(fs::file_size(data / "shot.png") > 0);
}

// Covers a value, a comment, an empty line and a name directly before the CR. If the CR were kept
// as part of the text, the comparison or the dump's name lookup would fail.
TEST_F(Driver, ScriptsWithCrLfLineEndsRun) {
    Outcome r = script("set PlayerStatus.Havecoin 5\r\n# a comment\r\n\r\nexpect PlayerStatus.Havecoin == 5\r\n"
                       "dump PlayerStatus.Havecoin\r\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find(R"({"PlayerStatus.Havecoin": 5})"), std::string::npos) << r.out;
}

TEST_F(Driver, SummaryIsTheLastLine) {
    // 3 frames at 60 frames a second are 3 / 60 = 0.05 seconds, the figure expected in the
    // summary.
    Outcome r = script("frames 3\n", "--fps 60");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string last = r.out.substr(r.out.rfind("{\"summary\""));
    // Searching backwards from position 0 can only match at the start, so a result of 0 means that
    // the line begins with this text.
    EXPECT_EQ(last.rfind("{\"summary\": {\"frames\": 3, \"seconds\": 0.05,", 0), 0u) << r.out;
    EXPECT_EQ(last.back(), '\n');
}

TEST_F(Driver, BadOptionsAreRefusedWithAReason) {
    Outcome r = exec("--headless --fps 0 --script -");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("--fps takes a whole number from 1 to 1000"), std::string::npos) << r.out;
    Outcome help = exec("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("screenshot FILE.png"), std::string::npos);
}

TEST_F(Driver, NumericOptionsOutsideTheirRangeAreRefused) {
    struct Case {
        const char* args;
        const char* message;
    };
    // Values just outside a range (--stage 4, --fps 0 in the test above) stand beside values of
    // the wrong kind: 2.5 lies between 1 and 1000 but is not whole, and nan compares false with
    // both bounds.
    const Case cases[] = {
        {"--headless --autoplay --seconds 1e300", "--seconds takes a number from 0 to 86400, got '1e300'"},
        {"--headless --autoplay --seconds nan", "--seconds takes a number from 0 to 86400"},
        {"--headless --autoplay --stage 4", "--stage takes a whole number from 0 to 3"},
        {"--headless --autoplay --seed -1", "--seed takes a whole number from 0 to 9007199254740991"},
        {"--headless --autoplay --fps 2.5", "--fps takes a whole number from 1 to 1000"},
        {"--headless --autoplay --clock 0000-01-01T00:00:00Z", "--clock takes a UTC time like 2030-01-02T03:04:05Z, "
                                                              "from 1970-01-01T00:00:00Z to 9999-12-31T23:59:59Z"},
    };
    for (const Case& c : cases) {
        Outcome r = exec(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << r.out;
    }
    // --help gives the same limits.
    Outcome help = exec("--help");
    // Keep these in step with the limits in the error messages: a changed range has to change in
    // both places.
    for (const char* limit : {"0 to 86400", "0 to 5184000", "36500 days", "X from -1242 to 1242", "nested at most 64"})
        EXPECT_NE(help.out.find(limit), std::string::npos) << limit;
}

// A seed and the inputs make the whole battle: two runs of one scenario agree to the last number.
TEST_F(Driver, ASeedGivesTheSameBattle) {
    // The presses and moves steer the player during the battle, so the test covers the input path
    // as well as the seed. The dump takes in score, kills, hit points, a position and a count.
    const std::string lines = R"(set GameManager.PlayCountTotal 1
set GameManager.StageNum 0
scene Battle
run 5
press 0 -1100
move 300 -1100
run 20
move -300 -1100
run 40
dump GameManager.GetScore GameManager.DefeatEnemyCount StageManager.enemyHP pos:Player count:Monster
)";
    Outcome a = script(lines, "--seed 5");
    fs::remove_all(data);   // the second run starts from a fresh install too
    // script() writes its file into this folder, so it has to exist again.
    fs::create_directories(data);
    Outcome b = script(lines, "--seed 5");
    ASSERT_EQ(a.exitCode, 0) << a.out;
    // Compares everything printed, the summary too, so the output may hold nothing that varies
    // from run to run, such as real elapsed time.
    EXPECT_EQ(a.out, b.out);
    // Two outputs could also agree because both lack the dump; this rules that out.
    EXPECT_NE(a.out.find("\"GameManager.DefeatEnemyCount\": "), std::string::npos);
}

// What the result window banks is in the store when it shows: quitting then loses nothing.
TEST_F(Driver, ARunBankedByTheResultWindowSurvivesQuittingAtOnce) {
    // The script has no `save`, so whatever the second process finds was stored by the game. The
    // waits have limits of 120 and 5 seconds, and running out of either gives exit 1, which the
    // assertion below reports.
    Outcome first = script(R"(set GameManager.PlayCountTotal 1
set GameManager.StageNum 0
scene Battle
until GameManager.Gamestate == 3 timeout 120
until scale:ResaultWindow.RewordObj != [0, 0, 0] timeout 5
dump PlayerStatus.Havecoin GameManager.GetTotalCoin GameManager.PlayCountTotal GameManager.HiScore
quit
)");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    // The dump is the first thing this script prints, so the first line alone holds the banked
    // values and the summary stays out of the comparison.
    std::string banked = first.out.substr(0, first.out.find('\n'));
    // The count was set to 1 and the finished battle makes it 2, which shows that the run was
    // banked before the dump.
    ASSERT_NE(banked.find("\"GameManager.PlayCountTotal\": 2"), std::string::npos) << first.out;
    Outcome second = script("dump PlayerStatus.Havecoin GameManager.GetTotalCoin GameManager.PlayCountTotal GameManager.HiScore\n");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_EQ(second.out.substr(0, second.out.find('\n')), banked);
}

}  // namespace

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;

// The lists scripts read by name: each dumps as its length, in and out of a battle.
TEST_F(Driver, ListsDumpAsTheirLength) {
    const char* lists[] = {"GameManager.BossBulletList",   "StageManager.MonsterList",     "ExpCoinManager.DropExpList",
                           "ExpCoinManager.DropCoinList",  "ExpCoinManager.DropMasekiList", "ExpCoinManager.ScoreList",
                           "HitEffectManager.HitList",     "HitEffectManager.HitList1",    "HitEffectManager.HitList2",
                           "DeathEffectManager.EffectList"};
    std::string names;
    for (const char* l : lists) names += std::string(" ") + l;
    // The same names are dumped in a fresh process and again 30 seconds into a battle. An unknown
    // name would stop the script with exit 2, so exit 0 already shows that both dumps accepted
    // every list.
    Outcome r = script("dump" + names + "\nset GameManager.PlayCountTotal 1\nscene Battle\nrun 30\ndump" + names + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    for (const char* l : lists) EXPECT_NE(r.out.find(std::string("\"") + l + "\": "), std::string::npos) << l;
    EXPECT_NE(r.out.find("\"ExpCoinManager.DropCoinList\": 0"), std::string::npos) << "before any battle";
}

}  // namespace
