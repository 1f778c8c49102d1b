#include "services/ReviewPrompt.h"

#include <cstdio>

#include "platform/World.h"
#include "services/SoundEffects.h"

namespace qb {

void ReviewPrompt::Rate() {
    world().services().openAddress(kStorePage);
    object().destroy();
    SoundEffects::uise(2);
}

void ReviewPrompt::Later() {
    object().destroy();
    SoundEffects::uise(2);
}

Sequence ReviewPrompt::RequestReviewAndroid(World& w) {
    w.services().requestReview();
    co_await wait(kAnswerSeconds);
    const Template* t = w.findTemplate(kTemplate);
    if (!t) {
        std::fprintf(stderr, "review: no template %s to ask with\n", kTemplate);
        co_return;
    }
    // A root of the current scene, built last: drawn over everything and closed with the scene.
    const ObjRef prompt(w.instantiate(*t, nullptr));
    co_await until([prompt] { return !prompt.alive(); });
}

}  // namespace qb
