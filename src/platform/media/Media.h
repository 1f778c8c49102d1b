#pragma once
#include <memory>
#include <string>
#include <vector>

namespace qb {

class MidiSynth;
class SoundSystem;
class TextRasterizer;

// The backends that need SDL_mixer (with FluidSynth and its codecs), SDL_ttf and fontconfig:
// about fifty shared libraries, which take longer to load than the rest of the start. They live
// in a module of their own, loaded when first wanted, so that a window shows its first frame
// before they load.
struct MediaBackends {
    // SDL_mixer on the audio device; silent, keeping its state, without one.
    std::unique_ptr<SoundSystem> (*openSound)();
    // SDL_ttf with the installed fonts; null, with the reason on stderr, without a usable font.
    std::unique_ptr<TextRasterizer> (*openText)();
    // FluidSynth with this sound font at this rate; null with `error` set when it does not load.
    std::unique_ptr<MidiSynth> (*openSynth)(const std::string& soundFont, int rate, std::string& error);
};

inline constexpr const char* kMediaModule = "libquellbarrow_media.so";
// The module's one exported function: `const MediaBackends* qb_media_backends()`.
inline constexpr const char* kMediaEntry = "qb_media_backends";

// Where the module is looked for, first found first: beside the running program (an installed
// copy), then the folder it was built into.
std::vector<std::string> mediaPlaces();

// Loads the module from the first of mediaPlaces() that holds it (loading it again finds it
// loaded) and returns its backends. Null, with `error` saying what was not found, when the module
// or a library it needs is missing.
const MediaBackends* loadMedia(std::string& error);
// The same from one file.
const MediaBackends* loadMediaFrom(const std::string& path, std::string& error);

}  // namespace qb
