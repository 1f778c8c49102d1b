// The game in a window on SDL's dummy drivers, as a player starts it: the first frame is shown
// before the sound and text libraries load, and the game then runs with them until closed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

int framesIn(const fs::path& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().extension() == ".bmp";
    return n;
}

// Every pixel of the frame's picture is black.
bool allBlack(const fs::path& bmp) {
    SDL_Surface* s = SDL_LoadBMP(bmp.c_str());
    if (!s) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    bool black = rgb != nullptr;
    for (int y = 0; black && y < rgb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch);
        for (int x = 0; black && x < rgb->w; ++x) black = (row[x] & 0xffffff) == 0;
    }
    SDL_FreeSurface(rgb);
    return black;
}

TEST(Window, ShowsTheCanvasFirstThenRunsWithSoundAndTextsUntilClosed) {
    fs::path dir = fs::temp_directory_path() / ("qb-window-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path said = dir / "stderr.txt";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The dummy video driver writes each presented frame into the working folder.
        if (chdir(dir.c_str()) != 0 || !freopen(said.c_str(), "w", stderr)) _exit(127);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string data = (dir / "data").string();
        execl(QB_EXE, QB_EXE, "--data", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Waits for the title's frames however loaded the machine; a program that exits stops the wait.
    int status = 0;
    bool exited = false;
    for (int polls = 0; polls < 6000 && framesIn(dir) < 20 && !exited; ++polls) {
        exited = waitpid(child, &status, WNOHANG) == child;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!exited) {
        kill(child, SIGINT);   // as a window closed: SDL makes it a quit event
        ASSERT_EQ(waitpid(child, &status, 0), child);
    }
    std::ifstream in(said);
    std::string out((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_GE(framesIn(dir), 20) << out;
    EXPECT_EQ(out.find("not found"), std::string::npos) << out;
    EXPECT_EQ(out.find("no audio"), std::string::npos) << out;
    EXPECT_TRUE(allBlack(dir / "SDL_window1-00000001.bmp"));
    EXPECT_FALSE(allBlack(dir / "SDL_window1-00000020.bmp"));
    fs::remove_all(dir);
}

}  // namespace
