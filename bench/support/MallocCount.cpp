// Counts every heap allocation of the process by standing in for the C allocator's entry points
// and passing them on to glibc's own. Linked into benchmarks only.
#include "support/MallocCount.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<size_t> gCalls{0};
std::atomic<bool> gWatching{false};
}  // namespace

// Called for each allocation while watched: `break qb_warm_allocation` in gdb shows who asks.
extern "C" __attribute__((noinline)) void qb_warm_allocation() { asm volatile(""); }

namespace {
void count() {
    gCalls.fetch_add(1, std::memory_order_relaxed);
    if (gWatching.load(std::memory_order_relaxed)) qb_warm_allocation();
}
}  // namespace

namespace qb::bench {
size_t mallocCount() { return gCalls.load(std::memory_order_relaxed); }
void watchAllocations(bool on) { gWatching.store(on, std::memory_order_relaxed); }
}  // namespace qb::bench

extern "C" {
void* malloc(size_t n) {
    count();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    count();
    return __libc_realloc(p, n);
}
void* memalign(size_t align, size_t n) {
    count();
    return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) {
    count();
    return __libc_memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) {
    count();
    void* p = __libc_memalign(align, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}
