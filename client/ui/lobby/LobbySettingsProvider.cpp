#include "client/ui/lobby/LobbySettingsProvider.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <stdexcept>

#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Lobby {

std::shared_ptr<const ChestsDatabase> ReadChestsDatabase(const Asset& asset) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(asset.bytes);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    auto database = std::make_shared<ChestsDatabase>();
    if (!j.is_object()) throw std::runtime_error("expected an object");
    auto chests = j.find("chests");
    if (chests == j.end()) return database;
    if (!chests->is_array()) throw std::runtime_error("chests: expected an array");
    for (size_t i = 0; i < chests->size(); ++i) {
        const auto& entry = (*chests)[i];
        auto view = std::make_shared<ChestViewSO>();
        if (!entry.is_object()) throw std::runtime_error("chests[" + std::to_string(i) + "]: expected an object");
        if (auto code = entry.find("_code"); code != entry.end()) {
            if (!code->is_string()) throw std::runtime_error("chests[" + std::to_string(i) + "]._code: expected a text");
            view->_code = code->get<std::string>();
        }
        database->chests.push_back(std::move(view));
    }
    return database;
}

LobbySettingsProvider::LobbySettingsProvider(RemoteAssetProvider& remoteAssetProvider, DatabaseReader reader)
    : remoteAssetProvider(&remoteAssetProvider), reader_(reader) {}

void LobbySettingsProvider::LoadDatabase() {
    if (databaseLoaded) return;
    databaseLoaded = true;
    AssetRef asset = remoteAssetProvider->LoadAssetByKey(ChestsDatabaseAddress, KeepObjectsType::DestroyOnClear);
    if (!asset) return;
    try {
        chestsDatabase = reader_(*asset);
    } catch (const std::exception& e) {
        Logger::LogError(std::string("ChestsDatabase does not read: ") + e.what());
    }
}

bool LobbySettingsProvider::TryGetChest(std::string_view code, std::shared_ptr<const ChestViewSO>& chestView) {
    LoadDatabase();
    chestView.reset();
    for (const auto& chest : chestsDatabase->chests)
        if (chest && chest->_code == code) {
            chestView = chest;
            return true;
        }
    return false;
}

const std::vector<std::shared_ptr<const ChestViewSO>>& LobbySettingsProvider::GetChests() {
    LoadDatabase();
    return chestsDatabase->chests;
}

} // namespace Halvrek::Client::Lobby
