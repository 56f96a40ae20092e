#pragma once
// How a spell's cast pulses the scene's main light and fog: per card the target look, its time and the
// pace of the pulse (one of the client settings' curves).
#include <string>

#include "platform/mathf/Vector.h"

namespace Halvrek::Client {

enum class AmbientVelocity : int32_t { Fast = 0, Middle = 1, Slow = 2, Immediate = 3 };

struct AmbientLightSettings {
    bool _enabled = false;
    float _time = 0;  // seconds
    Mathf::Color _color{1, 1, 1, 1};
    AmbientVelocity _velocity = AmbientVelocity::Middle;
};

struct AmbientFogSettings {
    bool _enabled = false;
    float _time = 0;  // seconds
    Mathf::Color _color{1, 1, 1, 1};
    float _startDistance = 0;
    float _endDistance = 0;
    AmbientVelocity _velocity = AmbientVelocity::Middle;
};

}  // namespace Halvrek::Client
