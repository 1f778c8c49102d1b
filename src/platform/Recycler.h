#pragma once
#include <cstddef>
#include <vector>

namespace qb {

// Size-class free lists for objects that come and go every frame (coroutine frames,
// components, tween records). Memory is kept for reuse and never handed back, so a warm
// game loop allocates nothing from the system heap.
void* recycledAlloc(size_t size);
void recycledFree(void* p, size_t size) noexcept;
// Makes blocks of that size ahead until `count` have been made in all.
void recycledReserve(size_t size, size_t count);

// Heap allocations through the global operator new since program start (counted for benchmarks).
size_t heapAllocationCount();

// A standard allocator over the same free lists, for the small containers of objects made
// during play (a new monster's animation frames): once warm they come from recycled memory.
template <class T>
struct Recycled {
    using value_type = T;
    Recycled() = default;
    template <class U>
    Recycled(const Recycled<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(recycledAlloc(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { recycledFree(p, n * sizeof(T)); }
    friend bool operator==(const Recycled&, const Recycled&) { return true; }
};
template <class T>
using RecycledVector = std::vector<T, Recycled<T>>;

}  // namespace qb
