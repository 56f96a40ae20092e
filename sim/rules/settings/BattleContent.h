#pragma once
// Loads the battle's content (the JSON asset files under content/) into a read-only asset database.
//
// Every file is in the kit's asset format ({"assets": [{"id", "class", "path", "data"}]}, see
// AssetLoader.h). Navigation meshes and agent configurations are assets of the classes "SimNavMesh"
// and "SimNavAgentConfig" whose "data" is the kit's navigation file ("format": "simkit-navmesh" or
// "simkit-navagent"). Files load in the order given (a directory: by relative path).
// Files under client/ are the client's own settings and are skipped here.
//
// A file may instead be a balance table, applied to the assets already read (whatever their file):
//   {"table": "cards",   "rows": [{"Code": "knight", "Mana": 3, ...}, ...]}   each row to the card of that code
//   {"table": "attacks", "rows": [{"Id": 2001, "Damage": 12, ...}, ...]}     each row to the attack of that id
//   {"table": "battle",  "data": {"ContainerSettingsAdapters": [...]}}      to every BattleSettings of a listed mode
// through the assets' own row readers (SetJSONData, BattleSettings::ImportFrom). Tables apply after
// every asset file, in file order.
//
// Loading is all or nothing: a file that is not JSON, an asset with a member of the wrong form, an
// id used twice, a map scene name too long for the battle's result, or a reference (in any asset,
// at any depth) that names no asset or an asset of another class refuses the whole content, and the
// error names the file, the asset and the member. No database is returned then.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimAsset.h"

namespace Halvrek::BotAI {
class AiNodeRegistry;
}
namespace Halvrek::SimKit {
class AssetLoader;
}

namespace Halvrek::Systems {

struct ContentFile {
    std::string Path;  // relative to the content root, for messages
    std::string Text;
};

class BattleContent {
public:
    // A loader that knows every settings class of the battle rules, the kit's navigation assets,
    // blackboard initializers and, with a node table (the battle's: BattleAiNodes), state-machine
    // graphs. Without one a graph refuses the content.
    explicit BattleContent(const BotAI::AiNodeRegistry* nodes = nullptr);
    ~BattleContent();
    BattleContent(BattleContent&&) noexcept;
    BattleContent& operator=(BattleContent&&) noexcept;

    // Makes class T loadable under T::ClassName, with its references checked after loading and
    // its Validate(error) (when it has one) run as it loads.
    // Defined in BattleContentRegistration.h (the JSON reader and the reference walk are too heavy
    // for this header).
    template <class T>
    void RegisterClass();
    // A class with its own reader (for example state-machine graphs); its references are not
    // walked unless a check is given.
    using ReferenceCheck = std::function<bool(const SimKit::SimAsset&, const SimKit::AssetDatabase&, std::string&)>;
    using Factory = std::function<std::unique_ptr<SimKit::SimAsset>(const nlohmann::json&, std::string&)>;
    void RegisterFactory(std::string className, Factory factory,
                         const SimKit::AssetClassInfo* cls = nullptr, ReferenceCheck check = {});

    [[nodiscard]] std::shared_ptr<const SimKit::AssetDatabase> Load(const std::vector<ContentFile>& files,
                                                                    std::string& error) const;
    // Every *.json file below the directory, in relative-path order.
    [[nodiscard]] std::shared_ptr<const SimKit::AssetDatabase> LoadDirectory(const std::filesystem::path& directory,
                                                                             std::string& error) const;

    // The content built into the program (the files of content/ when it was built).
    [[nodiscard]] static const std::vector<ContentFile>& EmbeddedFiles();
    // The built-in content holds the battle's graphs, so it loads only with the node table.
    [[nodiscard]] static std::shared_ptr<const SimKit::AssetDatabase> LoadDefault(const BotAI::AiNodeRegistry& nodes,
                                                                                  std::string& error);

    // Reads the files of a directory, in relative-path order; false with the reason.
    static bool ReadDirectory(const std::filesystem::path& directory, std::vector<ContentFile>& files, std::string& error);

private:
    bool ApplyTable(const nlohmann::json& table, SimKit::AssetDatabase& db, std::string& error) const;

    std::unique_ptr<SimKit::AssetLoader> loader_;
    std::map<const SimKit::AssetClassInfo*, ReferenceCheck> checks_;
};

}  // namespace Halvrek::Systems
