/*
 * Shares texts through SdlServices, then reads back both SDL's clipboard and the list of calls the
 * service recorded.
 */
#include "platform/sdl/SdlServices.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace qb {
namespace {

// The clipboard lives in SDL's video layer; the dummy driver keeps it in memory.
class SdlServicesTest : public ::testing::Test {
protected:
    // SDL reads the driver's name when video starts, so the variable is set first.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ASSERT_TRUE(ok) << SDL_GetError();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so `ok` keeps a failed
        // start from being matched by a quit.
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // SDL hands the caller a buffer to release with SDL_free, so the text is copied into a string
    // first.
    static std::string clipboard() {
        char* text = SDL_GetClipboardText();
        std::string s = text ? text : "";
        SDL_free(text);
        return s;
    }
    bool ok = false;
};

TEST_F(SdlServicesTest, AShareLeavesItsTextAndLinkOnTheClipboard) {
    struct Case { const char* text; const char* link; const char* clipboard; };
    const Case cases[] = {
        {"Stage1 Get Score0\n#Quellbarrow", "https://quellbarrow.example/",
         "Stage1 Get Score0\n#Quellbarrow\nhttps://quellbarrow.example/"},
        {"Stage4スコア90獲得！\n#クェルバロウ", "", "Stage4スコア90獲得！\n#クェルバロウ"},
    };
    SdlServices services;
    for (const Case& c : cases) {
        services.share(c.text, c.link, "/tmp/image.png");
        EXPECT_EQ(clipboard(), c.clipboard);
        // One service handles both cases, so takeCalls must also empty the list: the second share
        // expects its own entry alone.
        EXPECT_EQ(services.takeCalls(), std::vector<std::string>{std::string("share:") + c.text})
            << "recorded as the driver reports it";
    }
}

}  // namespace
}  // namespace qb
