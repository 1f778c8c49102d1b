#pragma once
#include <cstddef>

namespace qb::bench {

// Calls into the C heap since the program started: malloc, calloc, realloc and the aligned
// forms, which every operator new of the standard library ends in.
size_t mallocCount();

}  // namespace qb::bench
