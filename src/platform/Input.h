#pragma once
#include "platform/Math.h"

namespace qb {

// The primary pointer (mouse, or the first touch) in canvas units. Backends feed events;
// the world turns them into this frame's edges.
struct Pointer {
    bool down = false;       // held in this frame
    bool pressed = false;    // went down in this frame
    bool released = false;   // went up in this frame
    Vec2 position;
};

class Input {
public:
    void pointerDown(Vec2 p) { pendingDown_ = true; held_ = true; pos_ = p; }
    void pointerMove(Vec2 p) { pos_ = p; }
    void pointerUp(Vec2 p) { pendingUp_ = true; held_ = false; pos_ = p; }

    // Called by the world at the start of each frame.
    void beginFrame() {
        pointer_.pressed = pendingDown_;
        pointer_.released = pendingUp_;
        pointer_.down = held_ || pendingDown_;
        pointer_.position = pos_;
        pendingDown_ = pendingUp_ = false;
    }
    const Pointer& pointer() const { return pointer_; }

private:
    Pointer pointer_;
    Vec2 pos_;
    bool held_ = false, pendingDown_ = false, pendingUp_ = false;
};

}  // namespace qb
