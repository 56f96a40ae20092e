#pragma once
// What the graphics quality director reaches through the composition: the battle frame-rate counter's
// low-performance watch, the user info's graphics level, and the meta model's record of the
// compensation for a changed level.
#include <memory>
#include <vector>

#include "client/shell/graphics/GraphicsQualityDirector.h"

namespace Halvrek::DI {
class DiContainer;
}

namespace Halvrek::Client {

// The hooks over the container's services; `kept` receives the services they refer to.
[[nodiscard]] GraphicsQualityDirector::Hooks GraphicsQualityHooksFrom(DI::DiContainer& container,
                                                                      std::vector<std::shared_ptr<void>>& kept);

} // namespace Halvrek::Client
