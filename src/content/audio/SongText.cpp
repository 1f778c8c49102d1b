/*
 * Turns a song's text into a MidiSong one part at a time: a line is read, checked, given a channel
 * and copied until the loop is full. The first failure returns at once with its message, and song
 * then holds just the parts finished before it.
 */
#include "content/audio/SongText.h"

#include "content/audio/NoteText.h"

namespace qb::content::audio {

BuiltSong buildSong(const SongText& text) {
    BuiltSong out;
    const int steps = text.bars * 16;
    out.song.bpm = text.bpm;
    out.song.lengthTicks = steps * kTicksPerStep;
    uint8_t nextChannel = 0;
    for (const PartText& p : text.parts) {
        NoteLine line = p.drums ? readDrums(p.notes, p.velocity) : readMelody(p.notes, p.velocity, p.gate);
        std::string where = std::string(text.name) + ", part " + std::to_string(out.song.parts.size()) + ": ";
        if (!line.error.empty()) {
            out.error = where + line.error;
            return out;
        }
        // The zero test also guards the modulo and the copy loop's step. With 8 bars, 128 steps, a
        // 64-step line passes and a 48-step one fails.
        if (line.steps <= 0 || steps % line.steps != 0) {
            out.error = where + std::to_string(line.steps) + " steps do not fill " + std::to_string(steps);
            return out;
        }
        MidiPart part;
        if (p.drums) {
            part.channel = 9;
        } else {
            if (nextChannel == 9) ++nextChannel;
            if (nextChannel > 15) {
                out.error = where + "more parts than MIDI channels";
                return out;
            }
            part.channel = nextChannel++;
        }
        part.program = p.program;
        part.volume = p.volume;
        part.pan = p.pan;
        part.reverb = p.reverb;
        for (int from = 0; from < steps; from += line.steps)
            for (MidiNote n : line.notes) {
                // n is a copy, so every pass shifts the line's original ticks.
                n.tick += from * kTicksPerStep;
                part.notes.push_back(n);
            }
        out.song.parts.push_back(std::move(part));
    }
    return out;
}

}  // namespace qb::content::audio
