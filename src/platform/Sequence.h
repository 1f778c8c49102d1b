#pragma once
#include <exception>
#include <utility>

#include "platform/Coroutine.h"
#include "platform/Function.h"

namespace qb {

struct SequenceTask;

// A timed sequence: a coroutine that waits in scaled game time. Start it by name on its
// component (Component::startSequence) or co_await it from another sequence to run it inline.
class Sequence {
public:
    struct promise_type {
        SequenceTask* task = nullptr;
        coro::coroutine_handle<> continuation;   // the sequence awaiting this one, if any

        Sequence get_return_object() {
            return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        static void* operator new(size_t size);
        static void operator delete(void* p, size_t size) noexcept;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return bool(h_); }

    // co_await a sequence: it runs inline on the awaiting sequence's clock.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Waits and tweens end in the frame whose time is within this of their due time. Large enough
// for a float interval widened to double (0.1f is 0.1 + 1.5e-9), far below any frame.
constexpr double kTimeSlack = 1e-6;

// co_await wait(s): s seconds of scaled time from the sequence's own deadline, so successive
// waits keep exact time whatever the frame rate.
struct WaitAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};
inline WaitAwaiter wait(double seconds) { return {seconds}; }

// co_await nextFrame(): resume in the next frame's sequence pass; the clock restarts from then.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};
inline NextFrameAwaiter nextFrame() { return {}; }

// co_await until(pred): checks once per frame.
struct UntilAwaiter {
    InplaceFunction<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};
inline UntilAwaiter until(InplaceFunction<bool()> pred) { return {std::move(pred)}; }

// A moment sequences can wait for that comes from outside the clock (a boss defeated):
// `co_await gate` parks the sequence; open() resumes every sequence parked there inside the
// call, on a clock restarted from then, as if each were started at that moment.
class Gate {
public:
    struct Awaiter {
        const Gate& gate;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Sequence::Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return {*this}; }
    void open() const;
};

}  // namespace qb
