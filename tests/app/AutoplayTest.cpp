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

}  // namespace
