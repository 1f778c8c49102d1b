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

}  // namespace
