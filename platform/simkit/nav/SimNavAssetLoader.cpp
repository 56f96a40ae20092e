/*
 * Reads an asset's text, picks its type by the "format" member and stores the result in the
 * database under the given id. AddFile only reads the file and hands its text to AddText, which
 * parses once to learn the format and lets the chosen FromJson parse again.
 */
#include "platform/simkit/nav/SimNavAssetLoader.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/simkit/nav/NavJson.h"
#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimNavMesh.h"
#include "platform/simkit/nav/SimStaticColliders.h"

namespace Halvrek::SimKit {

namespace {

// A failed FromJson arrives as an empty asset with its message already in error, so nothing more
// is written for it. Id and Path are set before Add takes over ownership.
template <class T>
bool Put(AssetDatabase& db, SimAssetId id, std::string_view path, std::optional<T> asset, std::string* error) {
    if (!asset) return false;
    auto owned = std::make_unique<T>(std::move(*asset));
    owned->Id = id;
    owned->Path = std::string(path);
    if (!db.Add(std::move(owned))) {
        if (error) *error = std::string(path) + ": asset id " + std::to_string(id.Value) + " is 0 or already taken";
        return false;
    }
    return true;
}

}  // namespace

bool SimNavAssetLoader::AddText(AssetDatabase& db, SimAssetId id, std::string_view path, std::string_view json, std::string* error) {
    std::string inner;
    // Messages gather in inner, so that the path can be put in front of whichever step failed.
    auto doc = NavJson::Parse(json, &inner);
    bool ok = false;
    if (doc && doc->is_object() && doc->contains("format") && (*doc)["format"].is_string()) {
        const std::string format = (*doc)["format"].get<std::string>();
        if (format == "simkit-navmesh") {
            ok = Put(db, id, path, SimNavMesh::FromJson(json, &inner), &inner);
        } else if (format == "simkit-navagent") {
            ok = Put(db, id, path, SimNavAgentConfig::FromJson(json, &inner), &inner);
        } else if (format == "simkit-colliders") {
            ok = Put(db, id, path, SimStaticColliders::FromJson(json, &inner), &inner);
        } else {
            inner = "unknown format \"" + format + "\"";
        }
    } else if (doc) {
        inner = "no \"format\" member";
    }
    if (!ok && error) *error = std::string(path) + ": " + inner;
    return ok;
}

bool SimNavAssetLoader::AddFile(AssetDatabase& db, SimAssetId id, const std::filesystem::path& file, std::string* error) {
    // Binary mode hands the bytes over unchanged, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file.string() + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return AddText(db, id, file.string(), text.str(), error);
}

}  // namespace Halvrek::SimKit
