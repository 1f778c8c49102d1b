#pragma once
#include <cstddef>

namespace qb {

// Size-class free lists for objects that come and go every frame (coroutine frames,
// components, tween records). Memory is kept for reuse and never handed back, so a warm
// game loop allocates nothing from the system heap.
void* recycledAlloc(size_t size);
void recycledFree(void* p, size_t size) noexcept;

// Heap allocations through the global operator new since program start (counted for benchmarks).
size_t heapAllocationCount();

}  // namespace qb
