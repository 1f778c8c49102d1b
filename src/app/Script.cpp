/*
 * Runs a scenario one line at a time: the text is parsed, lines that change the game directly are
 * handed to the session's recording, and the Runner then acts on the session or checks a value
 * through the probe. Input lines also run frames, so the world has reacted before the following
 * line is read. Failures travel as LineError up to runScript, which prints the line number and
 * stops with the error's code.
 */
#include "app/Script.h"

#include <cmath>
#include <iostream>

#include "app/DirectLines.h"
#include "app/Probe.h"
#include "app/ScriptReader.h"
#include "app/Session.h"
#include "platform/Keys.h"
#include "platform/Widgets.h"

namespace qb::app {

namespace {

using Op = ScriptLine::Op;

// Equality takes values of any type, while the ordered comparisons accept numbers and booleans and
// throw for the rest. The last return stands for >=, which holds because the reader lets through
// six operators and five are handled above it.
bool holds(const Json& actual, const std::string& op, const Json& expected) {
    if (op == "==") return actual == expected;
    if (op == "!=") return !(actual == expected);
    bool numeric = (actual.type == Json::Type::Number || actual.type == Json::Type::Bool) &&
                   (expected.type == Json::Type::Number || expected.type == Json::Type::Bool);
    if (!numeric) throw LineError{2, "'" + op + "' compares numbers only, got " + actual.dump()};
    double a = actual.number, b = expected.number;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

class Runner {
public:
    explicit Runner(Session& s) : s_(s), probe_(s.world()) {}

    // Returns true when the line asked to quit.
    bool run(const ScriptLine& l) {
        switch (l.op) {
            case Op::Set:
            case Op::Scene:
            case Op::Clock:
            // These go through the same function that a replay uses to run its recorded lines.
            case Op::Save: runDirectLine(s_.world(), s_.clock(), l); break;
            case Op::Run: s_.runSeconds(l.number); break;
            case Op::Frames: s_.runFrames(long(l.number)); break;
            case Op::Press:
            case Op::Move:
                if (l.op == Op::Press) s_.world().input().pointerDown(l.point);
                else s_.world().input().pointerMove(l.point);
                // Without this frame the next line would see a world that had not yet handled the
                // pointer.
                s_.runFrames(1);
                break;
            case Op::Release:
                // The line carries no coordinates, so the pointer is let go where it last was.
                s_.world().input().pointerUp(s_.world().input().pointer().position);
                s_.runFrames(1);
                break;
            case Op::Click: {
                Button* b = s_.world().findButton(l.names[0]);
                if (!b) throw LineError{2, "no live button named '" + l.names[0] + "'"};
                // The position is passed by value and the button is not touched again, so it may
                // vanish during the tap's first frame.
                tap(b->object().worldPosition());
                break;
            }
            case Op::Slide: {
                Slider* sl = s_.world().findSlider(l.names[0]);
                if (!sl) throw LineError{2, "no live slider named '" + l.names[0] + "'"};
                tap(sl->pointFor(float(l.number)));
                break;
            }
            case Op::Expect: {
                Json actual = read(l.names[0]);
                if (!holds(actual, l.comparison, l.value))
                    throw LineError{1, "expect failed: " + l.names[0] + " is " + actual.dump() + ", not " +
                                           l.comparison + " " + l.value.dump()};
                break;
            }
            case Op::Until: {
                // The timeout is counted in frames: 0.5 s at 60 fps gives 30. The condition is
                // tested before any frame runs, so one that already holds costs no time, and it is
                // tested once more after the 30th frame before the line fails.
                long limit = std::lround(l.number * s_.fps());
                Json actual = read(l.names[0]);
                for (long n = 0; !holds(actual, l.comparison, l.value); ++n) {
                    if (n >= limit)
                        throw LineError{1, "until timed out after " + l.numberText + " s: " + l.names[0] + " is " +
                                               actual.dump()};
                    s_.runFrames(1);
                    actual = read(l.names[0]);
                }
                break;
            }
            case Op::Dump: {
                Json out = Json::object();
                // All names are read before anything is printed, so one unknown name fails the
                // line without partial output.
                for (const std::string& name : l.names) out.add(name, read(name));
                std::cout << out.dump() << std::endl;
                break;
            }
            case Op::Screenshot: {
                std::string error;
                if (!s_.screenshot(l.names[0], error))
                    throw LineError{1, "could not write the screenshot " + l.names[0] + ": " + error};
                break;
            }
            case Op::Key:
                // Down for one frame, up for the next, as `click` taps.
                s_.world().input().actionDown(l.action);
                s_.runFrames(1);
                s_.world().input().actionUp(l.action);
                s_.runFrames(1);
                break;
            case Op::Focus:
                s_.world().input().focusChanged(l.names[0] == "in");
                s_.runFrames(1);
                break;
            case Op::Quit: return true;
        }
        return false;
    }

private:
    // Turns the probe's error into code 2, an unreadable line, as opposed to the code 1 of a check
    // that did not hold.
    Json read(const std::string& name) {
        std::string error;
        auto v = probe_.read(name, error);
        if (!v) throw LineError{2, error};
        return *v;
    }
    // Press and release fall in separate frames, so the world sees the pointer held for one whole
    // frame.
    void tap(Vec2 p) {
        s_.world().input().pointerDown(p);
        s_.runFrames(1);
        s_.world().input().pointerUp(p);
        s_.runFrames(1);
    }

    Session& s_;
    Probe probe_;
};

}  // namespace

ScriptResult runScript(Session& session, std::istream& in) {
    Runner runner(session);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        try {
            // Parsing happens just before a line runs, so the lines above a faulty one have
            // already taken effect. A direct command is recorded before it is run and without its
            // CR: "set x 1\r" is kept as its first 7 characters.
            auto line = readScriptLine(text);
            if (line && changesGameDirectly(line->op))
                session.recordCommand(std::string_view(text).substr(0, text.find_last_not_of("\r") + 1));
            if (line && runner.run(*line)) return {0, true};
        } catch (const LineError& e) {
            std::cerr << "line " << number << ": " << e.message << "\n";
            return {e.code, false};
        }
    }
    return {};
}

}  // namespace qb::app
