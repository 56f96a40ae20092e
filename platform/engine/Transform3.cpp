/*
 * Builds rotation matrices from Euler angles, reads the angles back, and multiplies and inverts
 * 3x3 matrices. FromEuler and ToEuler rely on the same rotation order, so a change to one has to
 * be matched in the other.
 */
#include "platform/engine/Transform3.h"

namespace Halvrek::Engine {
namespace {
constexpr float Deg2Rad = 0.017453292519943295f;
float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding can leave an angle a hair below zero: -0.0001 becomes about 359.9999 and snaps to 0
    // here instead of reading as a full turn.
    if (d >= 359.9995f) d = 0;
    return d;
}
} // namespace

// Applied to a vector, the product acts as b first and then a.
Matrix3 operator*(const Matrix3& a, const Matrix3& b) {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}

Matrix3 Matrix3::FromEuler(Vector3 d) {
    const float ca = std::cos(d.x * Deg2Rad), sa = std::sin(d.x * Deg2Rad);
    const float cb = std::cos(d.y * Deg2Rad), sb = std::sin(d.y * Deg2Rad);
    const float cg = std::cos(d.z * Deg2Rad), sg = std::sin(d.z * Deg2Rad);
    Matrix3 r;
    r.m[0][0] = cb * cg + sb * sa * sg;
    r.m[0][1] = -cb * sg + sb * sa * cg;
    r.m[0][2] = sb * ca;
    r.m[1][0] = ca * sg;
    r.m[1][1] = ca * cg;
    r.m[1][2] = -sa;
    r.m[2][0] = -sb * cg + cb * sa * sg;
    r.m[2][1] = sb * sg + cb * sa * cg;
    r.m[2][2] = cb * ca;
    return r;
}

Vector3 Matrix3::ToEuler() const {
    // Row 1, column 2 holds -sin(x) alone, so x comes straight from it. The clamp keeps asin from
    // giving NaN when rounding pushes the value past 1.
    const float sa = std::fmax(-1.0f, std::fmin(1.0f, -m[1][2]));
    const float x = std::asin(sa);
    float y, z;
    if (std::fabs(sa) < 0.99999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // With x at a pole, y and z turn about the same axis and only their combination can be
        // read. It all goes to y: angles (90, 30, 10) come back as (90, 20, 0).
        y = std::atan2(-m[2][0], m[0][0]);
        z = 0;
    }
    return {Wrap(x * Mathf::Rad2Deg), Wrap(y * Mathf::Rad2Deg), Wrap(z * Mathf::Rad2Deg)};
}

Matrix3 Matrix3::Inverse() const {
    const auto& a = m;
    const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Matrix3 r;
    if (std::fabs(det) < 1e-20f) return r; // a zero scale has no inverse: identity keeps points finite
    // The inverse is the transposed cofactor matrix divided by the determinant.
    const float k = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * k;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * k;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * k;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * k;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * k;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * k;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * k;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * k;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * k;
    return r;
}

} // namespace Halvrek::Engine
