#pragma once
// Loads the bot-AI assets (StateMachineGraph, BlackboardInitializer) from content files into the kit's
// AssetDatabase. The file format is the kit's asset envelope (AssetLoader.h):
//
//     { "assets": [ { "id": 5001, "class": "StateMachineGraph", "path": "ai/squad", "data": { "states": [...] } },
//                   { "id": 5002, "class": "BlackboardInitializer", "path": "ai/squad-board", "data": { "entries": [...] } } ] }
//
// with the bodies of BOTAI.md. Graphs need the node registry, so these two classes are read by custom
// factories; RegisterWith adds them to a kit loader so they can share content files with other assets.
// A file with any fault adds nothing and reports the first fault, naming the asset and the place inside it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/botai/AiNodeRegistry.h"
#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/AssetLoader.h"
#include "platform/simkit/SimAsset.h"

namespace Halvrek::BotAI {

class BotAiAssetLoader {
public:
    explicit BotAiAssetLoader(const AiNodeRegistry& registry) : registry_(&registry) {}

    // One asset's "data" body as the given class; null and `error` when refused or the class is unknown.
    [[nodiscard]] std::unique_ptr<SimKit::SimAsset> Make(std::string_view className, const nlohmann::json& data,
                                                         std::string& error) const;

    // Makes StateMachineGraph and BlackboardInitializer loadable by `loader`; this object must outlive it.
    void RegisterWith(SimKit::AssetLoader& loader) const;

    bool LoadText(std::string_view text, SimKit::AssetDatabase& db, std::string& error) const;
    bool LoadFile(const std::filesystem::path& file, SimKit::AssetDatabase& db, std::string& error) const;

private:
    const AiNodeRegistry* registry_;
};

}  // namespace Halvrek::BotAI
