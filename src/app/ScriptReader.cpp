/*
 * Turns one line of script text into a checked ScriptLine without touching the game. The comment
 * is cut off first, the rest is split into words, the first word picks the command from a table,
 * and the command's case checks the word count and converts the arguments. Whatever does not fit
 * is thrown as LineError with code 2, so the runner can take the fields its command uses as filled
 * and in range.
 */
#include "app/ScriptReader.h"

#include <algorithm>

#include "app/Limits.h"

namespace qb::app {

namespace {

using Op = ScriptLine::Op;

// Quotes and brackets stay in the words, because the value is parsed as JSON later: set a "x y"
// gives the three words set, a and "x y". A quote left open takes the rest of the line into its
// word.
std::vector<std::string> splitWords(std::string_view line) {
    // Words are separated by blanks; a "quoted string" (or an [array]) stays one word.
    std::vector<std::string> words;
    std::string cur;
    long depth = 0;
    bool quoted = false;
    for (char c : line) {
        // Inside quotes blanks and brackets are plain text, so "[" in a string does not disturb
        // the depth.
        if (quoted) {
            cur += c;
            if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        if (c == '[') ++depth;
        if (c == ']') --depth;
        // For [1, [2, 3]] the depth goes 1, 2, 1, 0, so its blanks do not split it. A stray ]
        // takes the depth below zero, and <= still lets blanks separate words then.
        if ((c == ' ' || c == '\t') && depth <= 0) {
            // The clear is needed because a moved-from string has an unspecified value.
            if (!cur.empty()) words.push_back(std::move(cur)), cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.empty()) words.push_back(std::move(cur));
    return words;
}

// A # between quotes belongs to the string and is kept. The result is a view into the caller's
// text, so it must not outlive it.
std::string_view stripComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

double number(const std::string& word, const char* what, Range r) {
    std::string error;
    auto d = readNumber(word, what, r, error);
    if (!d) throw LineError{2, error};
    return *d;
}

double duration(const std::string& word, const char* what, Range r) {
    std::string error;
    auto d = readNumber(word, what, r, error);
    if (d) return *d;
    // The old wording for the commonest slip stays first, so the cause reads at a glance.
    if (word.starts_with('-')) error = "a negative duration: " + error;
    throw LineError{2, error};
}

// "+31m", "-2h", "45s", "1d" → seconds.
double clockShift(const std::string& word) {
    // One character could be a bare unit with no number before it.
    if (word.size() < 2) throw LineError{2, "clock takes a shift like +31m, -2h, 45s or 1d"};
    double unit = 0;
    const char* what = "";
    switch (word.back()) {
        case 's': unit = 1, what = "a clock shift in seconds"; break;
        case 'm': unit = 60, what = "a clock shift in minutes"; break;
        case 'h': unit = 3600, what = "a clock shift in hours"; break;
        case 'd': unit = 86400, what = "a clock shift in days"; break;
        default: throw LineError{2, "clock shift '" + word + "' needs a unit: s, m, h or d"};
    }
    // The limit in days is converted to the unit written, so every unit allows the same span: for
    // hours it is the number of days times 24. The result is in seconds, so -2h becomes -2 * 3600
    // = -7200.
    const double most = kMaxClockShiftDays * 86400 / unit;
    return number(word.substr(0, word.size() - 1), what, {-most, most}) * unit;
}

Json literal(const std::string& word) {
    std::string error;
    auto v = Json::parse(word, error);
    if (!v) throw LineError{2, "bad value: " + error};
    return *v;
}

// NAME OP VALUE from word `from` on.
void condition(const std::vector<std::string>& w, size_t from, ScriptLine& out) {
    // With from = 1 this asks for at least four words, the command included. Surplus words are
    // left to the caller, since until may go on with a timeout.
    if (w.size() < from + 3) throw LineError{2, "expected NAME OP VALUE"};
    static constexpr std::string_view ops[] = {"==", "!=", "<", "<=", ">", ">="};
    // The runner's comparison relies on this check, as it treats an operator it does not recognise
    // as >=.
    if (std::find(std::begin(ops), std::end(ops), w[from + 1]) == std::end(ops))
        throw LineError{2, "unknown comparison '" + w[from + 1] + "' (use == != < <= > >=)"};
    out.names = {w[from]};
    out.comparison = w[from + 1];
    out.value = literal(w[from + 2]);
}

struct Command {
    std::string_view name;
    Op op;
};
// Names are matched exactly, case included. A new command needs a row here, a case in
// readScriptLine for its arguments and one in the runner to carry it out.
constexpr Command kCommands[] = {
    {"set", Op::Set},         {"scene", Op::Scene},   {"run", Op::Run},       {"frames", Op::Frames},
    {"press", Op::Press},     {"move", Op::Move},     {"release", Op::Release}, {"click", Op::Click},
    {"key", Op::Key},         {"focus", Op::Focus},
    {"slide", Op::Slide},     {"clock", Op::Clock},   {"expect", Op::Expect}, {"until", Op::Until},
    {"dump", Op::Dump},       {"save", Op::Save},     {"screenshot", Op::Screenshot}, {"quit", Op::Quit},
};

}  // namespace

std::optional<ScriptLine> readScriptLine(std::string_view text) {
    // std::getline removes just the LF, so a line ending in CR LF would otherwise carry the CR
    // into its last word.
    if (text.ends_with('\r')) text.remove_suffix(1);
    const auto w = splitWords(stripComment(text));
    // A line holding just a comment has no words left either and counts as blank.
    if (w.empty()) return std::nullopt;
    const auto* cmd = std::find_if(std::begin(kCommands), std::end(kCommands),
                                   [&](const Command& c) { return c.name == w[0]; });
    if (cmd == std::end(kCommands)) throw LineError{2, "unknown command '" + w[0] + "'"};

    ScriptLine line;
    line.op = cmd->op;
    // n counts the words after the command, and the match is exact: surplus words are refused as
    // well as missing ones.
    auto need = [&](size_t n, const char* usage) {
        if (w.size() != n + 1) throw LineError{2, std::string("usage: ") + usage};
    };
    switch (line.op) {
        case Op::Set:
            need(2, "set NAME VALUE");
            line.names = {w[1]};
            line.value = literal(w[2]);
            break;
        case Op::Scene:
        case Op::Click:
            need(1, line.op == Op::Scene ? "scene NAME" : "click BUTTON");
            line.names = {w[1]};
            break;
        case Op::Run:
            need(1, "run SECONDS");
            line.number = duration(w[1], "run", kSeconds);
            break;
        case Op::Frames:
            need(1, "frames N");
            line.number = duration(w[1], "frames", kFrames);
            break;
        case Op::Press:
        case Op::Move:
            need(2, "press|move X Y");
            line.point = {float(number(w[1], "x", kPointerX)), float(number(w[2], "y", kPointerY))};
            break;
        case Op::Release:
            need(0, "release");
            break;
        case Op::Key: {
            constexpr const char* kUsage = "key NAME (Esc, P, Left, Right, A, D, Space, Enter)";
            need(1, kUsage);
            auto action = actionForKey(w[1]);
            if (!action) throw LineError{2, "unknown key '" + w[1] + "': " + kUsage};
            line.action = *action;
            break;
        }
        case Op::Focus:
            if (w.size() != 2 || (w[1] != "out" && w[1] != "in")) throw LineError{2, "usage: focus out|in"};
            line.names = {w[1]};
            break;
        case Op::Slide:
            need(2, "slide SLIDER VALUE");
            line.names = {w[1]};
            line.number = number(w[2], "the slider value", kSliderValue);
            break;
        case Op::Clock:
            need(1, "clock +31m|-2h|...");
            line.number = clockShift(w[1]);
            break;
        case Op::Expect:
            condition(w, 1, line);
            // Too few words were already refused by condition, so this catches anything after the
            // value.
            if (w.size() != 4) throw LineError{2, "usage: expect NAME OP VALUE"};
            break;
        case Op::Until:
            condition(w, 1, line);
            // The default timeout is 60 seconds. The number and its text are set together, because
            // the timeout message prints the text as the script wrote it.
            line.number = 60;
            line.numberText = "60";
            // Six words are until, NAME, OP, VALUE, timeout and SECONDS; any count other than six
            // or four is an error.
            if (w.size() == 6 && w[4] == "timeout") {
                line.number = duration(w[5], "until's timeout", kSeconds);
                line.numberText = w[5];
            } else if (w.size() != 4) {
                throw LineError{2, "usage: until NAME OP VALUE [timeout SECONDS]"};
            }
            break;
        case Op::Dump:
        case Op::Save:
            if (w.size() < 2) throw LineError{2, line.op == Op::Dump ? "usage: dump NAME..." : "usage: save KEY..."};
            line.names.assign(w.begin() + 1, w.end());
            break;
        case Op::Screenshot:
            need(1, "screenshot FILE.png");
            line.names = {w[1]};
            break;
        case Op::Quit:
            need(0, "quit");
            break;
    }
    return line;
}

}  // namespace qb::app
