#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;

// The bot starts from a fresh install (language panel, first battle), plays runs back to back
// through the retry button and reports each run's phase.
TEST_F(Driver, AutoplayChainsRunsAndReportsThem) {
    Outcome r = exec("--headless --data " + data.string() + " --seed 3 --autoplay --seconds 1500");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string summary = r.out.substr(r.out.rfind("{\"summary\""));
    auto number = [&](const std::string& key) {
        size_t at = summary.find("\"" + key + "\": ");
        return at == std::string::npos ? -1 : std::stoi(summary.substr(at + key.size() + 4));
    };
    EXPECT_GE(number("runs"), 2) << summary;
    EXPECT_GT(number("kills"), 20) << summary;
    EXPECT_GE(number("max_phase"), 1) << summary;
    // One phase per finished run.
    size_t open = summary.find("\"phases\": [");
    std::string phases = summary.substr(open, summary.find(']', open) - open);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), ',') + 1, number("runs")) << summary;
    EXPECT_NE(summary.find("\"PlayerShot.Frontbulletstock\": "), std::string::npos);
}

// With --stage N the bot opens stage N for its run: after the first battle of a fresh install
// (always the first stage, with its tutorial) it goes home and starts stage N from its button,
// which stays shut to anyone else until the stage is won open.
TEST_F(Driver, AutoplayOpensAndPlaysTheStageItIsGiven) {
    Outcome r = exec("--headless --data " + data.string() + " --seed 3 --autoplay --stage 2 --seconds 900");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string summary = r.out.substr(r.out.rfind("{\"summary\""));
    size_t at = summary.find("\"runs\": ");
    ASSERT_NE(at, std::string::npos) << summary;
    EXPECT_GE(std::stoi(summary.substr(at + 8)), 3) << summary;
}

// With --home the bot returns home after each run, collects and buys upgrades through the
// buttons, and the levels it bought are in the store afterwards.
TEST_F(Driver, AutoplayAtHomeBuysUpgradesThatAreKept) {
    Outcome r = exec("--headless --data " + data.string() + " --seed 3 --clock 2030-01-02T03:04:05Z --autoplay "
                     "--home --seconds 1800");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string summary = r.out.substr(r.out.rfind("{\"summary\""));
    auto number = [&](const std::string& key) {
        size_t at = summary.find("\"" + key + "\": ");
        return at == std::string::npos ? -1 : std::stoi(summary.substr(at + key.size() + 4));
    };
    EXPECT_GE(number("runs"), 2) << summary;
    const int bought = number("FrontATK") + number("FrontShotSpeed") + number("FrontShotNum") + number("BackATK") +
                       number("BackShotSpeed") + number("BackShotNum");
    EXPECT_GT(bought, 0) << summary;
    EXPECT_GE(number("free_gems"), 1) << summary;

    std::ofstream(data / "levels.txt") << "dump PlayerStatus.FrontATK PlayerStatus.FrontShotSpeed PlayerStatus.FrontShotNum "
                                          "PlayerStatus.BackATK PlayerStatus.BackShotSpeed PlayerStatus.BackShotNum\n";
    Outcome kept = exec("--headless --data " + data.string() + " --script " + (data / "levels.txt").string());
    ASSERT_EQ(kept.exitCode, 0) << kept.out;
    int levels = 0;
    for (size_t at = kept.out.find('['); at < kept.out.find("summary"); at = kept.out.find('[', at + 1))
        levels += std::stoi(kept.out.substr(at + 1)) + std::stoi(kept.out.substr(kept.out.find(',', at) + 1));
    EXPECT_EQ(levels, 12 + bought) << kept.out;
}

// A patient player dresses the heroes with its gems (its saved ones and the day's three free ones):
// each hero's first bought costume goes on before any is levelled, levels go cheapest first, and
// gems kept for what they do not yet pay are not traded for coins; with every costume at its top
// level the gems become coins. What it bought is in its summary and in the store afterwards.
TEST_F(Driver, AutoplayAtHomeBuysAndLevelsCostumesWithItsGems) {
    struct Case {
        const char* setup;
        const char* summary;   // the end of the summary's home part
        const char* kept;
    };
    const Case cases[] = {
        {"set PlayerStatus.HaveMaseki 8\n",
         "\"gem_trades\": 0, \"costumes_bought\": [[0, 1], [1, 1]], \"costume_levels_bought\": [2, 1]}",
         "expect PlayerStatus.Costume == [1, 1]\nexpect PlayerStatus.CostumeLv == [1, 3, 0, 0, 1, 2, 0, 0]\n"
         "expect PlayerStatus.HaveMaseki == 1\n"},
        // Five gems: hero 1's costume is saved for rather than hero 0's second level bought.
        {"set PlayerStatus.HaveMaseki 2\n",
         "\"gem_trades\": 0, \"costumes_bought\": [[0, 1]], \"costume_levels_bought\": [0, 0]}",
         "expect PlayerStatus.Costume == [1, 0]\nexpect PlayerStatus.CostumeLv == [1, 1, 0, 0, 1, 0, 0, 0]\n"
         "expect PlayerStatus.HaveMaseki == 2\n"},
        // The review asked for after a new stage opened covers the screen until it is answered.
        {"set PlayerStatus.HaveMaseki 2\nset HomeManager.ReviewReady true\n",
         "\"gem_trades\": 0, \"costumes_bought\": [[0, 1]], \"costume_levels_bought\": [0, 0]}",
         "expect PlayerStatus.Costume == [1, 0]\nexpect HomeManager.ReviewReady == false\n"},
        {"set PlayerStatus.HaveMaseki 27\nset PlayerStatus.CostumeLv [1, 10, 10, 10, 1, 10, 10, 10]\n",
         "\"gem_trades\": 3, \"costumes_bought\": [], \"costume_levels_bought\": [0, 0]}",
         "expect PlayerStatus.Costume == [1, 1]\nexpect PlayerStatus.HaveMaseki == 0\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Outcome prepared = script(std::string("set GameManager.PlayCountTotal 1\nset TitleManager.FirstLogin true\n") +
                                  c.setup + "save PlayCountTotal FirstLogin HaveMaseki CostumeLv ReviewReady\n");
        ASSERT_EQ(prepared.exitCode, 0) << prepared.out;
        // Long enough for a visit home, too short for a run to end and bring gems.
        Outcome r = exec("--headless --data " + data.string() + " --seed 3 --clock 2030-01-02T03:04:05Z --autoplay "
                         "--home --seconds 30");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::string summary = r.out.substr(r.out.rfind("{\"summary\""));
        EXPECT_NE(summary.find("\"runs\": 0,"), std::string::npos) << summary;
        EXPECT_NE(summary.find(c.summary), std::string::npos) << c.setup << summary;
        Outcome kept = script(c.kept);
        EXPECT_EQ(kept.exitCode, 0) << c.setup << kept.out;
    }
}

}  // namespace
