#pragma once
// A rotation in FixedPoint: (X, Y, Z) the vector part, W the scalar part.
//
// Conventions: Y is up, +Z is forward, +X is right. Euler angles are in degrees and apply Z first,
// then X, then Y (q = qY * qX * qZ), so a yaw of 90 degrees (0, 90, 0) turns forward (0, 0, 1) to
// right (1, 0, 0). The rotations are computed with 30 fraction bits inside and rounded to the raw step,
// so a unit quaternion's components are within about one raw step of the exact ones.
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::SimKit {

struct FixedQuaternion {
    FixedPoint X;
    FixedPoint Y;
    FixedPoint Z;
    FixedPoint W = FixedPoint::One;

    constexpr FixedQuaternion() = default;
    constexpr FixedQuaternion(FixedPoint x, FixedPoint y, FixedPoint z, FixedPoint w)
        : X(x), Y(y), Z(z), W(w) {}

    static const FixedQuaternion Identity;

    constexpr bool operator==(const FixedQuaternion&) const = default;

    // Rotation from Euler angles in degrees (see above).
    [[nodiscard]] static FixedQuaternion Euler(FixedPoint x, FixedPoint y, FixedPoint z);
    [[nodiscard]] static FixedQuaternion Euler(FixedVector3 degrees) {
        return Euler(degrees.X, degrees.Y, degrees.Z);
    }
    // Rotation by angle degrees about axis (any length; the zero axis gives the identity).
    [[nodiscard]] static FixedQuaternion AngleAxis(FixedPoint degrees, FixedVector3 axis);
    // The rotation whose forward is along forward and whose up lies in the plane of forward and up.
    // A zero forward gives the identity; a forward parallel to up takes +X as its right.
    [[nodiscard]] static FixedQuaternion LookRotation(FixedVector3 forward,
                                                      FixedVector3 up = FixedVector3::Up);

    // Euler angles in degrees, each in [0, 360), such that Euler(ToEuler()) is the same rotation.
    // At X = +-90 degrees (looking straight up or down) Z is 0 and the turn is all in Y.
    [[nodiscard]] FixedVector3 ToEuler() const;

    [[nodiscard]] static FixedPoint Dot(FixedQuaternion a, FixedQuaternion b);
    [[nodiscard]] FixedQuaternion Normalized() const;
    // The conjugate divided by the squared length; the zero quaternion gives the identity.
    [[nodiscard]] FixedQuaternion Inverse() const;

    // Hamilton product: (a * b) rotates by b first, then by a.
    friend FixedQuaternion operator*(FixedQuaternion a, FixedQuaternion b);
    // v rotated by q.
    friend FixedVector3 operator*(FixedQuaternion q, FixedVector3 v);
    [[nodiscard]] FixedVector3 Forward() const { return *this * FixedVector3::Forward; }

    // Spherical interpolation along the shorter arc; t is clamped to [0, 1] by Slerp and used as is
    // by SlerpUnclamped (t outside [0, 1] extrapolates).
    [[nodiscard]] static FixedQuaternion Slerp(FixedQuaternion a, FixedQuaternion b, FixedPoint t);
    [[nodiscard]] static FixedQuaternion SlerpUnclamped(FixedQuaternion a, FixedQuaternion b, FixedPoint t);
    // The angle between two rotations in degrees (0 to 180).
    [[nodiscard]] static FixedPoint Angle(FixedQuaternion a, FixedQuaternion b);
    // Turns from toward to by at most maxDegreesDelta degrees; to itself once within reach.
    [[nodiscard]] static FixedQuaternion RotateTowards(FixedQuaternion from, FixedQuaternion to,
                                                       FixedPoint maxDegreesDelta);
};

inline std::ostream& operator<<(std::ostream& os, FixedQuaternion q) {
    return os << "raw (" << q.X.RawValue << ", " << q.Y.RawValue << ", " << q.Z.RawValue << ", "
              << q.W.RawValue << ")";
}

inline constexpr FixedQuaternion FixedQuaternion::Identity{};

}  // namespace Halvrek::SimKit
