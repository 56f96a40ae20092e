// The built-in content: the battle's settings and the client's assets of the embedded files.
#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/settings/SimAssetHolders.h"
#include "sim/ai/nodes/BattleAiNodes.h"

namespace Halvrek::Client {

std::shared_ptr<const SimKit::AssetDatabase> LoadDefaultBattleContent(std::string& error) {
    return Systems::BattleContent::LoadDefault(Systems::BattleAiNodes::Registry(), error);
}

bool RegisterBuiltInResources(Engine::Resources& resources, const std::shared_ptr<const SimKit::AssetDatabase>& battle,
                              const std::vector<Systems::ContentFile>& files, std::string& error) {
    if (!battle) {
        if (error.empty()) error = "no battle content";
        return false;
    }
    Engine::Resources staged;
    for (const Systems::ContentFile& file : files) {
        if (!file.Path.starts_with("client/") || file.Path.starts_with("client/downloadable/")) continue;
        if (!RegisterClientResources(staged, file, error)) return false;
    }
    RegisterSimAssets(resources, battle);
    for (const Systems::ContentFile& file : files) {
        if (!file.Path.starts_with("client/") || file.Path.starts_with("client/downloadable/")) continue;
        RegisterClientResources(resources, file, error);
    }
    return true;
}

bool RegisterDefaultBuiltInResources(Engine::Resources& resources, std::string& error) {
    return RegisterBuiltInResources(resources, LoadDefaultBattleContent(error), Systems::BattleContent::EmbeddedFiles(), error);
}

} // namespace Halvrek::Client
