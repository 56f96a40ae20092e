/*
 * Implements the reward views' ports by forwarding to the lobby's shared services, adding logic
 * only where the two sides differ. Templates come by two routes: pooled objects through one
 * provider, and loaded templates that are later cloned through the factory. The card methods join
 * a lookup in the cards director with a view from the card factory, and the Try methods written
 * out here turn null results into false.
 */
#include "client/app/composition/RewardViewAdapters.h"


#include "client/lobby/conductor/LobbyWarming.h"
#include "client/collection/CollectionCardUI.h"
#include "client/services/ChestDataProvider.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shop/chests/ChestViewsUI.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

IPoolableGO* LobbyRewardTemplates::WarmTemplate(const std::string& key) { return pooled_->WarmTemplate(key); }
IPoolableGO* LobbyRewardTemplates::GetPooled(const std::string& key, Engine::Transform* parent) {
    return pooled_->GetTemplate<IPoolableGO>(key, parent);
}
// Every template object carries its transform; released with the lobby's other destroy-on-clear assets.
const ObjectTemplate* LobbyRewardTemplates::LoadTemplate(const std::string& key) {
    Engine::Transform* root = nullptr;
    // Hands out the address of the loaded template's own game object, not a copy, so it must not
    // be used after the destroy-on-clear assets are released.
    return loaded_->TryGetModel<Engine::Transform>(key, KeepObjectsType::DestroyOnClear, root) ? &root->gameObject() : nullptr;
}
// Takes a reference, so a null result from LoadTemplate has to be ruled out before coming here.
Engine::GameObject& LobbyRewardTemplates::Instantiate(const ObjectTemplate& objectTemplate, Engine::Transform* parent) {
    return factory_->InstantiateTemplate(objectTemplate, parent);
}

bool LobbyRewardCards::TryGetCard(const std::string& code, Cards::Card*& card) const {
    // The caller's pointer is overwritten even on failure, so an unknown code leaves it null
    // rather than holding an earlier card.
    card = cards_->GetCard(code);
    return card != nullptr;
}
// The reward's tile is the collection's own card view, pooled under the progress reward template's key
// and shown with three card backgrounds, as the collection's adapter does for its tiles.
bool LobbyRewardCards::TryCreateProgressRewardCardUI(const std::string& code, Engine::Transform* parent,
                                                     Collection::CollectionCardUI*& view) {
    // Cleared first so that an unknown card code, which returns before the view factory is asked,
    // cannot leave an old view in the caller's pointer.
    view = nullptr;
    Cards::Card* card = cards_->GetCard(code);
    // The card is checked before a view is requested, so no pooled view is taken for a code
    // without a card.
    if (!card || !views_->TryGetCard(UI::Lobby::UICardFactory::ProgressRewardCardAddress, parent, view) || !view) return false;
    // The trophy road is optional in the constructor; without it the view is set up for arena
    // level 0.
    view->Setup(card, trophyRoad_ ? trophyRoad_->GetCurrentArenaLevel() : 0, 3);
    return true;
}
bool LobbyRewardCards::TryCreateChestCardUI(Cards::Card& card, int32_t copies, Engine::Transform* parent, Shop::ChestCardUI*& view) {
    view = nullptr;
    // The card factory fills a UI::Lobby pointer while the port promises the Shop type, so the
    // result goes through a local first.
    UI::Lobby::ChestCardUI* made = nullptr;
    if (!views_->TryCreateChestCardUI(card, copies, parent, made) || !made) return false;
    // The checked cast decides the outcome: a view of another class gives null, and the method
    // returns false even though the factory succeeded.
    view = dynamic_cast<Shop::ChestCardUI*>(made);
    return view != nullptr;
}

UI::Common::CardRarityCommonData LobbyRewardViewData::GetCardRarityCommonData(Shop::CardRarity rarity) const {
    return data_->GetCardRarityCommonData(rarity);
}
UI::Common::CardRarityLobbyData LobbyRewardViewData::GetCardRarityLobbyData(Shop::CardRarity rarity) const {
    return data_->GetCardRarityLobbyData(rarity);
}
UI::Common::RuneData LobbyRewardViewData::GetRuneData(const std::string& runeCode) const { return data_->GetRuneData(runeCode); }
UI::Common::MapUIData LobbyRewardViewData::GetMapData(const std::string& mapCode) const { return data_->GetMapData(mapCode); }
bool LobbyRewardViewData::TryGetArena(int32_t arenaLevel, std::string& sprite) const { return data_->TryGetArena(arenaLevel, sprite); }

std::string LobbyRewardSprites::GetBattleVariantSprite(const std::string& code) const { return sprites_->GetBattleVariantSprite(code); }
std::string LobbyRewardSprites::GetTrophyRoadArenaSprite(const std::string& locationCode) const {
    return sprites_->GetTrophyRoadArenaSprite(locationCode);
}
std::string LobbyRewardSprites::GetChestAccessMapBgSprite(const std::string& mapCode) const {
    return sprites_->GetChestAccessMapBgSprite(mapCode);
}

// Chest views and chest settings come from different providers, so a code found by one lookup is
// not thereby known to the other.
bool LobbyRewardChests::TryGetChest(const std::string& code, std::shared_ptr<const ChestViewSO>& chestView) const {
    return views_->TryGetChest(code, chestView);
}
bool LobbyRewardChests::TryGetSettings(const std::string& code, const SharedLogic::GameSettingsModels::BaseChestSettings*& chest) const {
    return settings_->TryGetSettings(code, chest);
}

// Asks the emoji director rather than the view factory, so the answer says nothing about whether a
// view can be created.
bool LobbyRewardEmojis::HasSettings(const std::string& code) const { return emojis_->GetSettingsByCode(code) != nullptr; }
bool LobbyRewardEmojis::TryCreateProgressRewardEmojiUI(const std::string& code, Engine::Transform* parent, Social::EmojiBaseUI*& view) {
    return views_->TryCreateProgressRewardEmojiUI(code, parent, view);
}
bool LobbyRewardEmojis::TryCreateChestEmojiUI(const std::string& code, Engine::Transform* parent, Social::ChestEmojiUI*& view) {
    return views_->TryCreateChestEmojiUI(code, parent, view);
}

std::vector<Shop::BattleVariantViewColor> SettingsBattleVariantViews::BattleVariantViews() const {
    std::vector<Shop::BattleVariantViewColor> out;
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the function returns. Null settings and a null asset both end in an empty list.
    const auto& asset = settings_ ? settings_->BattleVariantViews() : nullptr;
    if (!asset) return out;
    // One row goes out per view, in the asset's order and without merging: two views of the same
    // mode give two rows with the same name.
    for (const BattleVariantView& view : asset->_views)
        out.push_back({SharedLogic::PlayerData::CardsData::ToString(view._battleMode), view._battleModeColor});
    return out;
}

} // namespace Halvrek::Client
