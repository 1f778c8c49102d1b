#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;

// The bot starts from a fresh install (language panel, first battle), plays runs back to back
// through the retry button and reports each run's phase.
TEST_F(Driver, AutoplayChainsRunsAndReportsThem) {
    Outcome r = exec("--headless --data " + data.string() + " --seed 3 --autoplay --seconds 900");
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
                     "--home --seconds 900");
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

}  // namespace
