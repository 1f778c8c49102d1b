/*
 * Locks or starts one stage: a click stores the stage for the battle, then loads it after the
 * fade.
 */
#include "flow/StageClick.h"

#include "flow/ScreenCover.h"
#include "platform/World.h"
#include "services/SoundEffects.h"

namespace qb {

void StageClick::awake() {
    // The first stage is always open.
    setShown(Mask, stagenum != 0 && game().progress.openStage < stagenum);
}

void StageClick::Click() {
    // With openStage 1, stages 0 and 1 start; stage 2 stays silent.
    if (game().progress.openStage < stagenum) return;
    if (auto* fade = world().instance<ScreenCover>()) fade->FadeIn(0.5);
    game().run.stage = stagenum;
    startSequence("StageStart", StageStart());
    SoundEffects::uise(3);
}

Sequence StageClick::StageStart() {
    co_await wait(0.5);
    World::current().loadScene("Battle");
}

}  // namespace qb
