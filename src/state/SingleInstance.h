#pragma once
#include "platform/Object.h"

namespace qb {

// A manager's shared instance: the first live copy becomes it; a later copy removes its own
// object. Program-wide managers also survive scene changes. False when `self` gave way.
template <class T>
bool becomeInstance(T& self, Ref<T>& instance, bool programWide) {
    if (instance.alive() && instance.get() != &self) {
        self.object().destroy();
        return false;
    }
    instance = Ref<T>(&self);
    if (programWide) self.object().persistent = true;
    return true;
}

// Called from the manager's destructor. A handle outlives its world: left set, it could match an
// object of the next world that reuses the slot, so it is cleared when it is this copy or dead.
template <class T>
void releaseInstance(const T& self, Ref<T>& instance) {
    if (!instance.alive() || instance.get() == &self) instance = {};
}

}  // namespace qb
