/*
 * Chooses the sound font file for the music and words the message for playing without one. A
 * non-empty SDL_SOUNDFONTS is final: if its first entry fails, the installed paths are not tried.
 * `why` is written only on failure.
 */
#include "platform/SoundFont.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace qb {
namespace {

// Where Debian's General MIDI sound fonts land; default-GM.sf2 is the system's chosen one.
constexpr std::string_view kInstalled[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

// Checks just the four-byte RIFF tag, so a missing or shorter file fails, but the rest is not
// examined.
bool readable(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    char magic[4] = {};
    return f.read(magic, 4) && std::string_view(magic, 4) == "RIFF";
}

}  // namespace

std::optional<std::string> findSoundFont(std::string& why) {
    if (const char* env = std::getenv("SDL_SOUNDFONTS"); env && *env) {
        std::string_view list(env);
        // "/a.sf2:/b.sf2" gives "/a.sf2"; without a separator the whole value is taken.
        std::string first(list.substr(0, list.find_first_of(":;")));
        if (readable(first)) return first;
        why = "the sound font '" + first + "' named by SDL_SOUNDFONTS cannot be read";
        return std::nullopt;
    }
    for (std::string_view p : kInstalled)
        if (readable(std::string(p))) return std::string(p);
    why = "no General MIDI sound font is installed (timgm6mb-soundfont, or set SDL_SOUNDFONTS)";
    return std::nullopt;
}

std::string noMusicMessage(const std::string& why) {
    return "quellbarrow: " + why + "; playing the effects without music";
}

}  // namespace qb
