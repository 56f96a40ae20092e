#pragma once
// The engine values the installers take besides the services: a scene object's transform and the
// screen resolution. Apart from CompositionTypes.h so that an installer's declaration needs no service header.
#include <cstdint>
#include <string>

namespace Halvrek::Client {

struct SceneTransform {
    std::string objectName;
};
struct ScreenResolution {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const ScreenResolution&, const ScreenResolution&) = default;
};

} // namespace Halvrek::Client
