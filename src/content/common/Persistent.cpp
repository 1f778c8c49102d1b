/*
 * Creates the objects that carry the screen cover, music, sound effects and leaderboard, each
 * without a parent.
 */
#include "content/common/Build.h"

#include "flow/ScreenCover.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "services/Leaderboard.h"
#include "services/MusicPlayer.h"
#include "services/SoundEffects.h"

namespace qb::content {

void buildPersistentServices(World& w) {
    Object& fade = w.create("Fade");
    // Alpha 0 leaves the screen visible at first; double size reaches past the canvas edges.
    addPanel(fade, {kCanvasWidth * 2, kCanvasHeight * 2}, Color::rgb(0x000000, 0));
    fade.add<ScreenCover>();
    w.create("AudioManager").add<MusicPlayer>();
    w.create("SEManager").add<SoundEffects>();
    w.create("GooglePlay").add<Leaderboard>();
}

}  // namespace qb::content
