// The leaderboard, the share and the review request as a player meets them, through the driver.
#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;
namespace fs = std::filesystem;

// The line of `out` holding `key`, or empty.
std::string lineWith(const std::string& out, const std::string& key) {
    // Only the first occurrence counts, so the key must be specific enough to miss earlier dumps.
    size_t at = out.find(key);
    if (at == std::string::npos) return "";
    size_t begin = out.rfind('\n', at);
    // With no newline before the key it stands on the first line, which begins at 0.
    begin = begin == std::string::npos ? 0 : begin + 1;
    // If the last line has no newline, find gives npos and substr clips the oversized count to the
    // end of the text.
    return out.substr(begin, out.find('\n', at) - begin);
}

// The run's score from a dump of "GameManager.GetScore".
std::string scoreIn(const std::string& out) {
    const std::string key = "\"GameManager.GetScore\": ";
    std::string line = lineWith(out, key);
    if (line.empty()) return "";
    size_t at = line.find(key) + key.size();
    // Takes the run of digits after the key: a line ending in 42} gives 42.
    return line.substr(at, line.find_first_not_of("0123456789", at) - at);
}

// The y of a dumped position "NAME": [x, y, z] in `line`.
std::string heightOf(const std::string& line, const std::string& name) {
    size_t at = line.find("\"" + name + "\": [");
    if (at == std::string::npos) return "none";
    // Skips x by moving past the first comma and space: [1, 2.5, 0] gives 2.5, as printed text
    // rather than a number.
    at = line.find(", ", at) + 2;
    return line.substr(at, line.find(',', at) - at);
}

class Boards : public Driver {
protected:
    // Runs a script of its own that saves the language, so the next run in the same data folder
    // loads it. A failed ASSERT here leaves only this helper, not the test that called it.
    void chooseLanguage(int language) {
        Outcome r = script("set ChooseLanguage.Language " + std::to_string(language) + "\nsave Language\nquit\n");
        ASSERT_EQ(r.exitCode, 0) << r.out;
    }
};

// A run on the first stage over a board that already holds a better score; the second stage's
// board holds one entry of its own.
const char* const kRunOnStage1 = R"(set GameManager.PlayCountTotal 1
set GameManager.StageNum 0
set GooglePlay.RankingBoard0 [99999, 20291224]
set GooglePlay.RankingBoard1 [500, 20291111]
scene Battle
until GameManager.Gamestate == 3 timeout 120
run 1.5
dump services GameManager.GetScore
)";

// Plays one run per language, then goes through the board window's tabs. The dumps come out as
// JSON in the order the script names the fields, so the expected strings below must follow that
// order.
TEST_F(Boards, AScoreReachesItsStagesBoardAndTheWindowShowsItInEitherLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* tab;
        const char* empty;
        const char* share;
    };
    const Case cases[] = {
        {0, "ランキング", "ステージ1", "まだ記録がありません", "シェア"},
        {1, "RANKING", "Stage 1", "No scores yet", "Share"},
    };
    for (const Case& c : cases) {
        // The store goes first so the second language does not start from the first one's saves;
        // removing it after chooseLanguage would lose the language too.
        fs::remove_all(data / "save.sqlite3");
        chooseLanguage(c.language);
        Outcome r = script(std::string(kRunOnStage1) + R"(click ResaultWindow.ShowRanking
frames 1
dump text:BoardWindow.Title text:BoardWindow.ShowStage(0).Caption text:ShareController.Share.Caption scale:ShareController.Share
dump text:BoardWindow.RankText[0] text:BoardWindow.ScoreText[0] text:BoardWindow.RankText[1] text:BoardWindow.ScoreText[1] text:BoardWindow.DateText[1] text:BoardWindow.ScoreText[2] scale:BoardWindow.EmptyText
dump scale:BoardWindow.LatestMark pos:BoardWindow.LatestMark pos:BoardWindow.RankText[1]
click BoardWindow.ShowStage(1)
frames 1
dump text:BoardWindow.ScoreText[0] text:BoardWindow.DateText[0] text:BoardWindow.ScoreText[1] scale:BoardWindow.LatestMark
click BoardWindow.ShowStage(2)
frames 1
dump text:BoardWindow.ScoreText[0] scale:BoardWindow.EmptyText text:BoardWindow.EmptyText.Label
click BoardWindow.Close
frames 1
dump BoardWindow.alive ResaultWindow.instance GooglePlay.Instance
)");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::string score = scoreIn(r.out);
        // std::stoi throws on an empty string, so a missing score has to end the test here.
        ASSERT_FALSE(score.empty()) << r.out;
        // The new score must stay below the 99999 already on the board, or it would not be the
        // second row checked below.
        ASSERT_LT(std::stoi(score), 99999);
        // The service entry carries the stage index and the score, so a 42 on the first stage
        // reads board:0:42.
        EXPECT_NE(r.out.find("{\"services\": [\"board:0:" + score + "\"]"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(std::string("{\"text:BoardWindow.Title\": \"") + c.title +
                             "\", \"text:BoardWindow.ShowStage(0).Caption\": \"" + c.tab +
                             "\", \"text:ShareController.Share.Caption\": \"" + c.share +
                             "\", \"scale:ShareController.Share\": [1, 1, 1]}"),
                  std::string::npos)
            << r.out;
        // Row 0 is the entry set by the script and row 1 the new score, with its date 20300102
        // shown as 2030/01/02. Row 2 is blank, and the empty notice has scale 0 because the board
        // has entries.
        EXPECT_NE(r.out.find(R"({"text:BoardWindow.RankText[0]": "1", "text:BoardWindow.ScoreText[0]": "99999", )"
                             R"("text:BoardWindow.RankText[1]": "2", "text:BoardWindow.ScoreText[1]": ")" +
                             score +
                             R"(", "text:BoardWindow.DateText[1]": "2030/01/02", "text:BoardWindow.ScoreText[2]": "", )"
                             R"("scale:BoardWindow.EmptyText": [0, 0, 0]})"),
                  std::string::npos)
            << r.out;
        // This board was never set, so its first row is blank and the notice is at full scale in
        // the chosen language.
        EXPECT_NE(r.out.find(std::string(R"({"text:BoardWindow.ScoreText[0]": "", "scale:BoardWindow.EmptyText": [1, 1, 1], )") +
                             "\"text:BoardWindow.EmptyText.Label\": \"" + c.empty + "\"}"),
                  std::string::npos)
            << "the third stage's board has no entry yet\n" << r.out;
        // The mark belongs to the new score on the first stage's board, so it has scale 0 on this
        // tab.
        EXPECT_NE(r.out.find(R"({"text:BoardWindow.ScoreText[0]": "500", "text:BoardWindow.DateText[0]": "2029/11/11", )"
                             R"("text:BoardWindow.ScoreText[1]": "", "scale:BoardWindow.LatestMark": [0, 0, 0]})"),
                  std::string::npos)
            << "the second stage's tab shows its own board\n" << r.out;
        // The pos: prefix matters: an earlier dump already holds text:BoardWindow.RankText[1], and
        // lineWith would stop there.
        const std::string marked = lineWith(r.out, "pos:BoardWindow.RankText[1]");
        EXPECT_NE(marked.find(R"({"scale:BoardWindow.LatestMark": [1, 1, 1], )"), std::string::npos)
            << "the new score's row is marked\n" << r.out;
        // Only the heights are compared: the mark and the rank text share a row but need not share
        // an x.
        EXPECT_EQ(heightOf(marked, "pos:BoardWindow.LatestMark"), heightOf(marked, "pos:BoardWindow.RankText[1]"))
            << marked;
        EXPECT_NE(r.out.find(R"({"BoardWindow.alive": false, "ResaultWindow.instance": true, "GooglePlay.Instance": true})"), std::string::npos)
            << "closing leaves the result as it was\n" << r.out;
    }
}

// The script has no save command, so what the second start finds was written by the run itself.
// That includes the 99999 entry, which the script only set: the board is kept whole.
TEST_F(Boards, BoardsOutliveARestart) {
    Outcome first = script(std::string(kRunOnStage1) + "dump GooglePlay.RankingBoard0\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const std::string score = scoreIn(first.out);
    // A board is a flat list of score and date pairs, with the better score first.
    const std::string board = "{\"GooglePlay.RankingBoard0\": [99999, 20291224, " + score + ", 20300102]}";
    ASSERT_NE(first.out.find(board), std::string::npos) << first.out;

    Outcome second = script("dump GooglePlay.RankingBoard0 GooglePlay.RankingBoard1 GooglePlay.RankingBoard2\n");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("{\"GooglePlay.RankingBoard0\": [99999, 20291224, " + score +
                              R"(, 20300102], "GooglePlay.RankingBoard1": [], "GooglePlay.RankingBoard2": []})"),
              std::string::npos)
        << "only the saved board comes back: a board set by the script alone was never saved\n" << second.out;
}

// A width of 0 means the file could not be loaded; otherwise pixels holds width * height entries.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;   // RGBA8888, row by row
};

Picture load(const fs::path& png) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return p;
    // Both pictures are brought to one format, so equal colours give equal numbers however each
    // PNG stores them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    // Freed before the result is tested, so a failed conversion does not leak the loaded surface.
    SDL_FreeSurface(loaded);
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are pitch bytes apart, which can be more than width * 4, so each row is found by
        // its pitch and only its visible pixels are copied.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        p.pixels.insert(p.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return p;
}

// Pixels inside the result window's frame (at half the canvas: x 50-575, y 315-830; its edges,
// where the moving field shows through, left out) that differ between two pictures.
int differingInWindow(const Picture& a, const Picture& b) {
    int differing = 0;
    // Covers 490 rows of 505 pixels, 247450 in all. Both pictures must reach at least x 564 and y
    // 819, since the index is not checked; each uses its own width to find a row.
    for (int y = 330; y < 820; ++y)
        for (int x = 60; x < 565; ++x)
            differing += a.pixels[size_t(y) * a.width + x] != b.pixels[size_t(y) * b.width + x];
    return differing;
}

// Shares from the open board window, then compares the shared picture with a screenshot from
// before the share, showing the board, and one from after it, showing the result.
TEST_F(Boards, SharingPutsThePictureOfTheResultInTheDataFolderAndTheTextToTheSheet) {
    chooseLanguage(1);
    const fs::path picture = data / "image.png";
    // The --verbose flag is there for the debug log, where the picture's path is looked for below.
    Outcome r = script(std::string(kRunOnStage1) + R"(click ResaultWindow.ShowRanking
frames 1
screenshot )" + (data / "board.png").string() + R"(
click ShareController.Share
frames 3
dump services BoardWindow.alive
screenshot )" + (data / "result.png").string() + "\n", "--verbose");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string score = scoreIn(r.out);
    // Dumping the services also empties their list: the score sent to the board was reported by
    // the run's own dump, so only the later calls appear. The line break in the shared text is
    // escaped in the JSON, hence the doubled backslash.
    EXPECT_NE(r.out.find("{\"services\": [\"boards\", \"share:Stage1 Get Score" + score +
                         "\\n#Quellbarrow\"], \"BoardWindow.alive\": false}"),
              std::string::npos)
        << r.out;
    // The newlines on both sides require the path to stand alone on its line.
    EXPECT_NE(r.out.find("\n" + picture.string() + "\n"), std::string::npos) << "the picture's path is in the debug log\n"
                                                                            << r.out;
    ASSERT_TRUE(fs::exists(picture)) << r.out;
    const Picture shared = load(picture), result = load(data / "result.png"), board = load(data / "board.png");
    // A picture that failed to load has width 0 and no pixels, so the sizes must be asserted
    // before any pixel is compared.
    ASSERT_EQ(shared.width, 621);
    ASSERT_EQ(shared.height, 1344);
    ASSERT_EQ(result.width, 621);
    ASSERT_EQ(board.width, 621);
    EXPECT_EQ(differingInWindow(shared, result), 0) << "the picture shows the result window";
    // The threshold is about 4 percent of the compared area, well above a few stray pixels.
    EXPECT_GT(differingInWindow(shared, board), 10000) << "and not the board window that asked for it";
}

// The picture cannot be written (a folder holds its name): the share says why and never opens the
// sheet with a picture that is not there, and the game goes on.
TEST_F(Boards, AShareWithoutItsPictureStopsWithTheReason) {
    // The folder is given a child so that it is not empty; the last check looks for that child.
    fs::create_directories(data / "image.png" / "kept");
    Outcome r = script(std::string(kRunOnStage1) + R"(click ResaultWindow.ShowRanking
frames 1
click ShareController.Share
frames 5
dump services ResaultWindow.instance
)");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("cannot write the picture " + (data / "image.png").string() + ": it is a folder"),
              std::string::npos)
        << r.out;
    // The list holds the opening of the boards but no share entry, which shows the sheet was not
    // reached.
    EXPECT_NE(r.out.find(R"({"services": ["boards"], "ResaultWindow.instance": true})"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(data / "image.png" / "kept")) << "nothing of the player's is removed";
}

// Follows the request through one start and a second: due after the run, asked at the first visit
// home, answered with Later, then absent. The lone services dump before the first visit clears the
// run's own entries, so the next list holds only the review.
TEST_F(Boards, AReviewIsAskedForOnceAfterAStageOpens) {
    Outcome first = script(R"(set GameManager.PlayCountTotal 1
set GameManager.StageNum 0
set GameManager.HiScore [1000, 0, 0, 0]
scene Battle
until GameManager.Gamestate == 3 timeout 120
run 1.5
dump HomeManager.ReviewReady GameManager.OpenStage
dump services
scene Home
frames 2
dump services HomeManager.ReviewReady ReviewPrompt.alive
run 1
dump ReviewPrompt.alive text:ReviewPrompt.Title
click ReviewPrompt.Later
frames 1
dump services ReviewPrompt.alive
scene Home
run 1
dump services ReviewPrompt.alive
quit
)");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_NE(first.out.find(R"({"HomeManager.ReviewReady": true, "GameManager.OpenStage": 1})"), std::string::npos)
        << first.out;
    // Two frames into the visit the request is out and ReviewReady already false, while the prompt
    // is not up yet: the flag is cleared by asking, not by the answer.
    EXPECT_NE(first.out.find(R"({"services": ["review"], "HomeManager.ReviewReady": false, "ReviewPrompt.alive": false})"),
              std::string::npos)
        << "asked at the first visit, and no longer due\n" << first.out;
    // No language was chosen in this data folder, so the title is in the default language, index
    // 0.
    EXPECT_NE(first.out.find(R"({"ReviewPrompt.alive": true, "text:ReviewPrompt.Title": "楽しんでいますか？"})"),
              std::string::npos)
        << "the prompt shows once the platform has answered\n" << first.out;
    // The expected text spans two lines, so the dump after the answer and the one after the next
    // visit must follow each other directly.
    EXPECT_NE(first.out.find(R"({"services": [], "ReviewPrompt.alive": false}
{"services": [], "ReviewPrompt.alive": false})"),
              std::string::npos)
        << "answered, and not asked at the next visit\n" << first.out;

    // Sets nothing first, so ReviewReady comes from the store and shows that the cleared flag was
    // saved.
    Outcome second = script("scene Home\nrun 1\ndump services ReviewPrompt.alive HomeManager.ReviewReady\n");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find(R"({"services": [], "ReviewPrompt.alive": false, "HomeManager.ReviewReady": false})"),
              std::string::npos)
        << "nor after a restart\n" << second.out;
}

TEST_F(Boards, ThePromptsButtonsRateOrLetItBe) {
    struct Case {
        const char* button;
        const char* services;
    };
    const Case cases[] = {
        {"ReviewPrompt.Rate", R"({"services": ["open:https://quellbarrow.example/store"], "ReviewPrompt.alive": false})"},
        {"ReviewPrompt.Later", R"({"services": [], "ReviewPrompt.alive": false})"},
    };
    for (const Case& c : cases) {
        // Sets the flag directly instead of playing a run, and gives the prompt a second to
        // appear. The dump before the click takes the review entry off the list, leaving only what
        // the button causes.
        Outcome r = script(std::string("set HomeManager.ReviewReady true\nscene Home\nrun 1\ndump services\nclick ") +
                           c.button + "\nframes 1\ndump services ReviewPrompt.alive\n");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        // Both buttons close the prompt; Rate also opens one page, while Later calls no service.
        EXPECT_NE(r.out.find(c.services), std::string::npos) << c.button << "\n" << r.out;
    }
}

}  // namespace
