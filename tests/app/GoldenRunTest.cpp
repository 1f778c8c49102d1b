// Golden runs: fixed seeds give the same summaries and the same pictures, pixel for pixel, as
// when they were recorded. A change of code shape must leave these untouched.
// QB_RECORD_GOLDEN=1 writes the file anew instead of comparing (only for a deliberate change of
// behaviour).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;
namespace fs = std::filesystem;

// Lies in the source tree, so a new recording changes the checked files directly.
const fs::path kGoldenDir = fs::path(QB_TEST_SOURCE_DIR) / "golden";

// Takes the last summary in the output up to its line end, or an empty string if there is none.
std::string summaryOf(const std::string& out) {
    size_t at = out.rfind("{\"summary\"");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

// FNV-1a over the RGBA pixels, so the file's compression does not matter.
std::string pixelHash(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    // The error text takes the place of the hash, so a missing picture shows its cause in the
    // comparison.
    if (!loaded) return std::string("unreadable: ") + IMG_GetError();
    // RGBA32 fixes the byte order to R, G, B, A on every machine, with 4 bytes a pixel; the loops
    // below rely on both.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < rgba->h; ++y) {
        // A row may be padded, so rows are found by pitch, while only w * 4 bytes of each enter
        // the hash.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w * 4; ++x) h = (h ^ row[x]) * 1099511628211ull;
    }
    std::ostringstream s;
    // The size is part of the text, so pictures with the same bytes but another shape differ. It
    // is written before std::hex and stays decimal.
    s << rgba->w << "x" << rgba->h << ":" << std::hex << h;
    SDL_FreeSurface(rgba);
    return s.str();
}

// Splits each line at its first tab. A missing file gives an empty map, which the size check in
// the test then reports.
std::map<std::string, std::string> readGolden() {
    std::map<std::string, std::string> m;
    std::ifstream in(kGoldenDir / "expected.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        m[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return m;
}

class GoldenRun : public Driver {
protected:
    std::map<std::string, std::string> actual;
};

TEST_F(GoldenRun, SeedsAndAScriptedBattleMatchTheirRecording) {
    for (int seed = 1; seed <= 5; ++seed) {
        // Without this, a seed's battle would start from what the seed before it had saved.
        fs::remove_all(data / "store");
        Outcome r = exec("--headless --data " + (data / "store").string() + " --seed " + std::to_string(seed) +
                         " --clock 2030-01-02T03:04:05Z --autoplay --stage 0 --seconds 600");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        actual["autoplay-seed-" + std::to_string(seed)] = summaryOf(r.out);
    }

    std::ifstream in(kGoldenDir / "battle.txt");
    std::string lines((std::istreambuf_iterator<char>(in)), {});
    // The data folder's name changes with each process, so the script carries a placeholder for
    // it.
    lines = std::regex_replace(lines, std::regex("@DIR@"), data.string());
    Outcome r = script(lines, "--seed 1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    actual["battle-summary"] = summaryOf(r.out);
    actual["battle-dump"] = r.out.substr(0, r.out.find('\n'));
    for (const char* shot : {"at5", "at30", "at62", "at70"})
        actual[std::string("battle-") + shot] = pixelHash(data / (std::string(shot) + ".png"));

    // Reached only after all runs have exited with 0. The skip also leaves the test before the
    // comparison.
    if (std::getenv("QB_RECORD_GOLDEN")) {
        std::ofstream out(kGoldenDir / "expected.txt");
        out << "# name<TAB>value, written by QB_RECORD_GOLDEN=1 app_tests --gtest_filter=GoldenRun.*\n";
        for (auto& [k, v] : actual) out << k << '\t' << v << '\n';
        GTEST_SKIP() << "recorded";
    }
    const auto golden = readGolden();
    ASSERT_EQ(golden.size(), actual.size()) << "the recording is missing or incomplete";
    // at() throws for a name that was not recorded; together with the equal sizes this means both
    // sides hold the same names.
    for (auto& [k, v] : actual) EXPECT_EQ(v, golden.at(k)) << k;
}

}  // namespace
