// The built-in content: the battle's settings and the client's assets of the embedded files.
#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/settings/SimAssetHolders.h"
#include "sim/ai/nodes/BattleAiNodes.h"

namespace Halvrek::Client {

namespace {
// The client's own resource files: not its downloadable content, its templates, its art's indexes nor
// its texts.
bool IsClientResourceFile(const std::string& path) {
    for (const char* other : {"client/downloadable/", "client/templates/", "client/art/", "client/localization/"})
        if (path.starts_with(other)) return false;
    return path.starts_with("client/");
}
} // namespace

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
        if (!IsClientResourceFile(file.Path)) continue;
        if (!RegisterClientResources(staged, file, error)) return false;
    }
    RegisterSimAssets(resources, battle);
    for (const Systems::ContentFile& file : files) {
        if (!IsClientResourceFile(file.Path)) continue;
        RegisterClientResources(resources, file, error);
    }
    return true;
}

bool RegisterDefaultBuiltInResources(Engine::Resources& resources, std::string& error) {
    return RegisterBuiltInResources(resources, LoadDefaultBattleContent(error), Systems::BattleContent::EmbeddedFiles(), error);
}

} // namespace Halvrek::Client
