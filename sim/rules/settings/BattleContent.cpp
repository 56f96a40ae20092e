#include "sim/rules/settings/BattleContent.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimNavMesh.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/BerserkSpellCardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/ChainLightningSpellCardSettings.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/rules/settings/FearSpellCardSettings.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"
#include "sim/rules/settings/LightningSpellCardSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/MetaSettings.h"
#include "sim/rules/settings/MeteorShowerSpellCardSettings.h"
#include "sim/rules/settings/OffsetPerFormationRangeAttackSettings.h"
#include "sim/rules/settings/PoisonSpellCardSettings.h"
#include "sim/rules/settings/PortalCardSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/SectorAttackSettings.h"
#include "sim/rules/settings/SectorDamageOverTimeAttackSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"

namespace Halvrek::Systems {

namespace {

// A navigation asset whose "data" is the kit's own file form.
template <class T>
SimKit::AssetLoader::Factory NavFactory() {
    return [](const nlohmann::json& data, std::string& error) -> std::unique_ptr<SimKit::SimAsset> {
        std::string inner;
        std::optional<T> asset = T::FromJson(data.dump(), &inner);
        if (!asset) {
            error = inner;
            return nullptr;
        }
        return std::make_unique<T>(std::move(*asset));
    };
}

std::string Describe(const SimKit::SimAsset& asset) {
    return "asset " + std::to_string(asset.Id.Value) + " (" + std::string(asset.Class().Name) +
           (asset.Path.empty() ? "" : " '" + asset.Path + "'") + ")";
}

}  // namespace

BattleContent::BattleContent() {
    RegisterClass<SquadCardSettings>();
    RegisterClass<CommanderCardSettings>();
    RegisterClass<TowerCardSettings>();
    RegisterClass<PortalCardSettings>();
    RegisterClass<BerserkSpellCardSettings>();
    RegisterClass<ChainLightningSpellCardSettings>();
    RegisterClass<FearSpellCardSettings>();
    RegisterClass<FireballSpellCardSettings>();
    RegisterClass<LightningSpellCardSettings>();
    RegisterClass<MeteorShowerSpellCardSettings>();
    RegisterClass<PoisonSpellCardSettings>();
    RegisterClass<TrapDamageSpellCardSettings>();
    RegisterClass<CardsGroupAsset>();
    RegisterClass<MeleeAttackSettings>();
    RegisterClass<RangeAttackSettings>();
    RegisterClass<OffsetPerFormationRangeAttackSettings>();
    RegisterClass<SectorAttackSettings>();
    RegisterClass<SectorDamageOverTimeAttackSettings>();
    RegisterClass<BattleSettings>();
    RegisterClass<MapSettings>();
    RegisterClass<MetaSettings>();
    loader_.RegisterFactory(std::string(SimKit::SimNavMesh::ClassName), NavFactory<SimKit::SimNavMesh>());
    loader_.RegisterFactory(std::string(SimKit::SimNavAgentConfig::ClassName), NavFactory<SimKit::SimNavAgentConfig>());
}

void BattleContent::RegisterFactory(std::string className, SimKit::AssetLoader::Factory factory,
                                    const SimKit::AssetClassInfo* cls, ReferenceCheck check) {
    loader_.RegisterFactory(std::move(className), std::move(factory));
    if (cls != nullptr && check) checks_[cls] = std::move(check);
}

std::shared_ptr<const SimKit::AssetDatabase> BattleContent::Load(const std::vector<ContentFile>& files,
                                                                 std::string& error) const {
    auto db = std::make_shared<SimKit::AssetDatabase>();
    std::map<int64_t, const ContentFile*> fileOf;
    for (const ContentFile& file : files) {
        std::string inner;
        if (!loader_.LoadText(file.Text, *db, inner)) {
            error = file.Path + ": " + inner;
            return nullptr;
        }
        for (const SimKit::SimAsset* asset : db->All()) fileOf.emplace(asset->Id.Value, &file);
    }
    for (const SimKit::SimAsset* asset : db->All()) {
        // Exact class first, then its bases, so a derived class without a check of its own is still walked.
        for (const SimKit::AssetClassInfo* cls = &asset->Class(); cls != nullptr; cls = cls->Base) {
            auto check = checks_.find(cls);
            if (check == checks_.end()) continue;
            std::string inner;
            if (!check->second(*asset, *db, inner)) {
                error = fileOf[asset->Id.Value]->Path + ": " + Describe(*asset) + ": " + inner;
                return nullptr;
            }
            break;
        }
    }
    return db;
}

bool BattleContent::ReadDirectory(const std::filesystem::path& directory, std::vector<ContentFile>& files,
                                  std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) {
        error = directory.string() + ": not a directory";
        return false;
    }
    std::vector<std::filesystem::path> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(directory, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") paths.push_back(it->path());
    }
    if (ec) {
        error = directory.string() + ": " + ec.message();
        return false;
    }
    std::vector<ContentFile> read;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            error = path.string() + ": cannot be read";
            return false;
        }
        read.push_back({std::filesystem::relative(path, directory).generic_string(), text.str()});
    }
    std::sort(read.begin(), read.end(), [](const ContentFile& a, const ContentFile& b) { return a.Path < b.Path; });
    files = std::move(read);
    return true;
}

std::shared_ptr<const SimKit::AssetDatabase> BattleContent::LoadDirectory(const std::filesystem::path& directory,
                                                                          std::string& error) const {
    std::vector<ContentFile> files;
    if (!ReadDirectory(directory, files, error)) return nullptr;
    return Load(files, error);
}

std::shared_ptr<const SimKit::AssetDatabase> BattleContent::LoadDefault(std::string& error) {
    return BattleContent().Load(EmbeddedFiles(), error);
}

}  // namespace Halvrek::Systems
