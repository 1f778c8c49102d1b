#pragma once
#include <cstdint>

namespace qb {

// The one seeded generator. real(a, b) includes both ends; integer(a, b) excludes b.
class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t next();
    float real(float a, float b);
    int integer(int a, int b);
    int below(int n) { return integer(0, n); }

private:
    uint64_t s_[2];
};

}  // namespace qb
