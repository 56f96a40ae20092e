#pragma once
// A behaviour placed in the scenes: when its scene starts it sets the screen resolution (from a table of
// native-height bands), the target frame rate and the screen-sleep time-out.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client {

struct ResolutionData {
    // x: the lower bound (excluded), y: the upper bound (included) of a native screen height in pixels.
    Mathf::Vector2 _screenHeight;
    float _coefficient = 1;
};

class SceneGraphics : public Engine::Behaviour<SceneGraphics> {
public:
    static constexpr int SleepTimeoutSeconds = 180;

    SceneGraphics() = default;
    SceneGraphics(std::vector<ResolutionData> resolutionsData, int targetFrameRate)
        : _resolutionsData(std::move(resolutionsData)), _targetFrameRate(targetFrameRate) {}

    // The container's injection: the native resolution as it was when the application scope was composed.
    void ResolveDependency(Engine::Resolution nativeResolution) {
        nativeResolution_ = nativeResolution;
        resolved_ = true;
    }

    void Start() override;
    void SetResolution();
    void SetFrameRate();
    void SetSleepTimeout();

    // Set in the scene.
    std::vector<ResolutionData> _resolutionsData;
    int _targetFrameRate = 0; // 0 leaves the engine's frame rate

private:
    [[nodiscard]] Engine::Resolution Native() const { return resolved_ ? nativeResolution_ : world().screen.nativeResolution; }
    Engine::Resolution nativeResolution_;
    bool resolved_ = false;
};

} // namespace Halvrek::Client
