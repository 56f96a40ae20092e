/*
 * Start writes three screen settings into the world in turn: resolution, frame rate and sleep
 * time-out.
 */
#include "client/shell/scenes/SceneGraphics.h"

namespace Halvrek::Client {

void SceneGraphics::Start() {
    SetResolution();
    SetFrameRate();
    SetSleepTimeout();
}

void SceneGraphics::SetResolution() {
    std::vector<Engine::ResolutionBand> bands;
    bands.reserve(_resolutionsData.size());
    for (const auto& entry : _resolutionsData) bands.push_back({entry._screenHeight.x, entry._screenHeight.y, entry._coefficient});
    // The bands are matched against the native size, not the current one, so a repeated call does
    // not scale down an already reduced resolution.
    const Engine::Resolution size = Engine::PickResolution(bands, Native());
    world().screen.SetResolution(size.width, size.height, true);
}

void SceneGraphics::SetFrameRate() {
    if (_targetFrameRate != 0) world().renderSettings.targetFrameRate = _targetFrameRate;
}

void SceneGraphics::SetSleepTimeout() { world().screen.sleepTimeout = SleepTimeoutSeconds; }

} // namespace Halvrek::Client
