/*
 * Keeps a callable of any fitting type in a fixed buffer inside the object and reaches it through
 * two function pointers. One calls it, the other copies, moves or destroys it. Both are set
 * together and both are null when nothing is stored, which is how the copy, move and reset paths
 * know whether the buffer holds a live object.
 */
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace qb {

// A callable stored in place (no heap), for callbacks kept on hot paths: tween completions,
// button handlers. Captures must fit in Capacity bytes.
template <class Sig, size_t Capacity = 48>
class InplaceFunction;

template <class R, class... A, size_t Capacity>
class InplaceFunction<R(A...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}
    // Leaving out InplaceFunction itself keeps copies of a non-const wrapper on the copy
    // constructor instead of wrapping a wrapper.
    template <class F, class D = std::decay_t<F>>
        requires(!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, A...>)
    InplaceFunction(F&& f) {
        static_assert(sizeof(D) <= Capacity, "callback captures too much for InplaceFunction");
        static_assert(alignof(D) <= alignof(std::max_align_t));
        new (buf_) D(std::forward<F>(f));
        call_ = [](void* p, A... a) -> R { return (*static_cast<D*>(p))(std::forward<A>(a)...); };
        // One function does three jobs: a null dst destroys src, otherwise src is moved or copied
        // into dst. The copy branch is compiled for every D, so even a callable that is only moved
        // must be copyable.
        ops_ = [](void* dst, void* src, bool move) {
            if (dst) {
                if (move) new (dst) D(std::move(*static_cast<D*>(src)));
                else new (dst) D(*static_cast<const D*>(src));
            } else {
                static_cast<D*>(src)->~D();
            }
        };
    }
    InplaceFunction(const InplaceFunction& o) { copyFrom(o); }
    InplaceFunction(InplaceFunction&& o) noexcept { moveFrom(o); }
    InplaceFunction& operator=(const InplaceFunction& o) {
        // Without the self check, reset would destroy the callable about to be copied.
        if (this != &o) { reset(); copyFrom(o); }
        return *this;
    }
    InplaceFunction& operator=(InplaceFunction&& o) noexcept {
        if (this != &o) { reset(); moveFrom(o); }
        return *this;
    }
    ~InplaceFunction() { reset(); }

    explicit operator bool() const { return call_ != nullptr; }
    // Needs a stored callable: an empty wrapper would call through a null pointer, so test it with
    // operator bool first.
    R operator()(A... a) const { return call_(const_cast<unsigned char*>(buf_), std::forward<A>(a)...); }
    void reset() {
        if (ops_) ops_(nullptr, buf_, false);
        call_ = nullptr;
        ops_ = nullptr;
    }

private:
    void copyFrom(const InplaceFunction& o) {
        if (o.ops_) o.ops_(buf_, const_cast<unsigned char*>(o.buf_), false);
        call_ = o.call_;
        ops_ = o.ops_;
    }
    void moveFrom(InplaceFunction& o) {
        if (o.ops_) o.ops_(buf_, o.buf_, true);
        call_ = o.call_;
        ops_ = o.ops_;
        // The source ends up empty, not holding a moved-from callable.
        o.reset();
    }
    alignas(std::max_align_t) unsigned char buf_[Capacity]{};
    R (*call_)(void*, A...) = nullptr;
    void (*ops_)(void*, void*, bool) = nullptr;
};

}  // namespace qb
