#pragma once
// Rotation matrices and affine transforms of the presentation layer. Euler angles are in degrees and
// applied z first, then x, then y (R = Ry * Rx * Rz).
#include <cmath>

#include "platform/mathf/Vector.h"

namespace Halvrek::Engine {

using Mathf::Vector2;
using Mathf::Vector3;

struct Matrix3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    static Matrix3 FromEuler(Vector3 degrees);
    // Angles in [0, 360); at the poles of x the z angle is 0.
    [[nodiscard]] Vector3 ToEuler() const;
    [[nodiscard]] Vector3 operator*(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    friend Matrix3 operator*(const Matrix3& a, const Matrix3& b);
    [[nodiscard]] Matrix3 Inverse() const;
};

// x' = linear * x + offset
struct Affine {
    Matrix3 linear;
    Vector3 offset;
    [[nodiscard]] Vector3 Point(Vector3 p) const { return linear * p + offset; }
    friend Affine operator*(const Affine& a, const Affine& b) { return {a.linear * b.linear, a.linear * b.offset + a.offset}; }
    [[nodiscard]] Affine Inverse() const {
        const Matrix3 inv = linear.Inverse();
        return {inv, (inv * offset) * -1.0f};
    }
};

} // namespace Halvrek::Engine
