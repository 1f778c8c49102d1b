#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;

// The home background slides down 6 units a physics step, as the battle's does, and its tile jumps
// back to the top once it has left the screen.
TEST_F(Driver, TheHomeBackgroundSlidesAndWraps) {
    Outcome r = script(R"x(set TitleManager.FirstLogin true
set GameManager.PlayCountTotal 1
scene Home
dump pos:HomeBGSlide(0)
frames 30
dump pos:HomeBGSlide(0) pos:HomeBGSlide(1)
frames 330
dump pos:HomeBGSlide(0)
)x");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // 30 frames at 30 fps are 50 physics steps: 300 units. After 600 steps the first tile reached
    // -2208 at step 368, jumped to 2208 and has come down 232 steps since.
    EXPECT_NE(r.out.find(R"x({"pos:HomeBGSlide(0)": [0, 0, 0]})x"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"x({"pos:HomeBGSlide(0)": [0, -300, 0], "pos:HomeBGSlide(1)": [0, 1908, 0]})x"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(R"x({"pos:HomeBGSlide(0)": [0, 816, 0]})x"), std::string::npos) << r.out;
}

}  // namespace
