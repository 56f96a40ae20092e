/*
 * Turns JSON text into assets through factories registered by class name, and adds them to a
 * database all together or not at all. LoadText checks and builds each entry into a local list,
 * returning at the first error, and touches the database only after the last entry has passed.
 * LoadFile reads the whole file and hands its text to LoadText. The decimal conversions serve the
 * field readers that the factories use.
 */
#include "platform/simkit/AssetLoader.h"

#include <fstream>
#include <set>
#include <sstream>

namespace Halvrek::SimKit {

// Takes both forms of an id, 1001 and {"Id": 1001}.
bool ReadAssetIdJson(const nlohmann::json& j, int64_t& id, std::string& error) {
    if (j.is_object() && j.contains("Id")) return JsonRead::Value(j["Id"], id, error);
    if (!j.is_number_integer()) {
        error = "expected an asset id";
        return false;
    }
    return JsonRead::Value(j, id, error);
}

FixedPoint JsonRead::FixedFromDecimal(double value) {
    // 0.1 scales to about 6553.6 and is cut to raw 6553; -0.1 gives raw -6553.
    const float scaled = static_cast<float>(value) * 65536.0f;
    if (!(scaled == scaled)) return FixedPoint::Zero;  // NaN
    // As a float this limit is 2^63, so a value that passes both range tests fits int64_t and the
    // cast below is defined.
    if (scaled >= 9.2233720e18f) return FixedPoint::FromRaw(INT64_MAX);
    if (scaled <= -9.2233720e18f) return FixedPoint::FromRaw(INT64_MIN);
    return FixedPoint::FromRaw(static_cast<int64_t>(std::trunc(scaled)));
}

std::optional<FixedPoint> JsonRead::TryFixedFromDecimal(double value) {
    const float scaled = static_cast<float>(value) * 65536.0f;
    // Refuses what FixedFromDecimal would clamp or turn into zero: 140737488355328 (2^47) scales
    // to 2^63 and gives nothing.
    if (!(scaled == scaled) || scaled >= 9.2233720e18f || scaled <= -9.2233720e18f) return std::nullopt;
    return FixedPoint::FromRaw(static_cast<int64_t>(std::trunc(scaled)));
}

bool AssetLoader::LoadText(std::string_view json, AssetDatabase& db, std::string& error) const {
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object() || !root.contains("assets") || !root["assets"].is_array()) {
        error = "expected an object with an \"assets\" array";
        return false;
    }
    std::vector<std::unique_ptr<SimAsset>> loaded;
    std::set<int64_t> ids;
    size_t index = 0;
    for (const auto& entry : root["assets"]) {
        const std::string where = "asset #" + std::to_string(index++);
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("class") || !entry["class"].is_string()) {
            error = where + ": needs \"id\" and \"class\"";
            return false;
        }
        int64_t id = 0;
        if (!JsonRead::Value(entry["id"], id, error) || id == 0) {
            error = where + ": id must be a non-zero 64-bit integer";
            return false;
        }
        const std::string cls = entry["class"].get<std::string>();
        const std::string name = entry.contains("path") && entry["path"].is_string() ? entry["path"].get<std::string>() : "";
        const std::string label = where + " (id " + std::to_string(id) + ", " + cls + (name.empty() ? "" : " '" + name + "'") + ")";
        auto factory = factories_.find(cls);
        if (factory == factories_.end()) {
            error = label + ": unknown class";
            return false;
        }
        // The set catches a repeat within this text, since db does not hold the entries read so
        // far. FindAny suits the second test because it logs nothing for a free id, the normal
        // case here.
        if (!ids.insert(id).second || db.FindAny(SimAssetId{id}) != nullptr) {
            error = label + ": id already taken";
            return false;
        }
        static const nlohmann::json emptyData = nlohmann::json::object();
        const nlohmann::json& data = entry.contains("data") ? entry["data"] : emptyData;
        std::string fieldError;
        std::unique_ptr<SimAsset> asset = factory->second(data, fieldError);
        if (!asset) {
            error = label + ": " + fieldError;
            return false;
        }
        // Set after the factory has run, so a factory cannot rely on the id or path while it reads
        // the data.
        asset->Id = SimAssetId{id};
        asset->Path = name;
        loaded.push_back(std::move(asset));
    }
    // Each asset here is non-null and has a non-zero id already found free, so the result of Add
    // is not needed.
    for (auto& asset : loaded) db.Add(std::move(asset));
    return true;
}

bool AssetLoader::LoadFile(const std::filesystem::path& file, AssetDatabase& db, std::string& error) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!LoadText(text.str(), db, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace Halvrek::SimKit
