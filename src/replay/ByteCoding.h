#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qb::replay {

// Little-endian bytes and LEB128 varints; signed numbers zigzag-coded so small ones stay short.
class ByteWriter {
public:
    void byte(uint8_t b) { out_.push_back(b); }
    void varint(uint64_t v) {
        for (; v >= 0x80; v >>= 7) out_.push_back(uint8_t(v | 0x80));
        out_.push_back(uint8_t(v));
    }
    void signedVarint(int64_t v) { varint((uint64_t(v) << 1) ^ uint64_t(v >> 63)); }
    void fixed32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(uint8_t(v >> (8 * i)));
    }
    void fixed64(uint64_t v) {
        for (int i = 0; i < 8; ++i) out_.push_back(uint8_t(v >> (8 * i)));
    }
    void text(std::string_view s) {
        varint(s.size());
        out_.insert(out_.end(), s.begin(), s.end());
    }
    std::vector<uint8_t>& bytes() { return out_; }

private:
    std::vector<uint8_t> out_;
};

// Reads what ByteWriter wrote. A read past the end or a varint longer than 64 bits sets failed()
// and returns 0; the caller names what it was reading.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool failed() const { return failed_; }
    size_t left() const { return size_t(end_ - p_); }

    uint8_t byte() {
        if (p_ == end_) return fail();
        return *p_++;
    }
    uint64_t varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (p_ == end_) return fail();
            uint8_t b = *p_++;
            if (shift == 63 && b > 1) return fail();
            v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        return fail();
    }
    int64_t signedVarint() {
        uint64_t v = varint();
        return int64_t(v >> 1) ^ -int64_t(v & 1);
    }
    uint32_t fixed32() {
        if (left() < 4) return uint32_t(fail());
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(*p_++) << (8 * i);
        return v;
    }
    uint64_t fixed64() {
        if (left() < 8) return fail();
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= uint64_t(*p_++) << (8 * i);
        return v;
    }
    // `n` bytes as text; the caller has checked that they are there.
    std::string take(size_t n) {
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }

private:
    uint8_t fail() {
        failed_ = true;
        p_ = end_;
        return 0;
    }
    const uint8_t* p_;
    const uint8_t* end_;
    bool failed_ = false;
};

inline uint32_t floatBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
inline float bitsFloat(uint32_t u) {
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

}  // namespace qb::replay
