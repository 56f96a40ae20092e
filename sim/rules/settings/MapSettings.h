#pragma once
// One battle map. So far only what the end of a battle reports (the scene name); the map's bounds,
// team data, flags, auras and navigation meshes join with the map rules.
#include <string>
#include <string_view>

#include "platform/simkit/SimAsset.h"

namespace Halvrek::Systems {

class MapSettings : public SimKit::AssetBase<MapSettings> {
public:
    static constexpr std::string_view ClassName = "MapSettings";

    std::string SceneName;
};

}  // namespace Halvrek::Systems
