#pragma once
// A frame loop on hand-driven clocks, the application hub with the provider's signals, and a
// downloadable-content directory the tests fill.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

    SettingsRig();
    ~SettingsRig();
    // The downloadable content holds the database text under its key (none: an empty index).
    void WriteCatalog(const std::string* databaseText);
    // Runs frames until the task is done (at most 20).
    template <class T>
    void Finish(Tasks::Task<T>& task) {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) loop.RunFrame(0.1);
    }
};

// The built-in resources and battle content registered, the downloadable content holding the built-in
// database; the provider is made on demand.
struct ProviderRig : SettingsRig {
    std::shared_ptr<const SimKit::AssetDatabase> battle;
    Engine::Resources resources;
    std::unique_ptr<Engine::ContentCatalog> catalog;
    std::unique_ptr<SettingsProvider> provider;

    explicit ProviderRig(const std::vector<Systems::ContentFile>& files = Systems::BattleContent::EmbeddedFiles());
    ~ProviderRig();
    SettingsProvider& Make();
    // Assets of the class in the battle content.
    template <class T>
    size_t CountOf() const {
        size_t n = 0;
        for (const SimKit::SimAsset* a : battle->All()) n += a->Class().IsA(T::StaticClass()) ? 1 : 0;
        return n;
    }
};

// The built-in content with the client resource at `dropPath` left out.
std::vector<Systems::ContentFile> ContentWithout(const std::string& dropPath);

// A file of the built-in content folder, as the program embeds it.
inline std::string EmbeddedFile(const std::string& relative) {
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
        if (file.Path == relative) return file.Text;
    return {};
}

} // namespace Halvrek::Client::Testing
