/*
 * Parsers that turn melody and drum text into timed notes. Both walk the text once and keep the
 * current position in line.steps, which ends up as the length of the line and is multiplied by
 * kTicksPerStep for each note's start. At the first bad symbol they set error and return at once,
 * with the notes read so far still in the result, so check error before using them.
 */
#include "content/audio/NoteText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace qb::content::audio {
namespace {

// Accepts a plain key number from 0 to 127, or a letter, an optional # or b, and a single octave
// digit.
std::optional<int> readPitch(std::string_view p) {
    if (p.empty()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(p[0]))) {
        int key = 0;
        for (char c : p) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            key = key * 10 + (c - '0');
            // Testing inside the loop also stops a long run of digits from overflowing key.
            if (key > 127) return std::nullopt;
        }
        return key;
    }
    // Semitones above c; a and b are the highest because the octave number changes at c.
    static constexpr int kLetter[] = {9, 11, 0, 2, 4, 5, 7};   // a b c d e f g
    char letter = char(std::tolower(static_cast<unsigned char>(p[0])));
    if (letter < 'a' || letter > 'g') return std::nullopt;
    int semitone = kLetter[letter - 'a'];
    size_t i = 1;
    // The letter is already consumed, so a 'b' here is a flat: bb3 is (3 + 1) * 12 + 11 - 1 = 58.
    if (i < p.size() && (p[i] == '#' || p[i] == 'b')) semitone += p[i++] == '#' ? 1 : -1;
    // Exactly one digit must remain, so c10 is refused.
    if (i + 1 != p.size() || !std::isdigit(static_cast<unsigned char>(p[i]))) return std::nullopt;
    int key = (p[i] - '0' + 1) * 12 + semitone;   // c4 is 60
    if (key < 0 || key > 127) return std::nullopt;
    return key;
}

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '|' || text[i] == '\n')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '|' && text[i] != '\n') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

}  // namespace

NoteLine readMelody(std::string_view text, int velocity, double gate) {
    NoteLine line;
    // A length carries over to the tokens after it: in "c4:2 d4 e4:8", d4 also lasts 2 steps.
    int steps = 4;
    for (std::string_view token : tokens(text)) {
        std::string_view pitches = token;
        if (size_t colon = token.find(':'); colon != std::string_view::npos) {
            pitches = token.substr(0, colon);
            std::string_view len = token.substr(colon + 1);
            bool digits = !len.empty() && len.size() <= 4;
            int n = 0;
            for (char c : len) {
                digits = digits && std::isdigit(static_cast<unsigned char>(c));
                n = n * 10 + (c - '0');
            }
            if (!digits || n <= 0) {
                line.error = "bad length in '" + std::string(token) + "'";
                return line;
            }
            steps = n;
        }
        // A rest adds no note but still moves the position on below.
        if (pitches != "r") {
            size_t from = 0;
            // The <= lets an empty pitch reach readPitch and fail, as in "c4+" or ":4".
            while (from <= pitches.size()) {
                size_t plus = std::min(pitches.find('+', from), pitches.size());
                auto key = readPitch(pitches.substr(from, plus - from));
                if (!key) {
                    line.error = "bad pitch in '" + std::string(token) + "'";
                    return line;
                }
                // gate shortens or stretches only the sounding part, while the position advances
                // by the full steps. The floor of one tick matters because writeMidi sorts
                // note-offs before note-ons at the same tick.
                int length = std::max(1, int(std::lround(steps * kTicksPerStep * gate)));
                // Pitches joined by + share this start tick, which makes a chord.
                line.notes.push_back({line.steps * kTicksPerStep, length, uint8_t(*key), uint8_t(velocity)});
                from = plus + 1;
            }
        }
        line.steps += steps;
    }
    return line;
}

NoteLine readDrums(std::string_view text, int velocity) {
    NoteLine line;
    for (char c : text) {
        if (c == ' ' || c == '|' || c == '\n') continue;
        if (c != '.') {
            int key = 0;
            switch (std::tolower(static_cast<unsigned char>(c))) {
                case 'k': key = 36; break;
                case 's': key = 38; break;
                case 'x': key = 37; break;
                case 'h': key = 42; break;
                case 'o': key = 46; break;
                case 'p': key = 44; break;
                case 'c': key = 49; break;
                case 'y': key = 51; break;
                case 'l': key = 45; break;
                case 'm': key = 47; break;
                case 't': key = 50; break;
                case 'a': key = 39; break;
                default:
                    line.error = std::string("unknown drum '") + c + "'";
                    return line;
            }
            // A capital letter is an accent: 96 becomes 120, and 110 stops at 127.
            int v = std::isupper(static_cast<unsigned char>(c)) ? std::min(127, velocity + 24) : velocity;
            line.notes.push_back({line.steps * kTicksPerStep, kTicksPerStep, uint8_t(key), uint8_t(v)});
        }
        // Hits and dots each take one step, so "k.h." is four steps with hits at 0 and 2.
        ++line.steps;
    }
    return line;
}

}  // namespace qb::content::audio
