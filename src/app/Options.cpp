/*
 * Turns the program's arguments into an Options value and builds the help text. parseOptions goes
 * through the arguments once, filling in fields and stopping at the first bad one, and only then
 * checks which options may stand together, so their order on the command line does not matter.
 * commandLine wraps it for the program's start: it prints the error or the help and sets the exit
 * code, or hands the options on. helpText fills marks in a fixed text from the constants in
 * Limits.h.
 */
#include "app/Options.h"

#include <cstring>
#include <iostream>
#include <string_view>
#include <utility>

#include "app/Json.h"
#include "app/Limits.h"

#include "platform/Keys.h"

namespace qb::app {

// argv[0] is skipped. A repeated option overwrites the earlier value, so the last one wins. --help
// only sets a flag, so a bad option or combination beside it is still reported as an error.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument by advancing the loop's own i, so the loop does not read it
        // again as an option. Whatever follows is taken, even with a leading dash: that lets
        // "--script -" work, and makes "--data --verbose" name a folder "--verbose". The view a
        // was made before i moves, so messages still name the option.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // A null from value() has already set error, so the callers below just return nullopt for
        // both a missing and a bad number.
        auto number = [&](Range r) -> std::optional<double> {
            const char* v = value();
            return v ? readNumber(v, a, r, error) : std::nullopt;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--home") {
            o.homeBetweenRuns = true;
        } else if (a == "--stage") {
            auto d = number({0, 3, true});
            if (!d) return std::nullopt;
            o.stage = int(*d);
        } else if (a == "--seconds") {
            auto d = number(kSeconds);
            if (!d) return std::nullopt;
            o.seconds = *d;
        } else if (a == "--data") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--seed") {
            // The top of the range is 2^53 - 1: up to there a double holds every whole number
            // exactly, so the seed comes through the conversion to uint64_t unchanged.
            auto d = number({0, 9007199254740991.0, true});
            if (!d) return std::nullopt;
            o.seed = uint64_t(*d);
            o.seedGiven = true;
        } else if (a == "--fps") {
            auto d = number({1, 1000, true});
            if (!d) return std::nullopt;
            o.fps = int(*d);
            // "--fps 30" leaves the same number in fps as giving no option, so this flag is what
            // tells them apart; the --replay check below needs it.
            o.fpsGiven = true;
        } else if (a == "--clock") {
            const char* v = value();
            if (!v) return std::nullopt;
            // Kept as typed: a malformed date is not noticed in this function.
            o.clock = v;
        } else if (a == "--wav") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.wav = v;
        } else if (a == "--replay") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.replay = v;
        } else if (a == "--script") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.script = v;
        } else {
            error = "unknown option '" + std::string(a) + "' (see --help)";
            return std::nullopt;
        }
    }
    // Tested first, so --replay with --script gets this message rather than one about --headless.
    // --wav is let through here but still meets the next check, so a replay can write a WAV file
    // only when headless.
    if (o.replay && (o.script || o.autoplay || o.seedGiven || o.fpsGiven || o.clock || o.stage != 0 || o.homeBetweenRuns)) {
        error = "--replay takes the seed, frame rate, clock and input from its file: it goes with --headless, "
                "--data, --wav and --verbose only";
        return std::nullopt;
    }
    if ((o.script || o.autoplay || o.clock || o.wav) && !o.headless) {
        error = "--script, --autoplay, --clock and --wav need --headless";
        return std::nullopt;
    }
    // The check above has already turned away --script and --autoplay without --headless, so this
    // one only has to catch both being given.
    if (o.headless && o.script && o.autoplay) {
        error = "choose either --script or --autoplay";
        return std::nullopt;
    }
    // Without a window there is no player, so a script, the bot or a recording has to supply the
    // input.
    if (o.headless && !o.script && !o.autoplay && !o.replay) {
        error = "--headless needs --script FILE (or - for standard input), --autoplay or --replay FILE";
        return std::nullopt;
    }
    return o;
}

// exitCode is written only when nothing is returned, so a caller must not read it after getting
// options back. Errors go to standard error and the help to standard output, which lets the help
// be piped to a pager.
std::optional<Options> commandLine(int argc, char** argv, int& exitCode) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "quellbarrow: " << error << "\n";
        exitCode = 2;
        return std::nullopt;
    }
    if (options->help) {
        std::cout << helpText();
        exitCode = 0;
        return std::nullopt;
    }
    return options;
}

std::string helpText() {
    // The raw string ends at the first closing parenthesis followed directly by a double quote, so
    // the text must not contain that pair. Marks in braces and @KEYS@ are filled in below; the
    // defaults and the 0-3 of --stage are typed by hand and have to follow the code when it
    // changes.
    std::string text = R"(Quellbarrow: a portrait 2D shooting game.

Usage:
  quellbarrow [--data DIR] [--seed N] [--fps N]
      Opens the game in a window. Drag to move the heroes, or use the keys below or a gamepad
      (stick or pad moves, A swaps, Start pauses). The game pauses when the window loses focus;
      its size and place are kept in window.txt in the data folder.
  quellbarrow --headless [options] --script FILE|-
  quellbarrow --headless [options] --autoplay [--stage N] [--seconds S] [--home]
      Runs the same scenes without a window and ends with a one-line JSON summary.
      With --wav FILE it also writes what the run sounded like.
  quellbarrow [--headless] [--data DIR] --replay FILE
      Plays a recorded run back (in a window, or headless with its summary) and checks it
      against the state the recording kept for every second; a difference ends it with
      "replay desync at second N" and exit code 1. Every run is recorded into replays/ in the
      data folder: last-stage<N>.qbr as the program ends, best-stage<N>.qbr for the run that set
      a stage's best score.

Options:
  --data DIR     folder of the save store and share pictures (default: the per-user data folder)
  --seed N       seed of the game's random numbers (headless default 1)
  --fps N        headless frame rate, frames of 1/N s (default 30); the window's frame cap (default 60)
  --clock T      headless wall clock start, e.g. 2030-01-02T03:04:05Z, from {earliest} to
                 {latest} (default: now)
  --script FILE  run a scenario, one command a line ('-' reads standard input)
  --autoplay     a bot plays battles back to back through the pointer and the buttons
  --stage N      the stage index 0-3 the bot plays (default 0)
  --seconds S    how long the bot plays, in simulated seconds, 0 to {seconds} (default 600)
  --home         between runs the bot goes home: it collects the away reward, missions and free
                 gems, buys and levels costumes with gems (trading the rest for coins) and buys
                 upgrades, then starts the next run
  --replay FILE  play a recorded run (.qbr) back
  --wav FILE     headless: write the run's sound, effects and music mixed as the window plays
                 them, to a 16-bit stereo 44100 Hz WAV file
  --verbose      write the game's debug log (developer notes) to standard error
  --help         this text

Keys:
@KEYS@

Sound: the music is MIDI played through a General MIDI sound font (Debian's timgm6mb-soundfont;
SDL_SOUNDFONTS names another). Without one the game says so and plays the effects alone; without
an audio device it says so and runs silent.

Script commands (durations are simulated seconds of frames, at most {seconds}; '#' starts a comment;
lines may end in CR LF):
  set NAME VALUE          set a shared field; VALUE is a JSON literal: 3, 0.5, true, [1, 2],
                          "2030-01-02T03:04:05Z" for date-times, arrays nested at most {depth} deep;
                          it must fit the field (whole numbers of 32 bits for int fields)
  scene NAME              load a scene ("Title", "Home", "Battle") at once
  run S                   advance S seconds (0 to {seconds})
  frames N                advance exactly N frames (0 to {frames})
  press X Y               pointer down at canvas (X, Y), then one frame; the canvas is {width} x {height}
                          with (0, 0) at its centre, and X, Y may reach half a canvas past its edges
                          (X from {x}, Y from {y})
  move X Y                pointer moves, then one frame
  release                 pointer up, then one frame
  click BUTTON            press and release a named button (e.g. TotchChange.ChangeButton)
  key NAME                a key down for one frame, then up for one (Esc, P, Left, Right, A, D,
                          Space, Enter)
  focus out|in            the window loses or regains focus, then one frame
  slide SLIDER V          drag a named slider to the value V
  clock +31m              move the wall clock (units s, m, h, d; negative moves it back), by at
                          most {days} days, and within {earliest} to {latest}
  expect NAME OP VALUE    check a value; OP is one of == != < <= > >=
  until NAME OP VALUE [timeout S]   run frames until it holds (timeout 0 to {seconds} s, default 60)
  dump NAME...            print one JSON line with the values asked for
  save KEY...             save store keys from their fields as the game does
  screenshot FILE.png     write the next frame to a PNG file
  quit                    end the process at once, as a player closing the game

Names: shared fields ("GameManager.Phase"), an instance field of the one live component of a
class ("Boss00Action.HP"), "Class.alive", "Time.timeScale", "count:TAG" (live objects with a tag),
"pos:NAME", "scale:NAME", "text:NAME" (named objects), "sounds" and "services" (calls since the
last read), "volumes", "pools".

Exit codes: 0 done, 1 a failed expect/until, a failing screenshot or a replay desync, 2 a line that
cannot be read (the message gives its line number), a replay file that cannot be played or a bad
option.
)";
    const std::pair<const char*, std::string> figures[] = {
        {"{seconds}", figure(kSeconds.hi)},
        {"{frames}", figure(kFrames.hi)},
        {"{days}", figure(kMaxClockShiftDays)},
        {"{earliest}", formatIso(kEarliestClock)},
        {"{latest}", formatIso(kLatestClock)},
        {"{width}", figure(kCanvasWidth)},
        {"{height}", figure(kCanvasHeight)},
        {"{x}", figure(kPointerX.lo) + " to " + figure(kPointerX.hi)},
        {"{y}", figure(kPointerY.lo) + " to " + figure(kPointerY.hi)},
        {"{depth}", std::to_string(Json::kMaxDepth)},
    };
    // The search starts over after each replacement until the mark is gone, so a mark such as
    // {seconds} may appear many times. A value must not contain its own mark, or the loop would
    // never end.
    for (const auto& [mark, value] : figures)
        for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, std::strlen(mark), value);
    std::string keys;
    for (const KeyHelp& k : kKeyHelp) {
        std::string line = "  " + std::string(k.keys);
        // The arrows are one column each but three bytes.
        const size_t shown = line.size() - 4 * size_t(line.find("←") != std::string::npos);
        // Pads the keys so that descriptions start at column 16, with one space left when the keys
        // reach that far. A row of 12 bytes holding both arrows shows as 12 - 4 = 8 columns and
        // gets 8 spaces.
        line += std::string(shown < 16 ? 16 - shown : 1, ' ') + k.english + "\n";
        keys += line;
    }
    // The 7 characters include the mark's newline, since the rows bring their own. If the mark
    // were missing from the text, replace would get npos and throw std::out_of_range.
    text.replace(text.find("@KEYS@\n"), 7, keys);
    return text;
}

}  // namespace qb::app
