#include "content/common/Build.h"

#include "flow/Fade.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "services/AudioManager.h"
#include "services/SEManager.h"

namespace qb::content {

void buildPersistentServices(World& w) {
    Object& fade = w.create("Fade");
    addPanel(fade, {kCanvasWidth * 2, kCanvasHeight * 2}, Color::rgb(0x000000, 0));
    fade.add<Fade>();
    w.create("AudioManager").add<AudioManager>();
    w.create("SEManager").add<SEManager>();
}

}  // namespace qb::content
