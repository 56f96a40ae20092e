/*
 * Answers the trophy road panel's requests by passing them to the lobby's services and turning the
 * results into the panel's own plain types. Each adapter shares ownership of one service and keeps
 * no copy of its data, so a later call sees whatever the service holds by then. Missing chests,
 * locations, maps and cells come back as false, an empty optional or a null pointer, which the
 * caller has to check.
 */
#include "client/app/composition/TrophyRoadPanelAdapters.h"

#include "client/shell/assets/TemplatesProvider.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/lobby/LobbySpritesProvider.h"

namespace Halvrek::Client {

std::string TrophyRoadSprites::GetTrophyRoadArenaSprite(const std::string& locationCode) const {
    return sprites_->GetTrophyRoadArenaSprite(locationCode);
}
std::string TrophyRoadSprites::GetTrophyRoadMapRewardSprite(const std::string& code) const {
    return sprites_->GetTrophyRoadMapRewardSprite(code);
}

namespace {
// The two ChestType enums are matched by number alone, through int32_t, so their values must stay
// in step; a member renumbered on one side would give the wrong type without a compile error.
Progression::ChestViewSO Plain(const ChestViewSO& chest) {
    return {chest._code, static_cast<Progression::ChestType>(static_cast<int32_t>(chest._type)), chest._ui._chestIcon};
}
} // namespace

std::vector<Progression::ChestViewSO> TrophyRoadChestViews::GetChests() const {
    std::vector<Progression::ChestViewSO> out;
    for (const auto& chest : settings_->GetChests())
        if (chest) out.push_back(Plain(*chest));
    return out;
}

bool TrophyRoadChestViews::TryGetChest(const std::string& code, Progression::ChestViewSO& chestView) const {
    std::shared_ptr<const ChestViewSO> found;
    // A lookup that succeeds but hands back null counts as a miss, and chestView is written only
    // on success.
    if (!settings_->TryGetChest(code, found) || !found) return false;
    chestView = Plain(*found);
    return true;
}

bool TrophyRoadUIData::TryGetArena(int32_t arenaLevel, std::string& sprite) const { return data_->TryGetArena(arenaLevel, sprite); }

std::optional<Progression::MapUIData> TrophyRoadUIData::GetMapData(const std::string& code) const {
    const UI::Common::MapUIData data = data_->GetMapData(code);
    // The record comes by value, so an empty _mapCode is what marks it as missing.
    if (data._mapCode.empty()) return std::nullopt;
    return Progression::MapUIData{data._obtainedMapBgSprite};
}

bool TrophyRoadUIData::TryGetLocationView(const std::string& code, Progression::BattleLocationView& view) const {
    if (code.empty() || data_->GetMapData(code)._mapCode.empty()) return false;
    view = Progression::BattleLocationView{code, {1, 1, 1, 1}};
    return true;
}

bool TrophyRoadInformers::TryGetUIItemForTrophyRoadInformer(const SharedLogic::Source::RewardData::BaseReward& reward,
                                                            Engine::Transform* parent, const std::string& prefix,
                                                            Progression::RewardForInformerItemUI*& item) {
    return factory_->TryGetUIItemForTrophyRoadInformer(reward, parent, prefix, item);
}

Progression::TrophyRoadItemUI* TrophyRoadCells::LoadArenaCell() {
    Progression::TrophyRoadItemUI* cell = nullptr;
    // The result flag is dropped, since cell starts as null and a caller can test the pointer
    // instead.
    templates_->TryGetModel(Progression::TrophyRoadLobbyPanelMediatorUI::TrophyRoadItemUiKey, KeepObjectsType::DestroyOnClear, cell);
    return cell;
}

Progression::TrophyRoadEndlessItemUI* TrophyRoadCells::LoadEndlessCell() {
    Progression::TrophyRoadEndlessItemUI* cell = nullptr;
    templates_->TryGetModel(Progression::TrophyRoadLobbyPanelMediatorUI::TrophyRoadEndlessItemUiKey, KeepObjectsType::DestroyOnClear,
                            cell);
    return cell;
}

Progression::TrophyRoadThemedArena* TrophyRoadCells::LoadThemedArena(int32_t arenaLevel) {
    Progression::TrophyRoadThemedArena* art = nullptr;
    // The level is appended in plain decimal without padding, so level 7 asks for the prefix
    // followed by 7.
    templates_->TryGetModel(Progression::TrophyRoadLobbyPanelMediatorUI::ThemedArenaKeyPrefix + std::to_string(arenaLevel),
                            KeepObjectsType::DestroyOnClear, art);
    return art;
}

} // namespace Halvrek::Client
