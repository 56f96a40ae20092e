#pragma once
// A frame loop on hand-driven clocks, the application hub with the provider's signals, and a
// downloadable-content directory the tests fill.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/settings/SimAssetSettings.h"
#include "platform/tasks/Clocks.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client::Testing {

struct SettingsRig {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Signals::SignalHub hub{loop, "Application"};
    std::filesystem::path root;
    int gameSettingsSignals = 0;
    int clientSettingsSignals = 0;
    std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> lastGameSettings;
    Signals::SignalSubscription s1, s2;

    SettingsRig() {
        hub.DeclareSignal<GameSettingsUpdatedSignal>().OptionalSubscriber();
        hub.DeclareSignal<OnClientSettingsLoad>().OptionalSubscriber();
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
    ~SettingsRig() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // The downloadable content holds the database text under its key (none: an empty index).
    void WriteCatalog(const std::string* databaseText) {
        nlohmann::json entries = nlohmann::json::array();
        if (databaseText) {
            std::ofstream(root / "ClientSettingsDatabase.json", std::ios::binary) << *databaseText;
            entries.push_back({{"key", "ClientSettingsDatabase"}, {"file", "ClientSettingsDatabase.json"},
                               {"size", databaseText->size()}});
        }
        std::ofstream(root / "catalog.json") << nlohmann::json{{"entries", entries}}.dump();
    }
    // Runs frames until the task is done (at most 20).
    template <class T>
    void Finish(Tasks::Task<T>& task) {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) loop.RunFrame(0.1);
    }
};

// A file of the built-in content folder, as the program embeds it.
inline std::string EmbeddedFile(const std::string& relative) {
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
        if (file.Path == relative) return file.Text;
    return {};
}

} // namespace Halvrek::Client::Testing
