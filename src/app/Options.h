#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace qb::app {

struct Options {
    bool headless = false;
    bool help = false;
    bool verbose = false;           // the debug log on standard error
    std::string dataDir;            // empty: the per-user data folder
    uint64_t seed = 0;              // 0: drawn from the clock in a window, 1 headless
    bool seedGiven = false;
    int fps = 30;                   // headless frame rate; the window's frame cap
    bool fpsGiven = false;
    std::optional<std::string> clock;   // headless wall clock start
    std::optional<std::string> script;  // file, or "-" for standard input
    std::optional<std::string> wav;     // headless: write what the run sounded like here
    std::optional<std::string> replay;  // play this recording back
    bool autoplay = false;
    bool homeBetweenRuns = false;   // the bot goes home after each run, collects and upgrades
    int stage = 0;
    double seconds = 600;
};

// Reads the command line; on a bad option returns nullopt with `error` set.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string helpText();   // with every limit of Limits.h in it
// The command line's options; nothing, after printing the help (`exitCode` 0) or what is wrong
// (`exitCode` 2), when there is nothing to run.
std::optional<Options> commandLine(int argc, char** argv, int& exitCode);

}  // namespace qb::app
