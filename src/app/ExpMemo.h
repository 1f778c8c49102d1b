#pragma once
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace qb::app {

// std::exp of a float, remembered for the last arguments seen: the bot weighs the same places
// against monsters that hold their column frame after frame, so the same arguments come back.
// The answer is std::exp's own, bit for bit: an argument is known by its bits.
class ExpMemo {
public:
    ExpMemo() {
        // An empty slot holds a quiet NaN's bits with that NaN's own exponential, so even that
        // argument gets std::exp's answer.
        constexpr uint32_t kEmpty = 0x7fc0'0001u;
        keys_.fill(kEmpty);
        values_.fill(std::exp(std::bit_cast<float>(kEmpty)));
    }
    float operator()(float a) {
        const uint32_t bits = std::bit_cast<uint32_t>(a);
        const size_t slot = (bits * 2654435761u) >> (32 - kSlotBits);
        if (keys_[slot] == bits) return values_[slot];
        const float value = std::exp(a);
        keys_[slot] = bits;
        values_[slot] = value;
        return value;
    }

private:
    static constexpr int kSlotBits = 10;
    std::array<uint32_t, size_t(1) << kSlotBits> keys_;
    std::array<float, size_t(1) << kSlotBits> values_;
};

}  // namespace qb::app
