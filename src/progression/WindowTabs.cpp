/*
 * Moves windows instead of hiding them. An index out of range changes nothing, and only the
 * opening made by awake is silent.
 */
#include "progression/WindowTabs.h"

#include "services/SoundEffects.h"

namespace qb {

void WindowTabs::awake() {
    startflag = true;
    OpenWindow(0);
}

void WindowTabs::OpenWindow(int num) {
    if (num < 0 || num >= int(Window.size())) return;
    for (int i = 0; i < int(Window.size()); ++i)
        if (Object* o = Window[size_t(i)].get()) o->position = i == num ? Vec3{0, 0, 0} : Vec3{3000, 0, 0};
    if (!startflag) SoundEffects::uise(0);
    startflag = false;
}

}  // namespace qb
