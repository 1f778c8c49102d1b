#pragma once
#include <cstddef>

namespace qb::bench {

// Calls into the C heap since the program started: malloc, calloc, realloc and the aligned
// forms, which every operator new of the standard library ends in.
size_t mallocCount();

// While on, every allocation also calls the C function qb_warm_allocation, a place for a
// debugger's breakpoint to find what allocates in frames meant to allocate nothing.
void watchAllocations(bool on);
void armTrap(bool on);

}  // namespace qb::bench
