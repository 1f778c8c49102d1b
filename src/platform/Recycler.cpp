#include "platform/Recycler.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace qb {
namespace {

constexpr size_t kGranule = 32;
constexpr size_t kClasses = 64;   // up to 2 KiB per block; larger ones go to the heap
constexpr size_t kFirstSlab = size_t(16) << 10;     // bytes in a class's first slab (at least 4 blocks)
constexpr size_t kLargestSlab = size_t(64) << 10;   // bytes: later slabs double up to this

struct FreeNode { FreeNode* next; };
FreeNode* freeLists[kClasses] = {};
size_t blocksMade[kClasses] = {};
// Every slab starts with a link to the one made before, so all stay reachable from here.
struct SlabHeader { SlabHeader* previous; };
SlabHeader* lastSlab = nullptr;
std::atomic<size_t> allocations{0};

size_t classOf(size_t size) { return (size + kGranule - 1) / kGranule; }

// Blocks come from the heap a slab at a time, each slab as large as all before it in the class
// (up to a cap): a class that grows to n blocks calls the heap about log(n) times, not n.
void refill(size_t c) {
    const size_t block = c * kGranule;
    const size_t least = std::max<size_t>(4, kFirstSlab / block);
    const size_t count = std::max(least, std::min(blocksMade[c], kLargestSlab / block));
    auto* slab = static_cast<SlabHeader*>(::operator new(kGranule + count * block));
    slab->previous = lastSlab;
    lastSlab = slab;
    auto* first = reinterpret_cast<unsigned char*>(slab) + kGranule;
    for (size_t i = count; i-- > 0;) {
        auto* n = reinterpret_cast<FreeNode*>(first + i * block);
        n->next = freeLists[c];
        freeLists[c] = n;
    }
    blocksMade[c] += count;
}

}  // namespace

void* recycledAlloc(size_t size) {
    size_t c = classOf(size == 0 ? 1 : size);
    if (c >= kClasses) return ::operator new(size);
    if (!freeLists[c]) refill(c);
    FreeNode* n = freeLists[c];
    freeLists[c] = n->next;
    return n;
}

void recycledReserve(size_t size, size_t count) {
    size_t c = classOf(size == 0 ? 1 : size);
    if (c >= kClasses) return;
    while (blocksMade[c] < count) refill(c);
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
