#pragma once
#include "platform/Object.h"
#include "platform/World.h"

namespace qb {

// A manager's single instance: the first live copy becomes its world's instance of the class; a
// later copy removes its own object. Program-wide managers also survive scene changes. False
// when `self` gave way.
template <class T>
bool becomeInstance(T& self, bool programWide) {
    World& w = self.world();
    if (T* current = w.instance<T>(); current && current != &self) {
        self.object().destroy();
        return false;
    }
    w.setInstance(T::kClassName, self);
    if (programWide) self.object().persistent = true;
    return true;
}

// Whether the current world has a live instance of T (the driver's "Class.instance" flags).
template <class T>
bool hasInstance() {
    World* w = World::currentOrNull();
    return w && w->instance<T>();
}

}  // namespace qb
