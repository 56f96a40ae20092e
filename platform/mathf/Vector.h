#pragma once
// Single-precision vectors and colours of the presentation layer (never used by the simulation).
// Y is up; the ground plane is the plane through the origin whose normal is Y.
#include <algorithm>
#include <cmath>

namespace Halvrek::Mathf {

inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Epsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vector3, Vector3) = default;

    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // The unit vector; the zero vector for a (near) zero vector.
    [[nodiscard]] Vector3 Normalized() const {
        const float m = Magnitude();
        return m > Epsilon ? *this / m : Zero();
    }
    [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // The unsigned angle in degrees, 0 to 180; 0 when either vector is (near) zero.
    [[nodiscard]] static float Angle(Vector3 from, Vector3 to) {
        const float denominator = std::sqrt(Dot(from, from) * Dot(to, to));
        if (denominator < 1e-15f) return 0.0f;
        const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Rad2Deg;
    }
    // Projected onto the ground plane (Y dropped).
    [[nodiscard]] constexpr Vector3 OnGround() const { return {x, 0, z}; }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace Halvrek::Mathf
