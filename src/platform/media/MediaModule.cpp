// The entry of libquellbarrow_media.so: the one symbol it exports (MediaModule.map).
#include "platform/media/FluidMidiSynth.h"
#include "platform/media/Media.h"
#include "platform/media/SdlSound.h"
#include "platform/media/SdlText.h"

namespace qb {
namespace {

std::unique_ptr<SoundSystem> openSound() { return std::make_unique<SdlSound>(); }
std::unique_ptr<TextRasterizer> openText() { return SdlText::create(); }
std::unique_ptr<MidiSynth> openSynth(const std::string& soundFont, int rate, std::string& error) {
    return FluidMidiSynth::create(soundFont, rate, error);
}

// The order must match the fields of MediaBackends. The table has static storage, so the pointer
// handed out stays valid while the module is loaded.
constexpr MediaBackends kBackends{openSound, openText, openSynth};

}  // namespace
}  // namespace qb

// C linkage keeps the name unmangled, so loadMediaFrom can find it by the string in kMediaEntry.
extern "C" const qb::MediaBackends* qb_media_backends() { return &qb::kBackends; }
