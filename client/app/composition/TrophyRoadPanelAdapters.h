#pragma once
// The trophy road screen's ports over the lobby's services: its sprites, chest views and UI data, the
// reward factory's informer items, the cell templates, and the chest screens it opens for rewards.
#include <memory>
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/services/RewardAnimationDirector.h"
#include "client/app/composition/StripSmallCardUI.h"

namespace Halvrek::Client {

class TemplatesProvider;
namespace Lobby {
class LobbyConductorUI;
class LobbySettingsProvider;
class LobbySpritesProvider;
} // namespace Lobby
namespace Shop {
class UIRewardFactory;
}
namespace UI::Common {
class UIDataProvider;
}

class TrophyRoadSprites final : public Progression::ILobbySpritesProvider {
public:
    explicit TrophyRoadSprites(std::shared_ptr<Lobby::LobbySpritesProvider> sprites) : sprites_(std::move(sprites)) {}
    [[nodiscard]] std::string GetTrophyRoadArenaSprite(const std::string& locationCode) const override;
    [[nodiscard]] std::string GetTrophyRoadMapRewardSprite(const std::string& code) const override;

private:
    std::shared_ptr<Lobby::LobbySpritesProvider> sprites_;
};

// The chest views of the lobby's settings database.
class TrophyRoadChestViews final : public Progression::ILobbySettingsProvider {
public:
    explicit TrophyRoadChestViews(std::shared_ptr<Lobby::LobbySettingsProvider> settings) : settings_(std::move(settings)) {}
    [[nodiscard]] std::vector<Progression::ChestViewSO> GetChests() const override;
    bool TryGetChest(const std::string& code, Progression::ChestViewSO& chestView) const override;

private:
    std::shared_ptr<Lobby::LobbySettingsProvider> settings_;
};

// The UI data's arena pictures and map records (a map without a record is none), the card data the
// arenas' strips of small cards show, and the battle locations the arena information box lists (a
// location is known by its map record; its name is written in white).
class TrophyRoadUIData final : public Progression::IUIDataProvider, public IStripCardData, public Progression::IBattleLocationViews {
public:
    explicit TrophyRoadUIData(std::shared_ptr<UI::Common::UIDataProvider> data) : data_(std::move(data)) {}
    [[nodiscard]] std::shared_ptr<UI::Common::UIDataProvider> CardData() const override { return data_; }
    bool TryGetArena(int32_t arenaLevel, std::string& sprite) const override;
    [[nodiscard]] std::optional<Progression::MapUIData> GetMapData(const std::string& code) const override;
    bool TryGetLocationView(const std::string& code, Progression::BattleLocationView& view) const override;

private:
    std::shared_ptr<UI::Common::UIDataProvider> data_;
};

// The reward factory's trophy-road informer items.
class TrophyRoadInformers final : public Progression::IInformerRewardFactory {
public:
    explicit TrophyRoadInformers(std::shared_ptr<Shop::UIRewardFactory> factory) : factory_(std::move(factory)) {}
    bool TryGetUIItemForTrophyRoadInformer(const SharedLogic::Source::RewardData::BaseReward& reward, Engine::Transform* parent,
                                           const std::string& prefix, Progression::RewardForInformerItemUI*& item) override;

private:
    std::shared_ptr<Shop::UIRewardFactory> factory_;
};

// The cells' templates, loaded by key and kept until the scene's pool is cleared.
class TrophyRoadCells final : public Progression::ITrophyRoadCellTemplates {
public:
    explicit TrophyRoadCells(std::shared_ptr<TemplatesProvider> templates) : templates_(std::move(templates)) {}
    [[nodiscard]] Progression::TrophyRoadItemUI* LoadArenaCell() override;
    [[nodiscard]] Progression::TrophyRoadEndlessItemUI* LoadEndlessCell() override;
    [[nodiscard]] Progression::TrophyRoadThemedArena* LoadThemedArena(int32_t arenaLevel) override;

private:
    std::shared_ptr<TemplatesProvider> templates_;
};

} // namespace Halvrek::Client
