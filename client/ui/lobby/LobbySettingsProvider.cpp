/*
 * Parses the chest definitions from a JSON asset and serves them by code or as a whole list. Both
 * lookups first go through LoadDatabase, so warming beforehand is optional and just moves the cost
 * earlier. The reader is strict and throws on the first value of the wrong type; the provider
 * catches that, logs it and carries on with an empty database.
 */
#include "client/ui/lobby/LobbySettingsProvider.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

#include <exception>
#include <stdexcept>

#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Lobby {

namespace {
// An absent field leaves the target at its default, but a present one must be a string, so an
// explicit null throws too. The at argument is the path of the enclosing object and prefixes the
// error.
void ReadText(const nlohmann::json& object, const std::string& at, const char* name, std::string& into) {
    auto it = object.find(name);
    if (it == object.end()) return;
    if (!it->is_string()) throw std::runtime_error(at + "." + name + ": expected a text");
    into = it->get<std::string>();
}
}  // namespace

std::shared_ptr<const ChestsDatabase> ReadChestsDatabase(const Asset& asset) {
    nlohmann::json j;
    try {
        j = Halvrek::Engine::ParseJson(asset.bytes);
    } catch (const nlohmann::json::parse_error& e) {
        // Rethrown as std::runtime_error so that callers see one exception type for syntax errors
        // and wrong shapes alike.
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    auto database = std::make_shared<ChestsDatabase>();
    if (!j.is_object()) throw std::runtime_error("expected an object");
    auto chests = j.find("chests");
    // An object without the list is valid and gives an empty database.
    if (chests == j.end()) return database;
    if (!chests->is_array()) throw std::runtime_error("chests: expected an array");
    for (size_t i = 0; i < chests->size(); ++i) {
        const auto& entry = (*chests)[i];
        auto view = std::make_shared<ChestViewSO>();
        if (!entry.is_object()) throw std::runtime_error("chests[" + std::to_string(i) + "]: expected an object");
        const std::string at = "chests[" + std::to_string(i) + "]";
        ReadText(entry, at, "_code", view->_code);
        if (auto type = entry.find("_type"); type != entry.end()) {
            if (!type->is_number_integer()) throw std::runtime_error(at + "._type: expected an integer");
            view->_type = static_cast<ChestType>(type->get<int32_t>());
        }
        if (auto ui = entry.find("_ui"); ui != entry.end()) {
            if (!ui->is_object()) throw std::runtime_error(at + "._ui: expected an object");
            ReadText(*ui, at + "._ui", "_chestIcon", view->_ui._chestIcon);
            ReadText(*ui, at + "._ui", "_chestEffectGO", view->_ui._chestEffectGO);
        }
        if (auto skeleton = entry.find("_skeletonData"); skeleton != entry.end()) {
            const std::string sat = at + "._skeletonData";
            if (!skeleton->is_object()) throw std::runtime_error(sat + ": expected an object");
            ReadText(*skeleton, sat, "_sceletonDataAsset", view->_skeletonData._sceletonDataAsset);
            ReadText(*skeleton, sat, "_material", view->_skeletonData._material);
            if (auto refs = skeleton->find("_animationReferences"); refs != skeleton->end()) {
                if (!refs->is_array()) throw std::runtime_error(sat + "._animationReferences: expected an array");
                for (size_t r = 0; r < refs->size(); ++r) {
                    const auto& ref = (*refs)[r];
                    // Paths grow with the nesting, so a bad value is reported as, for example,
                    // "chests[2]._skeletonData._animationReferences[0]._rarity: expected an
                    // integer".
                    const std::string rat = sat + "._animationReferences[" + std::to_string(r) + "]";
                    if (!ref.is_object()) throw std::runtime_error(rat + ": expected an object");
                    ChestViewSO::AnimationReference read;
                    if (auto rarity = ref.find("_rarity"); rarity != ref.end()) {
                        if (!rarity->is_number_integer()) throw std::runtime_error(rat + "._rarity: expected an integer");
                        read._rarity = static_cast<decltype(read._rarity)>(rarity->get<int32_t>());
                    }
                    ReadText(ref, rat, "_openAnimation", read._openAnimation);
                    ReadText(ref, rat, "_idleAnimation", read._idleAnimation);
                    ReadText(ref, rat, "_dropAnimation", read._dropAnimation);
                    ReadText(ref, rat, "_lastDropAnimation", read._lastDropAnimation);
                    ReadText(ref, rat, "_awakeAnimation", read._awakeAnimation);
                    ReadText(ref, rat, "_awake2Animation", read._awake2Animation);
                    view->_skeletonData._animationReferences.push_back(std::move(read));
                }
            }
        }
        // Added once fully read, in file order, which TryGetChest relies on when it picks the
        // first match. From here on the view is shared as const.
        database->chests.push_back(std::move(view));
    }
    return database;
}

LobbySettingsProvider::LobbySettingsProvider(RemoteAssetProvider& remoteAssetProvider, DatabaseReader reader)
    : remoteAssetProvider(&remoteAssetProvider), reader_(reader) {}

void LobbySettingsProvider::LoadDatabase() {
    if (databaseLoaded) return;
    // Set before the attempt, so a missing or unreadable asset is not requested again on every
    // lookup.
    databaseLoaded = true;
    AssetRef asset = remoteAssetProvider->LoadAssetByKey(ChestsDatabaseAddress, KeepObjectsType::DestroyOnClear);
    if (!asset) return;
    try {
        // Assigned only if the reader returns. When the fifth chest is malformed, the four before
        // it are dropped as well and the initial empty database stays, so chestsDatabase is not
        // null after a failed read.
        chestsDatabase = reader_(*asset);
    } catch (const std::exception& e) {
        Logger::LogError(std::string("ChestsDatabase does not read: ") + e.what());
    }
}

// Scans for an exact code match; with duplicate codes the first in the file wins. The output is
// cleared up front, so a miss leaves it null rather than holding the caller's earlier chest. A
// found view is shared, so the caller's pointer keeps it alive.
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

// The reference points into the database held by this provider. Loading comes first because it may
// replace that database; later calls do not, so the reference stays good for the provider's
// lifetime.
const std::vector<std::shared_ptr<const ChestViewSO>>& LobbySettingsProvider::GetChests() {
    LoadDatabase();
    return chestsDatabase->chests;
}

} // namespace Halvrek::Client::Lobby
