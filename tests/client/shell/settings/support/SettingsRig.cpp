/*
 * Builds the fixtures of the settings tests on a real directory in the system's temporary folder.
 * The base constructor subscribes counters to the two settings signals and creates the directory;
 * the derived one then registers the built-in resources, writes the catalog files there and
 * initialises a catalog over them. The provider is not built until a test asks for it, so a test
 * can first change the hub, the resources or the files.
 */
#include <fstream>
#include <functional>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/shell/settings/ClientSettingsJson.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"

namespace Halvrek::Client::Testing {

SettingsRig::SettingsRig() {
    hub.DeclareSignal<GameSettingsUpdatedSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClientSettingsLoad>().OptionalSubscriber();
    // Both handlers capture this, so a rig has to stay at the address where it was constructed.
    s1 = hub.Subscribe<GameSettingsUpdatedSignal>(std::function<void(const GameSettingsUpdatedSignal&)>(
        [this](const GameSettingsUpdatedSignal& s) {
            ++gameSettingsSignals;
            lastGameSettings = s.gameSettings;
        }));
    s2 = hub.Subscribe<OnClientSettingsLoad>(std::function<void()>([this] { ++clientSettingsSignals; }));
    std::random_device rd;
    root = std::filesystem::temp_directory_path() / ("halvrek-settings-" + std::to_string(rd()));
    std::filesystem::create_directories(root);
}

SettingsRig::~SettingsRig() {
    // The error_code overload keeps a failed removal from throwing out of the destructor. A
    // derived rig's catalog and provider are already destroyed when this body runs.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

// A null text still writes catalog.json, with an empty entries array. Each stream is a temporary
// that is flushed and closed at the end of its statement, so the files are complete on return.
void SettingsRig::WriteCatalog(const std::string* databaseText) {
    nlohmann::json entries = nlohmann::json::array();
    if (databaseText) {
        // Binary mode writes the bytes unchanged on every platform, which keeps the file's length
        // equal to the size recorded in the index.
        std::ofstream(root / "ClientSettingsDatabase.json", std::ios::binary) << *databaseText;
        entries.push_back({{"key", "ClientSettingsDatabase"}, {"file", "ClientSettingsDatabase.json"},
                           {"size", databaseText->size()}});
    }
    std::ofstream(root / "catalog.json") << nlohmann::json{{"entries", entries}}.dump();
}

ProviderRig::ProviderRig(const std::vector<Systems::ContentFile>& files) {
    std::string error;
    battle = LoadDefaultBattleContent(error);
    EXPECT_TRUE(RegisterBuiltInResources(resources, battle, files, error)) << error;
    const std::string db = EmbeddedFile("client/downloadable/ClientSettingsDatabase.json");
    // The files must be in place before the catalog below is initialised over the same directory.
    WriteCatalog(&db);
    catalog = std::make_unique<Engine::ContentCatalog>(loop, root);
    EXPECT_EQ(catalog->Initialize().kind, Engine::CatalogErrorKind::None);
}

ProviderRig::~ProviderRig() = default;

// A second call builds the new provider before the old one is destroyed, and references returned
// earlier then dangle.
SettingsProvider& ProviderRig::Make() {
    provider = std::make_unique<SettingsProvider>(hub, resources, *catalog, loop);
    return *provider;
}

// Edits a copy of the embedded files; a path that is not listed leaves the resource list as it
// was.
std::vector<Systems::ContentFile> ContentWithout(const std::string& dropPath) {
    std::vector<Systems::ContentFile> files = Systems::BattleContent::EmbeddedFiles();
    for (Systems::ContentFile& file : files) {
        if (file.Path != "client/resources.json") continue;
        nlohmann::json root = nlohmann::json::parse(file.Text);
        auto& list = root["resources"];
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)["path"] == dropPath) {
                list.erase(it);
                // Erasing invalidates the iterator, so the loop has to end here; at most one entry
                // is removed.
                break;
            }
        }
        file.Text = root.dump();
    }
    return files;
}

} // namespace Halvrek::Client::Testing
