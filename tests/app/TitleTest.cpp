#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;

TEST_F(Driver, FirstStartAsksForTheLanguageThenGoesStraightIntoTheFirstBattle) {
    Outcome first = script(R"(run 0.5
expect scale:TitleManager.SetLanguage == [0, 0, 0]
run 0.6
expect scale:TitleManager.SetLanguage == [1, 1, 1]
run 5
expect GameManager.StageNum == 1
click TitleManager.LoadHome
run 1.4
expect TitleManager.alive == true
run 0.2
expect TitleManager.alive == false
expect GameManager.StageNum == 0
quit
)");
    ASSERT_EQ(first.exitCode, 0) << first.out;

    // The language was confirmed, but no run has finished: the next start skips the panel and
    // again goes straight into the battle.
    Outcome second = script(R"(expect TitleManager.FirstLogin == true
run 1.1
expect scale:TitleManager.SetLanguage == [0, 0, 0]
run 1.5
expect TitleManager.alive == false
)");
    EXPECT_EQ(second.exitCode, 0) << second.out;
}

TEST_F(Driver, LaterStartsOpenTheHomeScreen) {
    Outcome r = script(R"(set GameManager.PlayCountTotal 3
save PlayCountTotal
set TitleManager.FirstLogin true
save FirstLogin
quit
)");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    Outcome home = script(R"(run 2.6
expect text:Home.Heading == "Quellbarrow"
)");
    EXPECT_EQ(home.exitCode, 0) << home.out;
}

TEST_F(Driver, TheLanguageChoiceMovesTheMarkerAndIsKept) {
    Outcome first = script(R"(run 1.1
click ChooseLanguage.ChangePosiButton(1)
expect pos:ChooseLanguage.Cursor == [150, 70, 0]
expect sounds == ["uise:0"]
quit
)");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    Outcome second = script(R"(expect ChooseLanguage.Language == 1
run 1.1
expect pos:ChooseLanguage.Cursor == [150, 70, 0]
)");
    EXPECT_EQ(second.exitCode, 0) << second.out;
}


// Home from the pause window, then a stage button: a new battle starts as from the title.
TEST_F(Driver, GoingHomeFromABattleAndComingBack) {
    Outcome r = script(R"(set GameManager.PlayCountTotal 1
set GameManager.StageNum 0
scene Battle
run 6
click GameManager.PushPause
run 0.3
click PauseWindow.PushBackHome
run 1.5
expect text:Home.Heading == "Quellbarrow"
expect Time.timeScale == 1
click StageClick[0].Click
run 1
expect GameManager.Gamestate == 0
run 4.5
expect GameManager.Gamestate == 1
expect GameManager.GetScore == 0
)");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}


// The very first run holds its start until the battle tutorial's three pages have been read.
TEST_F(Driver, TheFirstRunShowsTheBattleTutorialBeforeReady) {
    Outcome r = script(R"(run 1.1
click TitleManager.LoadHome
run 6
expect Tutrial.alive == true
expect Tutrial.TutorialType == 2
expect Tutrial.nowNum == 4
expect Time.timeScale == 0
expect GameManager.Gamestate == 0
click Tutrial.NextButton
click Tutrial.NextButton
expect Tutrial.nowNum == 6
expect scale:Tutrial.NextButton == [0, 0, 0]
click Tutrial.EndButton
run 0.1
expect Tutrial.alive == false
expect Time.timeScale == 1
expect GameManager.Gamestate == 0
run 2.5
expect GameManager.Gamestate == 1
)");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

// Enter presses whichever of the tutorial's buttons shows: the pages turn and the run starts.
TEST_F(Driver, EnterReadsTheBattleTutorialToItsEnd) {
    Outcome r = script(R"(run 1.1
click TitleManager.LoadHome
run 6
expect Tutrial.nowNum == 4
key Enter
expect Tutrial.nowNum == 5
key Enter
key Enter
run 0.1
expect Tutrial.alive == false
expect Time.timeScale == 1
run 2.5
expect GameManager.Gamestate == 1
)");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

// A home tutorial turns its pages and gives the time back when it ends.
TEST_F(Driver, HomeTutorialsShowTheirPages) {
    struct Case {
        int kind, first, presses;
    };
    const Case cases[] = {{0, 0, 1}, {1, 2, 1}, {2, 4, 2}};
    for (const Case& c : cases) {
        std::string lines = "set GameManager.PlayCountTotal 3\nscene Home\nrun 0.6\nclick HomeManager.OpenTutrial(" +
                            std::to_string(c.kind) + ")\nexpect Tutrial.nowNum == " + std::to_string(c.first) +
                            "\nexpect Time.timeScale == 0\n";
        for (int i = 0; i < c.presses; ++i) lines += "expect scale:Tutrial.EndButton == [0, 0, 0]\nclick Tutrial.NextButton\n";
        lines += "expect scale:Tutrial.EndButton == [1, 1, 1]\nclick Tutrial.EndButton\nrun 0.1\n"
                 "expect Time.timeScale == 1\nexpect Tutrial.alive == false\n";
        Outcome r = script(lines);
        EXPECT_EQ(r.exitCode, 0) << c.kind << r.out;
    }
}

}  // namespace
