#pragma once
// Adds a navigation or physics asset file to an asset database. The file's "format" member says what
// it holds: "simkit-navmesh" (SimNavMesh), "simkit-navagent" (SimNavAgentConfig) or
// "simkit-colliders" (SimStaticColliders). Fails, adding nothing, on a malformed file, an unknown
// format, id 0 or an id already taken.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimAssetId.h"

namespace Halvrek::SimKit {

struct SimNavAssetLoader {
    static bool AddText(AssetDatabase& db, SimAssetId id, std::string_view path, std::string_view json, std::string* error = nullptr);
    static bool AddFile(AssetDatabase& db, SimAssetId id, const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace Halvrek::SimKit
