#pragma once
// The critically damped approach of a value to a target with a smooth time and a kept velocity, with
// no speed limit; it never overshoots the target.
#include <algorithm>

#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle {

[[nodiscard]] inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

[[nodiscard]] inline Mathf::Vector3 SmoothDamp(Mathf::Vector3 current, Mathf::Vector3 target, Mathf::Vector3& velocity,
                                               float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace Halvrek::Client::Battle
