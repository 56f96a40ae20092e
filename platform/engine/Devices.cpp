/*
 * Picks a render size from the screen height alone and scales both sides by one coefficient.
 */
#include "platform/engine/Devices.h"

namespace Halvrek::Engine {

Resolution PickResolution(const std::vector<ResolutionBand>& bands, Resolution native) {
    const auto h = static_cast<float>(native.height);
    for (const auto& band : bands) {
        // With a band (1080, 1440] at 0.75, 2560x1440 becomes 1920x1080.
        if (band.minHeight < h && h <= band.maxHeight) {
            return {static_cast<int>(band.coefficient * static_cast<float>(native.width)),
                    static_cast<int>(band.coefficient * static_cast<float>(native.height))};
        }
    }
    return native;
}

} // namespace Halvrek::Engine
