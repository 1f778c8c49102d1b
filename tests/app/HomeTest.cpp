/*
 * Drives the home screen through scripts: buying upgrades and costumes, collecting rewards,
 * exchanging gems and changing options. Most tests hand tables of script text to a helper that
 * plays them in one process and checks the outcome in a second one on the same store, so each case
 * tests both the screen and what was kept. The scripts contain no `save`, so a value found after
 * the restart was stored by the game's own actions. Values given by `set` alone are gone by then.
 */
#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;

// The three texts are pasted into longer scripts, so every line in them has to end with a newline
// or it would run into the command that follows.
struct Case {
    const char* setup;
    const char* act;    // with the checks on the screen
    const char* kept;   // checked in the next process
};

// A returning player's home screen: `setup` before it is built; a moment after, the window of
// `tab` is opened, then `act`, then the program quits. `kept` is checked by a new process straight
// after it has loaded the store. Each call starts from a fresh store.
class Home : public Driver {
protected:
    void playThenRestart(int tab, const std::string& setup, const std::string& act, const std::string& kept) {
        std::filesystem::remove_all(data);   // each case starts from a fresh store
        std::filesystem::create_directories(data);
        // The defaults come before `setup`, which can therefore override them, as the mission case
        // with 35 plays does. The `dump sounds` after the window has opened lets a later `expect
        // sounds` in `act` see only the sounds made from there on.
        Outcome first = script("set GameManager.PlayCountTotal 3\nset TitleManager.FirstLogin true\n" + setup +
                               "scene Home\nrun 0.1\nclick UIController.OpenWindow(" + std::to_string(tab) +
                               ")\nrun 0.1\ndump sounds\n" + act + "quit\n");
        ASSERT_EQ(first.exitCode, 0) << setup << act << first.out;
        // Runs without opening the home screen unless `kept` asks for it, so it reads the values
        // as loaded from the store.
        Outcome second = script(kept);
        EXPECT_EQ(second.exitCode, 0) << setup << act << second.out;
    }
    // Takes the array by reference so that its length is deduced and a table can grow without a
    // count to update.
    template <size_t N>
    void playThenRestart(int tab, const Case (&cases)[N]) {
        for (const Case& c : cases) playThenRestart(tab, c.setup, c.act, c.kept);
    }
};

// Adds nothing to Home; it gives the upgrade tests a suite name of their own, which can be picked
// with a filter.
class Upgrades : public Home {};

// The prices are in place from the panel's first frame: a press before its labels have appeared
// costs the real price, and with no coins buys nothing.
TEST_F(Upgrades, BuyAtTheShownPriceFromTheFirstFrameAndKeepTheLevel) {
    // The attack price fits 50 times the level: 50 at level 1, 100 at level 2 and 4950 at level
    // 99. Shot speed costs 40 at level 1, so 39 coins buy nothing and make no sound. That case
    // finds 0 coins after the restart because a refused purchase stores nothing, not because the
    // coins were spent. At 5 shots or attack level 100 the price reads ------ and, as the shot
    // case shows, another press takes no coins: 5010 - 5000 leaves 10.
    const Case cases[] = {
        {"", "click StatusUpButton.AtkUP(0)\nrun 0.1\nexpect text:StatusUpButton.LvText(0) == \"Lv1\"\n",
         "expect PlayerStatus.FrontATK == [1, 1]\nexpect PlayerStatus.Havecoin == 0\n"},
        {"set PlayerStatus.Havecoin 50\n",
         "click StatusUpButton.AtkUP(0)\nrun 1\nexpect text:StatusUpButton.LvText(0) == \"Lv2\"\n"
         "expect text:StatusUpButton.NeedMoneyText(0) == \"100\"\nexpect text:HomeManager.HaveCoinText == \"0\"\n",
         "expect PlayerStatus.FrontATK == [2, 1]\nexpect PlayerStatus.Havecoin == 0\n"},
        {"set PlayerStatus.Havecoin 39\n", "run 1\ndump sounds\nclick StatusUpButton.AtkSpeedUP(0)\nrun 0.1\nexpect sounds == []\n",
         "expect PlayerStatus.FrontShotSpeed == [1, 1]\nexpect PlayerStatus.Havecoin == 0\n"},
        {"set PlayerStatus.Havecoin 40\n",
         "run 1\ndump sounds\nclick StatusUpButton.MtkSpeedUP(1)\nrun 0.1\nexpect sounds == [\"uise:6\"]\nexpect text:StatusUpButton.LvText(10) == \"Lv2\"\n",
         "expect PlayerStatus.BackShotSpeed == [1, 2]\nexpect PlayerStatus.Havecoin == 0\n"},
        {"set PlayerStatus.Havecoin 5010\nset PlayerStatus.FrontShotNum [1, 4]\n",
         "run 1\nexpect text:StatusUpButton.NeedMoneyText(8) == \"5000\"\nclick StatusUpButton.AtkNumUP(1)\nrun 0.1\n"
         "expect text:StatusUpButton.NeedMoneyText(8) == \"------\"\nclick StatusUpButton.AtkNumUP(1)\nrun 0.1\n"
         "expect PlayerStatus.Havecoin == 10\n",
         "expect PlayerStatus.FrontShotNum == [1, 5]\nexpect PlayerStatus.Havecoin == 10\n"},
        {"set PlayerStatus.Havecoin 4950\nset PlayerStatus.BackATK [1, 99]\n",
         "run 1\nclick StatusUpButton.MtkUP(1)\nrun 0.1\nexpect text:StatusUpButton.NeedMoneyText(9) == \"------\"\n",
         "expect PlayerStatus.BackATK == [1, 100]\nexpect PlayerStatus.Havecoin == 0\n"},
    };
    // Tab 1 is the upgrade window.
    playThenRestart(1, cases);
}

TEST_F(Home, CostumesAreBoughtWornAndLevelledWithTheirPrices) {
    // CostumeLv holds four levels for Costume[0] and then four for Costume[1], so LvUP(2) on
    // Costume[1] changes entry 4 + 2 = 6. A new costume costs 3 gems; with 2 the press is silent,
    // the mask stays, and the restart finds 0 gems since nothing was stored. Levelling costs coins
    // for one costume (3000 - 2700 = 300) and gems for another (5 - 4 = 1). Level 10 is the last
    // for the first costume: its price becomes ---- and a second press is free of effect.
    const Case cases[] = {
        {"set PlayerStatus.HaveMaseki 3\n",
         "click Costume[0].OpenCostume\nrun 0.6\ndump sounds\nclick Costume[0].GetCostume(1)\nrun 0.1\nexpect scale:Costume[0].Mask(1) == [0, 0, 0]\n"
         "expect text:HomeManager.HaveMasekiText == \"0\"\nexpect sounds == [\"uise:7\"]\n"
         "click Costume[0].PushSetChara(1)\nrun 0.1\nexpect pos:Costume[0].Cursor == [-150, 220, 0]\n",
         "expect PlayerStatus.HaveMaseki == 0\nexpect PlayerStatus.CostumeLv == [1, 1, 0, 0, 1, 0, 0, 0]\n"
         "expect PlayerStatus.Costume == [1, 0]\n"},
        {"set PlayerStatus.HaveMaseki 2\n",
         "click Costume[1].OpenCostume\nrun 0.6\ndump sounds\nclick Costume[1].GetCostume(2)\nclick Costume[1].PushSetChara(2)\nrun 0.1\nexpect sounds == []\n"
         "expect scale:Costume[1].Mask(2) == [1, 1, 1]\n",
         "expect PlayerStatus.HaveMaseki == 0\nexpect PlayerStatus.CostumeLv == [1, 0, 0, 0, 1, 0, 0, 0]\n"},
        {"set PlayerStatus.Havecoin 3000\nset PlayerStatus.CostumeLv [9, 0, 0, 0, 1, 0, 0, 0]\n",
         "click Costume[0].OpenCostume\nexpect text:Costume[0].needtext(0) == \"2700\"\nclick Costume[0].LvUP(0)\nrun 0.1\n"
         "expect text:Costume[0].needtext(0) == \"----\"\nexpect text:Costume[0].Lvtext(0) == \"Lv10\"\n"
         "click Costume[0].LvUP(0)\nrun 0.1\nexpect PlayerStatus.Havecoin == 300\n",
         "expect PlayerStatus.Havecoin == 300\nexpect PlayerStatus.CostumeLv == [10, 0, 0, 0, 1, 0, 0, 0]\n"},
        {"set PlayerStatus.HaveMaseki 5\nset PlayerStatus.CostumeLv [1, 0, 0, 0, 1, 0, 4, 0]\n",
         "click Costume[1].OpenCostume\nclick Costume[1].LvUP(2)\nrun 0.1\nexpect text:Costume[1].AtkText(2) == \"+5\"\n"
         "expect text:Costume[1].MAtkText(2) == \"+5\"\n",
         "expect PlayerStatus.HaveMaseki == 1\nexpect PlayerStatus.CostumeLv == [1, 0, 0, 0, 1, 0, 5, 0]\n"},
    };
    playThenRestart(2, cases);
}

TEST_F(Home, MissionRewardsFollowTheirLaddersAndAreKept) {
    // The text shows progress against the next goal, and collecting moves on to the following one.
    // With 35 plays the goals 10 and 30 are both met, so two presses pay one gem each and leave
    // 35/50, which is not met. The 3/10 of the first case comes from the 3 plays the helper sets.
    // In the last case the third reward is the final one: the goal turns into --- and a further
    // press pays nothing.
    const Case cases[] = {
        {"", "expect text:MissionManager.ConditionText(0) == \"3/10\"\nexpect text:MissionManager.ConditionText(1) == \"0/1\"\n"
             "expect text:MissionManager.ConditionText(2) == \"0/100\"\nexpect text:MissionManager.ConditionText(3) == \"0/500\"\n"
             "expect scale:MissionManager.Push == [0, 0, 0]\nclick MissionManager.GetReword(0)\nrun 0.1\nexpect sounds == []\n",
         "expect PlayerStatus.HaveMaseki == 0\nexpect MissionManager.MissionProgressNum == [0, 0, 0, 0]\n"},
        {"set GameManager.PlayCountTotal 35\n",
         "expect scale:MissionManager.Push == [1, 1, 1]\nclick MissionManager.GetReword(0)\nrun 0.1\n"
         "expect text:MissionManager.ConditionText(0) == \"35/30\"\nexpect text:HomeManager.HaveMasekiText == \"1\"\n"
         "click MissionManager.GetReword(0)\nrun 0.1\nexpect text:MissionManager.ConditionText(0) == \"35/50\"\n"
         "expect scale:MissionManager.NotGetText(0) == [1, 1, 1]\n",
         "expect PlayerStatus.HaveMaseki == 2\nexpect MissionManager.MissionProgressNum == [2, 0, 0, 0]\n"},
        {"set GameManager.OpenStage 3\nset MissionManager.MissionProgressNum [0, 2, 0, 0]\n",
         "click MissionManager.GetReword(1)\nrun 0.1\nexpect text:MissionManager.ConditionText(1) == \"3/---\"\n"
         "expect scale:MissionManager.Mask(1) == [1, 1, 1]\nclick MissionManager.GetReword(1)\nrun 0.1\n",
         "expect PlayerStatus.HaveMaseki == 1\nexpect MissionManager.MissionProgressNum == [0, 3, 0, 0]\n"},
    };
    playThenRestart(3, cases);
}

TEST_F(Home, TheShopExchangesGemsAndGivesThreeFreeGemsADay) {
    // Coins for gems follow GetMAXCoin. Ten gems give 5.5 times its value with the fraction cut
    // off: 100 gives 550, and 333 gives 1831 from 1831.5. Each second exchange is refused for want
    // of gems: 1 - 1 = 0, and 19 - 10 = 9 is fewer than ten. Of four presses for free gems three
    // pay. The day is kept as a number, 20300102 for the fixed clock, and moving the clock on by a
    // day brings the count back to 0/3.
    const Case cases[] = {
        {"set PlayerStatus.HaveMaseki 1\n",
         "expect text:ShopManager.ExchangeCoinText == \"50\"\nexpect text:ShopManager.ExchangeCoin10Text == \"550\"\n"
         "click ShopManager.CoinBuy\nclick ShopManager.CoinBuy\nrun 0.1\nexpect text:HomeManager.HaveCoinText == \"50\"\n",
         "expect PlayerStatus.HaveMaseki == 0\nexpect PlayerStatus.Havecoin == 50\n"},
        {"set PlayerStatus.HaveMaseki 19\nset GameManager.GetMAXCoin 333\n",
         "expect text:ShopManager.ExchangeCoin10Text == \"1831\"\nclick ShopManager.CoinBuy10\nclick ShopManager.CoinBuy10\n"
         "run 0.1\n",
         "expect PlayerStatus.HaveMaseki == 9\nexpect PlayerStatus.Havecoin == 1831\n"},
        {"", "click ShopManager.GetRewordMaseki\nclick ShopManager.GetRewordMaseki\nrun 0.1\n"
             "expect text:ShopManager.CountText == \"2/3\"\nclick ShopManager.GetRewordMaseki\n"
             "click ShopManager.GetRewordMaseki\nrun 0.1\nexpect text:ShopManager.CountText == \"3/3\"\n"
             "expect text:HomeManager.HaveMasekiText == \"3\"\n",
         "expect PlayerStatus.HaveMaseki == 3\nexpect ShopManager.GetRewordCount == 3\n"
         "expect ShopManager.LastShowAd == 20300102\nclock +1d\nscene Home\nrun 0.1\n"
         "expect text:ShopManager.CountText == \"0/3\"\n"},
    };
    playThenRestart(4, cases);
}

// The away reward's amount is drawn once: the state saying it was drawn is saved with it, so a
// restart finds the same amount ready and collecting pays exactly it.
TEST_F(Home, AnAwayRewardIsReadyAfterItsTimeAndARestartKeepsItsAmount) {
    // Button 0 starts a wait of 30 minutes. In these tests progress is 0 with nothing running, 1
    // while waiting and 2 when the reward is ready.
    playThenRestart(0, "", "click QuitReword.OpenWindow\nrun 0.3\nclick QuitReword.SetButton(0)\nrun 0.1\n"
                        "expect QuitReword.progress == 1\n",
                    "expect QuitReword.progress == 1\nexpect QuitReword.setleavingtime == 0\n");
    // Every script() call starts at the same fixed time, so 31 minutes are added here to pass the
    // end of the wait. The amount is random, from 9 to 11, and is therefore read from the dump and
    // not written into the test.
    Outcome back = script("clock +31m\nscene Home\nrun 0.3\nexpect QuitReword.progress == 2\n"
                          "expect scale:QuitReword.StatusTxt(2) == [1, 1, 1]\nexpect QuitReword.getcoin >= 9\n"
                          "expect QuitReword.getcoin <= 11\ndump QuitReword.getcoin\nquit\n");
    ASSERT_EQ(back.exitCode, 0) << back.out;
    const size_t at = back.out.find("\"QuitReword.getcoin\": ");
    ASSERT_NE(at, std::string::npos) << back.out;
    // 22 is the length of the searched text, quotes, colon and space included; the number runs
    // from there to the closing brace.
    const std::string amount = back.out.substr(at + 22, back.out.find('}', at) - at - 22);

    // This process is back at the original time, before the wait would be over, yet the reward
    // must still be ready, with the amount drawn earlier. Building the home screen again must not
    // draw a new one. After collecting, the window returns to its first state.
    Outcome again = script("expect QuitReword.progress == 2\nexpect QuitReword.setresault == true\n"
                           "expect QuitReword.getcoin == " + amount + "\nscene Home\nrun 0.3\n"
                           "expect text:QuitReword.getcointxt == \"" + amount + "\"\n"
                           "click QuitReword.OpenWindow\nrun 0.3\nclick QuitReword.GetButton\nrun 0.1\n"
                           "expect text:HomeManager.HaveCoinText == \"" + amount + "\"\nrun 1.2\n"
                           "expect scale:QuitReword.StatusTxt(0) == [1, 1, 1]\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    // One more process checks that the payment and the cleared reward were stored together, so the
    // reward cannot be collected again after a restart.
    Outcome kept = script("expect PlayerStatus.Havecoin == " + amount + "\nexpect QuitReword.progress == 0\n"
                          "expect QuitReword.setresault == false\n");
    EXPECT_EQ(kept.exitCode, 0) << kept.out;
}

TEST_F(Home, TheAwayBonusDoublesTheCollectedCoins) {
    // Starts with a finished wait of the longest kind used here, whose amount lies between 180 and
    // 220. The bonus button only marks the reward as doubled. The mark has to survive the restart,
    // after which collecting pays 360 to 440 and clears it.
    playThenRestart(0, "set QuitReword.progress 2\nset QuitReword.setleavingtime 4\n",
                    "run 0.3\nexpect QuitReword.getcoin >= 180\nexpect QuitReword.getcoin <= 220\n"
                    "click QuitReword.OpenWindow\nrun 0.3\nclick QuitReword.RewordGetButton\nrun 0.1\n"
                    "expect scale:QuitReword.Mask == [1, 1, 1]\nquit\n",
                    "expect QuitReword.isGetReword == true\nscene Home\nrun 0.3\nclick QuitReword.OpenWindow\nrun 0.3\n"
                    "click QuitReword.GetButton\nrun 0.1\nexpect QuitReword.isGetReword == false\n"
                    "expect PlayerStatus.Havecoin >= 360\nexpect PlayerStatus.Havecoin <= 440\n");
}

// A clock set back neither makes the reward ready early nor stretches the wait beyond the
// chosen duration.
TEST_F(Home, AClockSetBackGrantsNothingEarly) {
    // With the clock two days back, the end of the wait lies more than two days ahead, yet the
    // label must show just under 30 minutes. Both collecting buttons do nothing meanwhile. The
    // restart begins at the fixed time again, so the clock is set back once more; from there 29
    // minutes are too few, and 65 seconds more make 30:05, which is enough.
    playThenRestart(0, "", "click QuitReword.OpenWindow\nrun 0.3\nclick QuitReword.SetButton(0)\nrun 0.1\n"
                        "clock -2d\nrun 0.5\nexpect QuitReword.progress == 1\nclick QuitReword.RewordGetButton\n"
                        "click QuitReword.GetButton\nrun 0.1\nexpect QuitReword.isGetReword == false\n"
                        "expect text:QuitReword.StatusTxt(1) == \"00:29:59\"\n",
                    "expect QuitReword.progress == 1\nclock -2d\nscene Home\nrun 0.3\nclock +29m\nrun 0.2\n"
                    "expect QuitReword.progress == 1\nclock +65s\nrun 0.2\nexpect QuitReword.progress == 2\n"
                    "expect QuitReword.getcoin >= 9\nexpect PlayerStatus.Havecoin == 0\n");
}

// The options: volumes saved as they move, the language applied to the shown texts at once, the
// outside links and the leaderboards through the platform's services.
TEST_F(Home, OptionsApplyAtOnceAndAreKept) {
    // The helper opens tab 0 first, and the script then moves on to the options in tab 5. The
    // stage lock's text lies outside that window, so its change shows that the language reaches
    // the rest of the screen too. The list of services must match exactly, in order: first the
    // leaderboards, then the opened page. Neither slider is followed by a command to save, yet
    // both volumes are there after the restart.
    playThenRestart(0, "",
                    "click HomeManager.ShowRanking\nclick UIController.OpenWindow(5)\nrun 0.1\n"
                    "expect text:Home.OptionsWindow.Heading == \"設定\"\nslide OptionManager.BGMslider 0\n"
                    "slide OptionManager.SEslider 1\nexpect AudioManager.AudioVolume == 0\n"
                    "click OptionManager.OpenLanguage\nclick ChooseLanguage.ChangePosiButton(1)\n"
                    "click OptionManager.CloseLanguage\nexpect text:Home.OptionsWindow.Heading == \"OPTIONS\"\n"
                    "expect text:StageClick.Lock == \"LOCKED\"\nclick OptionManager.OpenLinkPrivacyPolicy\n"
                    "expect services == [\"boards\", \"open:https://quellbarrow.example/privacy\"]\n",
                    "expect AudioManager.AudioVolume == 0\nexpect AudioManager.SEVolume == 1\n"
                    "expect ChooseLanguage.Language == 1\n");
}

// Only the stages not yet open wear their lock; the wallet and the best scores are shown; the
// marching heroes trade rows at every press of their swap button.
TEST_F(Home, TheScreenShowsTheWalletTheBestScoresAndOnlyTheLocksThatApply) {
    struct Lock {
        int openStage;
        // One scale for each stage, [1, 1, 1] where the lock shows. Each must be exactly 9
        // characters with one space between, as the loop below cuts them out by position.
        const char* masks;   // expectations of the four stage buttons' locks
    };
    // OpenStage is the highest open stage, counted from 0: with 0 only the first is free, with 2
    // the first three are.
    const Lock cases[] = {
        {0, "[0, 0, 0] [1, 1, 1] [1, 1, 1] [1, 1, 1]"},
        {2, "[0, 0, 0] [0, 0, 0] [0, 0, 0] [1, 1, 1]"},
    };
    for (const Lock& c : cases) {
        // Everything is set before `scene Home`, so the screen has to pick the values up while it
        // is built.
        std::string lines = "set GameManager.OpenStage " + std::to_string(c.openStage) +
                            "\nset PlayerStatus.Havecoin 4321\nset PlayerStatus.HaveMaseki 7\n"
                            "set GameManager.HiScore [1500, 20, 0, 3]\nscene Home\nrun 0.6\n"
                            "expect text:HomeManager.HaveCoinText == \"4321\"\n"
                            "expect text:HomeManager.HaveMasekiText == \"7\"\n"
                            "expect text:HomeManager.HiScoreText(0) == \"1500\"\n"
                            "expect text:HomeManager.HiScoreText(3) == \"3\"\n";
        std::string masks = c.masks;
        // Stage 2, for example, takes the 9 characters from position 20.
        for (int stage = 0; stage < 4; ++stage)
            lines += "expect scale:StageClick[" + std::to_string(stage) + "].Mask == " +
                     masks.substr(size_t(stage) * 10, 9) + "\n";
        Outcome r = script(lines);
        EXPECT_EQ(r.exitCode, 0) << c.openStage << r.out;
    }
    // They fire silently as in battle from their rows, and a speed bought here shows at the next
    // volley.
    Outcome swap = script("set GameManager.PlayCountTotal 3\nset PlayerStatus.Havecoin 40\nscene Home\nrun 0.6\n"
                          "expect pos:Home.Hero == [-60, 500, 0]\nexpect pos:Home.Hero1 == [60, 300, 0]\n"
                          "dump sounds\nrun 1\nexpect sounds == []\nexpect HomePlayerShot.Frontbulletstock > 0\n"
                          "expect HomePlayerShot1.Frontbulletstock == 0\nexpect HomePlayerShot.atkspeed > 0.4975\n"
                          "click UIController.OpenWindow(1)\nclick StatusUpButton.AtkSpeedUP(0)\nrun 0.6\n"
                          "expect HomePlayerShot.atkspeed < 0.4975\n"
                          "click HomeTotchChange.ChangeButton\nexpect pos:Home.Hero == [-60, 300, 0]\nrun 0.7\n"
                          "expect HomePlayerShot1.Frontbulletstock > 0\n"
                          "click HomeTotchChange.ChangeButton\nexpect pos:Home.Hero1 == [60, 300, 0]\n");
    EXPECT_EQ(swap.exitCode, 0) << swap.out;
}

}  // namespace
