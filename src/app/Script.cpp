#include "app/Script.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/Probe.h"
#include "app/Session.h"
#include "platform/Keys.h"
#include "platform/Widgets.h"

namespace qb::app {

namespace {

// A line that cannot be read (exit 2) or a check that failed (exit 1).
struct LineError {
    int code;
    std::string message;
};

std::vector<std::string> splitWords(const std::string& line) {
    // Words are separated by blanks; a "quoted string" (or an [array]) stays one word.
    std::vector<std::string> words;
    std::string cur;
    int depth = 0;
    bool quoted = false;
    for (char c : line) {
        if (quoted) {
            cur += c;
            if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if ((c == ' ' || c == '\t') && depth <= 0) {
            if (!cur.empty()) words.push_back(std::move(cur)), cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.empty()) words.push_back(std::move(cur));
    return words;
}

std::string stripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

double number(const std::string& word, const char* what) {
    char* end = nullptr;
    double d = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(d))
        throw LineError{2, std::string(what) + " must be a number, got '" + word + "'"};
    return d;
}

// "+31m", "-2h", "45s", "1d" → seconds.
double clockShift(const std::string& word) {
    if (word.size() < 2) throw LineError{2, "clock takes a shift like +31m, -2h, 45s or 1d"};
    double unit = 0;
    switch (word.back()) {
        case 's': unit = 1; break;
        case 'm': unit = 60; break;
        case 'h': unit = 3600; break;
        case 'd': unit = 86400; break;
        default: throw LineError{2, "clock shift '" + word + "' needs a unit: s, m, h or d"};
    }
    return number(word.substr(0, word.size() - 1), "the clock shift") * unit;
}

struct Condition {
    std::string name, op;
    Json value;
};

Condition condition(const std::vector<std::string>& w, size_t from) {
    if (w.size() < from + 3) throw LineError{2, "expected NAME OP VALUE"};
    static const char* ops[] = {"==", "!=", "<", "<=", ">", ">="};
    bool known = false;
    for (const char* op : ops) known |= w[from + 1] == op;
    if (!known) throw LineError{2, "unknown comparison '" + w[from + 1] + "' (use == != < <= > >=)"};
    std::string error;
    auto v = Json::parse(w[from + 2], error);
    if (!v) throw LineError{2, "bad value: " + error};
    return {w[from], w[from + 1], *v};
}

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
    bool run(const std::vector<std::string>& w) {
        const std::string& cmd = w[0];
        auto need = [&](size_t n, const char* usage) {
            if (w.size() != n + 1) throw LineError{2, std::string("usage: ") + usage};
        };
        if (cmd == "set") {
            if (w.size() != 3) throw LineError{2, "usage: set NAME VALUE"};
            std::string error;
            auto v = Json::parse(w[2], error);
            if (!v) throw LineError{2, "bad value: " + error};
            if (!probe_.write(w[1], *v, error)) throw LineError{2, error};
        } else if (cmd == "scene") {
            need(1, "scene NAME");
            if (!s_.hasScene(w[1])) throw LineError{2, "unknown scene '" + w[1] + "'"};
            s_.world().loadSceneNow(w[1]);
        } else if (cmd == "run") {
            need(1, "run SECONDS");
            s_.runSeconds(nonNegative(number(w[1], "run's seconds")));
        } else if (cmd == "frames") {
            need(1, "frames N");
            s_.runFrames(long(nonNegative(number(w[1], "the frame count"))));
        } else if (cmd == "press" || cmd == "move") {
            need(2, "press|move X Y");
            Vec2 p{float(number(w[1], "x")), float(number(w[2], "y"))};
            if (cmd == "press") s_.world().input().pointerDown(p);
            else s_.world().input().pointerMove(p);
            s_.runFrames(1);
        } else if (cmd == "release") {
            need(0, "release");
            s_.world().input().pointerUp(s_.world().input().pointer().position);
            s_.runFrames(1);
        } else if (cmd == "click") {
            need(1, "click BUTTON");
            Button* b = s_.world().findButton(w[1]);
            if (!b) throw LineError{2, "no live button named '" + w[1] + "'"};
            tap(b->object().worldPosition());
        } else if (cmd == "key" || cmd == "focus") {
            keyOrFocus(w);
        } else if (cmd == "slide") {
            need(2, "slide SLIDER VALUE");
            Slider* sl = s_.world().findSlider(w[1]);
            if (!sl) throw LineError{2, "no live slider named '" + w[1] + "'"};
            tap(sl->pointFor(float(number(w[2], "the slider value"))));
        } else if (cmd == "clock") {
            need(1, "clock +31m|-2h|...");
            s_.clock().advance(clockShift(w[1]));
        } else if (cmd == "expect") {
            Condition c = condition(w, 1);
            if (w.size() != 4) throw LineError{2, "usage: expect NAME OP VALUE"};
            Json actual = read(c.name);
            if (!holds(actual, c.op, c.value))
                throw LineError{1, "expect failed: " + c.name + " is " + actual.dump() + ", not " + c.op + " " +
                                       c.value.dump()};
        } else if (cmd == "until") {
            Condition c = condition(w, 1);
            double timeout = 60;
            if (w.size() == 6 && w[4] == "timeout") timeout = nonNegative(number(w[5], "the timeout"));
            else if (w.size() != 4) throw LineError{2, "usage: until NAME OP VALUE [timeout SECONDS]"};
            long limit = std::lround(timeout * s_.fps());
            Json actual = read(c.name);
            for (long n = 0; !holds(actual, c.op, c.value); ++n) {
                if (n >= limit)
                    throw LineError{1, "until timed out after " + w.back() + " s: " + c.name + " is " + actual.dump()};
                s_.runFrames(1);
                actual = read(c.name);
            }
        } else if (cmd == "dump") {
            if (w.size() < 2) throw LineError{2, "usage: dump NAME..."};
            Json out = Json::object();
            for (size_t i = 1; i < w.size(); ++i) out.add(w[i], read(w[i]));
            std::cout << out.dump() << std::endl;
        } else if (cmd == "save") {
            if (w.size() < 2) throw LineError{2, "usage: save KEY..."};
            for (size_t i = 1; i < w.size(); ++i)
                if (!s_.saveKey(w[i])) throw LineError{2, "unknown save key '" + w[i] + "'"};
        } else if (cmd == "screenshot") {
            need(1, "screenshot FILE.png");
            if (!s_.screenshot(w[1])) throw LineError{1, "could not write the screenshot " + w[1]};
        } else if (cmd == "quit") {
            need(0, "quit");
            return true;
        } else {
            throw LineError{2, "unknown command '" + cmd + "'"};
        }
        return false;
    }

private:
    static double nonNegative(double d) {
        if (d < 0) throw LineError{2, "a negative duration"};
        return d;
    }
    Json read(const std::string& name) {
        std::string error;
        auto v = probe_.read(name, error);
        if (!v) throw LineError{2, error};
        return *v;
    }
    // `key NAME`: down for one frame, up for the next, as `click` taps; `focus out|in`: the
    // window loses or regains the player's attention, then one frame.
    void keyOrFocus(const std::vector<std::string>& w) {
        Input& input = s_.world().input();
        if (w[0] == "focus") {
            if (w.size() != 2 || (w[1] != "out" && w[1] != "in")) throw LineError{2, "usage: focus out|in"};
            input.focusChanged(w[1] == "in");
            s_.runFrames(1);
            return;
        }
        if (w.size() != 2) throw LineError{2, "usage: key NAME (Esc, P, Left, Right, A, D, Space, Enter)"};
        auto action = actionForKey(w[1]);
        if (!action) throw LineError{2, "unknown key '" + w[1] + "' (Esc, P, Left, Right, A, D, Space, Enter)"};
        input.actionDown(*action);
        s_.runFrames(1);
        input.actionUp(*action);
        s_.runFrames(1);
    }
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
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        auto words = splitWords(stripComment(line));
        if (words.empty()) continue;
        try {
            if (runner.run(words)) return {0, true};
        } catch (const LineError& e) {
            std::cerr << "line " << number << ": " << e.message << "\n";
            return {e.code, false};
        }
    }
    return {};
}

}  // namespace qb::app
