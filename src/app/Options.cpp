#include "app/Options.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace qb::app {

namespace {

std::optional<double> numberArg(const char* s) {
    char* end = nullptr;
    double d = std::strtod(s, &end);
    if (end == s || *end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        auto count = [&](double lo, double hi) -> std::optional<double> {
            const char* v = value();
            if (!v) return std::nullopt;
            auto d = numberArg(v);
            if (!d || *d < lo || *d > hi || *d != std::floor(*d)) {
                error = std::string(a) + " takes a whole number from " + std::to_string(long(lo)) + " to " +
                        std::to_string(long(hi)) + ", got '" + v + "'";
                return std::nullopt;
            }
            return d;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--home") {
            o.homeBetweenRuns = true;
        } else if (a == "--stage") {
            auto d = count(0, 3);
            if (!d) return std::nullopt;
            o.stage = int(*d);
        } else if (a == "--seconds") {
            const char* v = value();
            if (!v) return std::nullopt;
            auto d = numberArg(v);
            if (!d || *d < 0) {
                error = std::string("--seconds takes a number of seconds, got '") + v + "'";
                return std::nullopt;
            }
            o.seconds = *d;
        } else if (a == "--data") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--seed") {
            auto d = count(0, 9007199254740991.0);
            if (!d) return std::nullopt;
            o.seed = uint64_t(*d);
            o.seedGiven = true;
        } else if (a == "--fps") {
            auto d = count(1, 1000);
            if (!d) return std::nullopt;
            o.fps = int(*d);
            o.fpsGiven = true;
        } else if (a == "--clock") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.clock = v;
        } else if (a == "--wav") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.wav = v;
        } else if (a == "--script") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.script = v;
        } else {
            error = "unknown option '" + std::string(a) + "' (see --help)";
            return std::nullopt;
        }
    }
    if ((o.script || o.autoplay || o.clock || o.wav) && !o.headless) {
        error = "--script, --autoplay, --clock and --wav need --headless";
        return std::nullopt;
    }
    if (o.headless && o.script && o.autoplay) {
        error = "choose either --script or --autoplay";
        return std::nullopt;
    }
    if (o.headless && !o.script && !o.autoplay) {
        error = "--headless needs --script FILE (or - for standard input) or --autoplay";
        return std::nullopt;
    }
    return o;
}

const char* helpText() {
    return R"(Quellbarrow: a portrait 2D shooting game.

Usage:
  quellbarrow [--data DIR] [--seed N] [--fps N]
      Opens the game in a window. Drag to move the heroes.
  quellbarrow --headless [options] --script FILE|-
  quellbarrow --headless [options] --autoplay [--stage N] [--seconds S] [--home]
      Runs the same scenes without a window and ends with a one-line JSON summary.
      With --wav FILE it also writes what the run sounded like.

Options:
  --data DIR     folder of the save store and share pictures (default: the per-user data folder)
  --seed N       seed of the game's random numbers (headless default 1)
  --fps N        headless frame rate, frames of 1/N s (default 30); the window's frame cap (default 60)
  --clock T      headless wall clock start, e.g. 2030-01-02T03:04:05Z (default: now)
  --script FILE  run a scenario, one command a line ('-' reads standard input)
  --autoplay     a bot plays battles back to back through the pointer and the buttons
  --stage N      the stage index 0-3 the bot plays (default 0)
  --seconds S    how long the bot plays, in simulated seconds (default 600)
  --home         between runs the bot goes home: it collects the away reward, missions and free
                 gems, trades gems for coins and buys upgrades, then starts the next run
  --wav FILE     headless: write the run's sound, effects and music mixed as the window plays
                 them, to a 16-bit stereo 44100 Hz WAV file
  --help         this text

Sound: the music is MIDI played through a General MIDI sound font (Debian's timgm6mb-soundfont;
SDL_SOUNDFONTS names another). Without one the game says so and plays the effects alone; without
an audio device it says so and runs silent.

Script commands (durations are simulated seconds of frames; '#' starts a comment):
  set NAME VALUE          set a shared field; VALUE is a JSON literal: 3, 0.5, true, [1, 2],
                          "2030-01-02T03:04:05Z" for date-times
  scene NAME              load a scene ("Title", "Home", "Battle") at once
  run S                   advance S seconds          frames N     advance exactly N frames
  press X Y               pointer down at canvas (X, Y), then one frame
  move X Y                pointer moves, then one frame
  release                 pointer up, then one frame
  click BUTTON            press and release a named button (e.g. TotchChange.ChangeButton)
  slide SLIDER V          drag a named slider to the value V
  clock +31m              move the wall clock (units s, m, h, d; negative moves it back)
  expect NAME OP VALUE    check a value; OP is one of == != < <= > >=
  until NAME OP VALUE [timeout S]   run frames until it holds (default timeout 60 s)
  dump NAME...            print one JSON line with the values asked for
  save KEY...             save store keys from their fields as the game does
  screenshot FILE.png     write the next frame to a PNG file
  quit                    end the process at once, as a player closing the game

Names: shared fields ("GameManager.Phase"), an instance field of the one live component of a
class ("Boss00Action.HP"), "Class.alive", "Time.timeScale", "count:TAG" (live objects with a tag),
"pos:NAME", "scale:NAME", "text:NAME" (named objects), "sounds" and "services" (calls since the
last read), "volumes", "pools".

Exit codes: 0 done, 1 a failed expect/until or a failing screenshot, 2 a line that cannot be read
(the message gives its line number) or a bad option.
)";
}

}  // namespace qb::app
