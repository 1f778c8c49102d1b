#pragma once
#include <cmath>
#include <cstdint>

namespace qb {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 1.0f / kRadToDeg;

// The game's sine, cosine and arctangent: the same bits on every C library. Float versions differ
// in the last bit between libraries (glibc's and the browser build's), which a replay notices;
// the double ones are within an ulp of the exact value on both, so rounded once to float they
// agree.
inline float sine(float a) { return float(std::sin(double(a))); }
inline float cosine(float a) { return float(std::cos(double(a))); }
inline float arcTangent(float y, float x) { return float(std::atan2(double(y), double(x))); }

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
};

// The up direction (0, 1) turned counterclockwise by `deg` degrees.
inline Vec2 upTurned(float deg) {
    float a = deg * kDegToRad;
    return {-sine(a), cosine(a)};
}

// Rotation of a picture drawn pointing along +y... plus a base, for a velocity (vx, vy).
inline float headingRotation(float base, Vec2 v) { return base - kRadToDeg * arcTangent(v.x, v.y); }

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static constexpr Color rgb(uint32_t hex, uint8_t alpha = 255) {
        return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), alpha};
    }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace qb
