#include "platform/Random.h"

#include <algorithm>

namespace qb {
namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(uint64_t seed) {
    s_[0] = splitmix(seed);
    s_[1] = splitmix(seed);
}

// xoroshiro128+
uint32_t Random::next() {
    uint64_t s0 = s_[0], s1 = s_[1];
    uint64_t r = s0 + s1;
    s1 ^= s0;
    s_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    s_[1] = (s1 << 37) | (s1 >> 27);
    return uint32_t(r >> 32);
}

float Random::real(float a, float b) {
    // 24 bits over [0, 1] with both ends reachable.
    float u = float(next() >> 8) / float((1u << 24) - 1);
    float v = a + (b - a) * u;
    // Rounding must not step past an end, whichever way round the range is given.
    return a <= b ? std::clamp(v, a, b) : std::clamp(v, b, a);
}

int Random::integer(int a, int b) {
    if (b <= a) return a;
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));   // wide ranges overflow an int
    return int(int64_t(a) + int64_t((uint64_t(next()) * span) >> 32));
}

}  // namespace qb
