#include "platform/Recycler.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace qb {
namespace {

constexpr size_t kGranule = 32;
constexpr size_t kClasses = 64;   // up to 2 KiB per block; larger ones go to the heap

struct FreeNode { FreeNode* next; };
FreeNode* freeLists[kClasses] = {};
std::atomic<size_t> allocations{0};

size_t classOf(size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* recycledAlloc(size_t size) {
    size_t c = classOf(size == 0 ? 1 : size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeNode* n = freeLists[c]) {
        freeLists[c] = n->next;
        return n;
    }
    return ::operator new(c * kGranule);
}

void recycledFree(void* p, size_t size) noexcept {
    if (!p) return;
    size_t c = classOf(size == 0 ? 1 : size);
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto* n = static_cast<FreeNode*>(p);
    n->next = freeLists[c];
    freeLists[c] = n;
}

size_t heapAllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace qb

// Count every heap allocation so benchmarks can report allocations per frame.
void* operator new(size_t size) {
    qb::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
// The nothrow forms too, so that whatever they hand out is freed by the deletes above (and is
// counted): libFuzzer allocates its inputs with them.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    qb::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& n) noexcept { return ::operator new(size, n); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
