#include "platform/botai/BotAiAssetLoader.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "platform/botai/AiLoadError.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineGraph.h"

namespace Halvrek::BotAI {

using nlohmann::json;

std::unique_ptr<SimKit::SimAsset> BotAiAssetLoader::Make(std::string_view className, const json& data,
                                                        std::string& error) const {
    try {
        if (className == StateMachineGraph::ClassName) {
            auto g = std::make_unique<StateMachineGraph>();
            g->LoadInto(data, *registry_);
            return g;
        }
        if (className == BlackboardInitializer::ClassName) {
            auto i = std::make_unique<BlackboardInitializer>();
            i->LoadInto(data);
            return i;
        }
    } catch (const AiLoadError& e) {
        error = e.what();
        return nullptr;
    }
    error = "unknown class (StateMachineGraph or BlackboardInitializer)";
    return nullptr;
}

bool BotAiAssetLoader::LoadText(std::string_view text, SimKit::AssetDatabase& db, std::string& error) const {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object() || !root.contains("assets") || !root["assets"].is_array()) {
        error = "expected an object with an \"assets\" array";
        return false;
    }
    std::vector<std::unique_ptr<SimKit::SimAsset>> loaded;
    std::set<int64_t> ids;
    size_t index = 0;
    for (const json& entry : root["assets"]) {
        const std::string where = "asset #" + std::to_string(index++);
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("class") || !entry["class"].is_string()) {
            error = where + ": needs \"id\" and \"class\"";
            return false;
        }
        const json& idValue = entry["id"];
        if (!idValue.is_number_integer() ||
            (idValue.is_number_unsigned() && idValue.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) ||
            idValue.get<int64_t>() == 0) {
            error = where + ": id must be a non-zero 64-bit integer";
            return false;
        }
        const int64_t id = idValue.get<int64_t>();
        const std::string cls = entry["class"].get<std::string>();
        const std::string name = entry.contains("path") && entry["path"].is_string() ? entry["path"].get<std::string>() : "";
        const std::string label =
            where + " (id " + std::to_string(id) + ", " + cls + (name.empty() ? "" : " '" + name + "'") + ")";
        if (!ids.insert(id).second || db.FindAny(SimKit::SimAssetId{id}) != nullptr) {
            error = label + ": id already taken";
            return false;
        }
        static const json emptyData = json::object();
        std::string why;
        std::unique_ptr<SimKit::SimAsset> asset = Make(cls, entry.contains("data") ? entry["data"] : emptyData, why);
        if (asset == nullptr) {
            error = label + ": " + why;
            return false;
        }
        asset->Id = SimKit::SimAssetId{id};
        asset->Path = name;
        loaded.push_back(std::move(asset));
    }
    for (auto& asset : loaded) db.Add(std::move(asset));
    return true;
}

bool BotAiAssetLoader::LoadFile(const std::filesystem::path& file, SimKit::AssetDatabase& db, std::string& error) const {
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

}  // namespace Halvrek::BotAI
