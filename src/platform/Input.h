#pragma once
#include <array>
#include <cstdint>
#include <vector>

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

// The game's named buttons on a keyboard or a gamepad. Backends map their keys and pads onto
// these (platform/Keys.h); buttons on screen answer to them (Button::shortcuts), so a key does
// what a tap on that button does. FocusLost is the window losing the player's attention.
enum class Action : uint8_t { Pause, Left, Right, Swap, Confirm, FocusLost, Count };
constexpr uint32_t bit(Action a) { return 1u << unsigned(a); }

// One call a backend made on Input, as a recording keeps it: replaying the calls in their order
// between the same frames gives the same input.
struct InputEvent {
    enum class Kind : uint8_t { PointerDown, PointerMove, PointerUp, ActionDown, ActionUp, Stick, Focus, Count };
    Kind kind = Kind::PointerMove;
    Vec2 at;                        // the pointer kinds
    Action action = Action::Pause;  // ActionDown, ActionUp
    float value = 0;                // Stick: the deflection; Focus: 1 focused, 0 not
};

class Input {
public:
    void pointerDown(Vec2 p) { note({InputEvent::Kind::PointerDown, p}); pendingDown_ = true; held_ = true; pos_ = p; }
    void pointerMove(Vec2 p) { note({InputEvent::Kind::PointerMove, p}); pos_ = p; }
    void pointerUp(Vec2 p) { note({InputEvent::Kind::PointerUp, p}); pendingUp_ = true; held_ = false; pos_ = p; }

    // An action held by one source (keyboard or pad): sources are counted, so releasing a key
    // while the pad still holds the same direction keeps it held.
    void actionDown(Action a) {
        note({InputEvent::Kind::ActionDown, {}, a});
        ++holders_[index(a)];
        pendingPress_ |= bit(a);
    }
    void actionUp(Action a) {
        note({InputEvent::Kind::ActionUp, {}, a});
        if (holders_[index(a)] > 0) --holders_[index(a)];
    }
    // A stick's sideways deflection, -1 (left) to 1 (right); 0 when centred.
    void stick(float x) {
        note({InputEvent::Kind::Stick, {}, Action::Pause, x});
        stick_ = x < -1 ? -1 : x > 1 ? 1 : x;
    }
    void focusChanged(bool focused) {
        note({InputEvent::Kind::Focus, {}, Action::Pause, focused ? 1.0f : 0.0f});
        if (!focused && focused_) pendingPress_ |= bit(Action::FocusLost);
        focused_ = focused;
    }

    // Every call from now on is also appended to `log` (null: none), for a recording.
    void recordInto(std::vector<InputEvent>* log) { log_ = log; }
    // Makes the call `e` describes.
    void apply(const InputEvent& e) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown: pointerDown(e.at); break;
            case InputEvent::Kind::PointerMove: pointerMove(e.at); break;
            case InputEvent::Kind::PointerUp: pointerUp(e.at); break;
            case InputEvent::Kind::ActionDown: actionDown(e.action); break;
            case InputEvent::Kind::ActionUp: actionUp(e.action); break;
            case InputEvent::Kind::Stick: stick(e.value); break;
            case InputEvent::Kind::Focus: focusChanged(e.value != 0); break;
            case InputEvent::Kind::Count: break;
        }
    }

    // Called by the world at the start of each frame.
    void beginFrame() {
        pointer_.pressed = pendingDown_;
        pointer_.released = pendingUp_;
        pointer_.down = held_ || pendingDown_;
        pointer_.position = pos_;
        pendingDown_ = pendingUp_ = false;
        pressed_ = pendingPress_;
        pendingPress_ = 0;
    }
    const Pointer& pointer() const { return pointer_; }
    // Went down in this frame (a press and release between two frames still counts once).
    bool pressed(Action a) const { return (pressed_ & bit(a)) != 0; }
    uint32_t pressedActions() const { return pressed_; }
    bool held(Action a) const { return holders_[index(a)] > 0 || pressed(a); }
    // Sideways steering from -1 to 1: the held directions, else the stick.
    float steering() const {
        float keys = (held(Action::Right) ? 1.0f : 0.0f) - (held(Action::Left) ? 1.0f : 0.0f);
        return keys != 0 ? keys : stick_;
    }
    bool focused() const { return focused_; }

private:
    static size_t index(Action a) { return size_t(a); }
    void note(const InputEvent& e) {
        if (log_) log_->push_back(e);
    }
    std::vector<InputEvent>* log_ = nullptr;
    Pointer pointer_;
    Vec2 pos_;
    bool held_ = false, pendingDown_ = false, pendingUp_ = false;
    std::array<int, size_t(Action::Count)> holders_{};
    uint32_t pendingPress_ = 0, pressed_ = 0;
    float stick_ = 0;
    bool focused_ = true;
};

}  // namespace qb
