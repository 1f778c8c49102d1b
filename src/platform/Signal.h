#pragma once
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "platform/Function.h"
#include "platform/Object.h"

namespace qb {

// How a lower layer tells whoever cares that something happened, without knowing who that is.
// A subscription belongs to a component and ends when the component's object dies, so a signal
// that outlives a scene calls nobody from the old scene. Slots are fixed: no allocation, ever.
template <class... Args>
class Signal {
public:
    static constexpr size_t kSlots = 8;

    // `method` is called on `subscriber` while its object lives. Subscribing again replaces the
    // subscriber's earlier slot, so a component that subscribes on every awake holds one.
    template <class C>
    void connect(C& subscriber, void (C::*method)(Args...)) {
        Slot* slot = nullptr;
        for (Slot& s : slots_)
            if (s.subscriber == &subscriber && s.owner.alive()) slot = &s;
        for (Slot& s : slots_)
            if (!slot && !s.owner.alive()) slot = &s;
        if (!slot) {
            std::fprintf(stderr, "signal: more than %zu subscribers\n", kSlots);
            std::abort();
        }
        slot->owner = ObjRef(&subscriber.object());
        slot->subscriber = &subscriber;
        slot->call = [&subscriber, method](Args... a) { (subscriber.*method)(a...); };
    }

    void emit(Args... args) const {
        for (const Slot& s : slots_)
            if (s.owner.alive() && s.subscriber->alive()) s.call(args...);
    }

private:
    struct Slot {
        ObjRef owner;
        const Component* subscriber = nullptr;
        InplaceFunction<void(Args...), 32> call;
    };
    std::array<Slot, kSlots> slots_{};
};

}  // namespace qb
