#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Json.h"
#include "platform/Keys.h"
#include "platform/Math.h"

namespace qb::app {

// A line that cannot be read (exit 2) or a check that failed (exit 1).
struct LineError {
    int code;
    std::string message;
};

// One script line, read and range-checked before anything of it runs.
struct ScriptLine {
    enum class Op { Set, Scene, Run, Frames, Press, Move, Release, Click, Key, Focus, Slide, Clock, Expect, Until,
                    Dump, Save, Screenshot, Quit };
    Op op = Op::Quit;
    // set, expect, until: the one name; scene, click, slide: the object; focus: "out" or "in"; dump, save: every name;
    // screenshot: the file.
    std::vector<std::string> names;
    Json value;               // set, expect, until
    std::string comparison;   // expect, until: == != < <= > >=
    double number = 0;        // run, until: seconds; frames: a count; clock: a shift in seconds; slide
    std::string numberText;   // `number` as written, for messages
    Vec2 point;               // press, move
    Action action{};          // key
};

// Reads one line of a script (a CR before the line end is dropped, '#' starts a comment).
// Nullopt for a blank line; throws LineError{2, why} for a line that cannot be read.
std::optional<ScriptLine> readScriptLine(std::string_view text);

}  // namespace qb::app
