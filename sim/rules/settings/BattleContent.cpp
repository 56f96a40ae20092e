/*
 * Turns a list of JSON files into one asset database in three passes: asset files through the
 * loader's factories, then balance tables over the assets just read, then reference checks over
 * the finished set. The constructor fills the loader and the check map, which later loads only
 * read. ReadDirectory supplies files from disk and LoadDefault uses the built-in ones, but both
 * routes end in Load. The first failure stops the work, and each level puts its own context (row,
 * asset, file) in front of the inner message.
 */
#include "sim/rules/settings/BattleContent.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/botai/AiNodeRegistry.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineGraph.h"
#include "platform/simkit/AssetLoader.h"
#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimNavMesh.h"
#include "platform/simkit/nav/SimStaticColliders.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/BattleSettingsClasses.h"
#include "sim/rules/settings/AttackSettingsClasses.h"
#include "sim/rules/settings/BotSettingsClasses.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/CardSettingsClasses.h"
#include "sim/rules/settings/TutorialSettingsClasses.h"
#include "sim/rules/settings/EffectSettingsClasses.h"
#include "sim/rules/settings/EntityTemplateReader.h"
#include "sim/rules/settings/SpellCardSettingsClasses.h"

namespace Halvrek::Systems {

namespace {

// A navigation asset whose "data" is the kit's own file form.
template <class T>
SimKit::AssetLoader::Factory NavFactory() {
    // The JSON is dumped back to text because FromJson takes text. FromJson gives an optional
    // value, which is moved to the heap to fit the factory's pointer result, so T must be movable.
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

// For id 12, class name C and path p this gives "asset 12 (C 'p')"; with an empty path it gives
// "asset 12 (C)".
std::string Describe(const SimKit::SimAsset& asset) {
    return "asset " + std::to_string(asset.Id.Value) + " (" + std::string(asset.Class().Name) +
           (asset.Path.empty() ? "" : " '" + asset.Path + "'") + ")";
}

// The parsed file when it is a balance table (an object with a "table" member).
std::optional<nlohmann::json> AsTable(const std::string& text) {
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value. Such
    // text counts as "no table" and goes on to the asset loader, which then reports the error.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("table")) return std::nullopt;
    return j;
}

// The staging database is ours alone until it is published; rows change its assets in place.
template <class T>
T* Mutable(const T* asset) {
    // Casting const away is defined only for objects that were not created const, such as those
    // RegisterClass makes with make_unique<T>. Use it only before Load returns the database.
    return const_cast<T*>(asset);
}

}  // namespace

// Changes assets in place and does not undo earlier rows when a later one fails. That is
// acceptable because Load drops the whole database on false. The table must already have a "table"
// member, as AsTable ensures.
bool BattleContent::ApplyTable(const nlohmann::json& table, SimKit::AssetDatabase& db,
                               std::string& error) const {
    const nlohmann::json& kind = table["table"];
    // A "table" value that is not a string becomes an empty name and so ends in the unknown-table
    // error below.
    const std::string name = kind.is_string() ? kind.get<std::string>() : "";
    if (name == "battle") {
        // The table is const, and operator[] on a const object must not be given an absent key, so
        // contains comes first here and for "rows".
        if (!table.contains("data")) {
            error = "a battle table needs \"data\"";
            return false;
        }
        BattleSettings::BattleSettingsAdapter adapter;
        if (!adapter.Read(table["data"].dump(), error)) return false;
        // One table serves the battle settings of all modes. ImportFrom's result is not used: an
        // asset whose mode is not in the table keeps its values, and this is not an error.
        for (const SimKit::SimAsset* asset : db.All()) {
            if (asset->Class().IsA(BattleSettings::StaticClass())) {
                Mutable(static_cast<const BattleSettings*>(asset))->ImportFrom(adapter);
            }
        }
        return true;
    }
    if (name != "cards" && name != "attacks") {
        error = "\"table\" must be \"cards\", \"attacks\" or \"battle\"";
        return false;
    }
    if (!table.contains("rows") || !table["rows"].is_array()) {
        error = "a table needs a \"rows\" array";
        return false;
    }
    const bool cards = name == "cards";
    size_t index = 0;
    for (const nlohmann::json& row : table["rows"]) {
        // Rows count from zero in messages, so the third row is "row #2".
        const std::string where = "row #" + std::to_string(index++);
        const char* key = cards ? "Code" : "Id";
        // The order of the tests matters: the row must be an object holding the key before
        // row[key] may be read. In an attacks table {"Id": 2001} passes, while {"Id": "2001"} and
        // {"Id": 2001.0} are refused.
        if (!row.is_object() || !row.contains(key) || (cards ? !row[key].is_string() : !row[key].is_number_integer())) {
            error = where + ": needs \"" + key + "\"";
            return false;
        }
        std::string inner;
        if (cards) {
            const std::string code = row["Code"].get<std::string>();
            CardSettings* card = nullptr;
            // A code is not the database key, so each row scans all assets. The first card with
            // the code takes the row.
            for (const SimKit::SimAsset* asset : db.All()) {
                if (asset->Class().IsA(CardSettings::StaticClass()) && static_cast<const CardSettings*>(asset)->Code == code) {
                    card = Mutable(static_cast<const CardSettings*>(asset));
                    break;
                }
            }
            if (card == nullptr) {
                error = where + " (" + code + "): no card has this code";
                return false;
            }
            // The whole row is handed over, key included, as text, since the row reader parses
            // JSON itself.
            if (!card->SetJSONData(row.dump(), inner)) {
                error = where + " (" + code + "): " + inner;
                return false;
            }
        } else {
            const int64_t id = row["Id"].get<int64_t>();
            const SimKit::SimAsset* asset = db.FindAny(SimKit::SimAssetId{id});
            // The lookup is by id alone and may find an asset of another class, so the class is
            // tested before the cast. Both cases give the same message.
            if (asset == nullptr || !asset->Class().IsA(AttackSettings::StaticClass())) {
                error = where + " (id " + std::to_string(id) + "): no attack has this id";
                return false;
            }
            if (!Mutable(static_cast<const AttackSettings*>(asset))->SetJSONData(row.dump(), inner)) {
                error = where + " (id " + std::to_string(id) + "): " + inner;
                return false;
            }
        }
    }
    return true;
}

// The header only forward-declares AssetLoader and so spells the factory type out again. This
// stops the build if the two types drift apart, since RegisterFactory passes one on as the other.
static_assert(std::is_same_v<BattleContent::Factory, SimKit::AssetLoader::Factory>);

// The graph factory keeps the nodes pointer, not a copy, so the registry must outlive every load
// made with this object. Classes registered straight on loader_ add no entry to checks_; to have
// references checked, go through RegisterClass or RegisterFactory with a check.
BattleContent::BattleContent(const BotAI::AiNodeRegistry* nodes) : loader_(std::make_unique<SimKit::AssetLoader>()) {
    RegisterCardSettingsClasses(*this);
    RegisterSpellCardSettingsClasses1(*this);
    RegisterSpellCardSettingsClasses2(*this);
    RegisterAttackSettingsClasses(*this);
    RegisterBattleSettingsClasses(*this);
    RegisterBotSettingsClasses(*this);  // AISettings among them
    RegisterTutorialSettingsClasses(*this);
    RegisterEffectSettingsClasses(*this);
    loader_->RegisterFactory(std::string(SimKit::EntityTemplate::ClassName), &EntityTemplateReader::Read);
    loader_->RegisterFactory(std::string(SimKit::SimNavMesh::ClassName), NavFactory<SimKit::SimNavMesh>());
    loader_->RegisterFactory(std::string(SimKit::SimNavAgentConfig::ClassName), NavFactory<SimKit::SimNavAgentConfig>());
    loader_->RegisterFactory(std::string(SimKit::SimStaticColliders::ClassName), NavFactory<SimKit::SimStaticColliders>());
    loader_->RegisterFactory("BlackboardInitializer", [](const nlohmann::json& data, std::string& error) -> std::unique_ptr<SimKit::SimAsset> {
        return BotAI::BlackboardInitializer::Load(data, error);
    });
    // Graphs name their nodes; without the battle's node table every graph is refused.
    loader_->RegisterFactory("StateMachineGraph", [nodes](const nlohmann::json& data, std::string& error) -> std::unique_ptr<SimKit::SimAsset> {
        if (nodes == nullptr) {
            error = "a state-machine graph needs the battle's node table (load this content with the AI nodes)";
            return nullptr;
        }
        return BotAI::StateMachineGraph::Load(data, *nodes, error);
    });
}

// The destructor and moves are defaulted here, not in the header, because unique_ptr needs the
// complete AssetLoader type to delete it. A moved-from object has no loader and must not load or
// register until it is assigned again.
BattleContent::~BattleContent() = default;
BattleContent::BattleContent(BattleContent&&) noexcept = default;
BattleContent& BattleContent::operator=(BattleContent&&) noexcept = default;

void BattleContent::RegisterFactory(std::string className, SimKit::AssetLoader::Factory factory,
                                    const SimKit::AssetClassInfo* cls, ReferenceCheck check) {
    loader_->RegisterFactory(std::move(className), std::move(factory));
    // The check is stored only when both the class and a callable check are given. A second
    // registration for the same class replaces the first check.
    if (cls != nullptr && check) checks_[cls] = std::move(check);
}

// Checks wait until all files and tables are in, so an asset may refer to one in a later file, and
// references changed by a table row are checked in their final form.
std::shared_ptr<const SimKit::AssetDatabase> BattleContent::Load(const std::vector<ContentFile>& files,
                                                                 std::string& error) const {
    auto db = std::make_shared<SimKit::AssetDatabase>();
    std::map<int64_t, const ContentFile*> fileOf;
    std::vector<std::pair<const ContentFile*, nlohmann::json>> tables;
    for (const ContentFile& file : files) {
        // The client's own built-in settings share the content folder; they are not battle assets.
        if (file.Path.starts_with("client/")) continue;
        // Tables are set aside because their rows may name assets from files not read yet. The
        // file pointers kept here and in fileOf point into the caller's vector, which stays
        // unchanged during the call.
        if (auto table = AsTable(file.Text); table.has_value()) {
            tables.emplace_back(&file, std::move(*table));
            continue;
        }
        std::string inner;
        if (!loader_->LoadText(file.Text, *db, inner)) {
            error = file.Path + ": " + inner;
            return nullptr;
        }
        // This walks the whole database after each file, but emplace leaves existing keys alone,
        // so each id stays tied to the file that brought it in.
        for (const SimKit::SimAsset* asset : db->All()) fileOf.emplace(asset->Id.Value, &file);
    }
    for (const auto& [file, table] : tables) {
        std::string inner;
        if (!ApplyTable(table, *db, inner)) {
            error = file->Path + ": " + inner;
            return nullptr;
        }
    }
    for (const SimKit::SimAsset* asset : db->All()) {
        // Exact class first, then its bases, so a derived class without a check of its own is still walked.
        for (const SimKit::AssetClassInfo* cls = &asset->Class(); cls != nullptr; cls = cls->Base) {
            auto check = checks_.find(cls);
            // No check for this class means trying its base. Once a check is found and passes, the
            // break below ends the climb, so at most one check runs per asset.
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

// The caller's vector is replaced only after every file has been read; on false it is untouched.
bool BattleContent::ReadDirectory(const std::filesystem::path& directory, std::vector<ContentFile>& files,
                                  std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) {
        error = directory.string() + ": not a directory";
        return false;
    }
    std::vector<std::filesystem::path> paths;
    // The error_code forms are used so that a failed step ends the loop instead of throwing; the
    // test after the loop tells an error from a normal end.
    for (auto it = std::filesystem::recursive_directory_iterator(directory, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // The extension is compared exactly, so a file ending in ".JSON" is not picked up.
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
        // This tests the file stream, not the string stream. An empty file sets the fail bit only
        // on the latter, so it is read as empty text.
        if (!in) {
            error = path.string() + ": cannot be read";
            return false;
        }
        // generic_string uses forward slashes on every platform, which the "client/" prefix test
        // in Load relies on.
        read.push_back({std::filesystem::relative(path, directory).generic_string(), text.str()});
    }
    // Directory iteration has no fixed order. Sorting makes the load repeatable and decides which
    // of two tables for the same card is applied last: "a.json" comes before "b.json".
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

std::shared_ptr<const SimKit::AssetDatabase> BattleContent::LoadDefault(const BotAI::AiNodeRegistry& nodes, std::string& error) {
    // The temporary loader is gone once this returns; only the database lives on.
    return BattleContent(&nodes).Load(EmbeddedFiles(), error);
}

}  // namespace Halvrek::Systems
