#pragma once
// The chest view definitions of the "ChestsDatabase" asset, loaded once per lobby scope and kept until
// it ends. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/ui/lobby/ILobbyWarmer.h"

namespace Halvrek::Client::Lobby {

using ChestViewSO = Client::ChestViewSO;
// Authored as JSON: {"chests": [{"_code": "..."}, ...]}.
struct ChestsDatabase {
    std::vector<std::shared_ptr<const ChestViewSO>> chests;
};
// Throws std::runtime_error naming what does not read.
[[nodiscard]] std::shared_ptr<const ChestsDatabase> ReadChestsDatabase(const Asset& asset);

class LobbySettingsProvider final : public ILobbyWarmer {
public:
    static constexpr const char* ChestsDatabaseAddress = "ChestsDatabase";
    using DatabaseReader = std::shared_ptr<const ChestsDatabase> (*)(const Asset&);

    explicit LobbySettingsProvider(RemoteAssetProvider& remoteAssetProvider, DatabaseReader reader = &ReadChestsDatabase);

    void Warm(WarmCounts&) override { LoadDatabase(); }
    // Loads the database on the first call only (a missing or unreadable one counts as loaded and empty).
    void LoadDatabase();
    bool TryGetChest(std::string_view code, std::shared_ptr<const ChestViewSO>& chestView);
    [[nodiscard]] const std::vector<std::shared_ptr<const ChestViewSO>>& GetChests();
    [[nodiscard]] bool DatabaseLoaded() const { return databaseLoaded; }

private:
    RemoteAssetProvider* remoteAssetProvider;
    DatabaseReader reader_;
    std::shared_ptr<const ChestsDatabase> chestsDatabase = std::make_shared<ChestsDatabase>();
    bool databaseLoaded = false;
};

} // namespace Halvrek::Client::Lobby
