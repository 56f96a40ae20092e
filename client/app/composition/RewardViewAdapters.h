#pragma once
// The reward views' seven ports over the lobby's real services, for the reward factory and the chest
// opening screen: templates (the lobby's pooled templates and the downloadable ones), cards (the cards
// director and the card views factory), the UI data rows, the lobby's sprites, the chest views and
// settings, the emoji settings and views, and the battle-variant views of the client settings.
#include <memory>
#include <string>
#include <vector>

#include "client/shop/chests/RewardViewPorts.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client {

class RemoteAssetProvider;
class SettingsProvider;
class TemplatesFactory;
class TemplatesProvider;
namespace Cards {
class CardsDirector;
}
namespace Lobby {
class LobbySettingsProvider;
class LobbySpritesProvider;
class LobbyUITemplatesProvider;
} // namespace Lobby
namespace Services {
class ChestDataProvider;
class TrophyRoadSystem;
} // namespace Services
namespace Social {
class EmojiDirector;
class LobbyUIEmojiFactory;
} // namespace Social
namespace UI::Common {
class UIDataProvider;
}
namespace UI::Lobby {
class UICardFactory;
}

class LobbyRewardTemplates final : public Shop::IRewardTemplates {
public:
    LobbyRewardTemplates(std::shared_ptr<Lobby::LobbyUITemplatesProvider> pooled, std::shared_ptr<TemplatesProvider> loaded,
                         std::shared_ptr<TemplatesFactory> factory)
        : pooled_(std::move(pooled)), loaded_(std::move(loaded)), factory_(std::move(factory)) {}
    IPoolableGO* WarmTemplate(const std::string& key) override;
    IPoolableGO* GetPooled(const std::string& key, Engine::Transform* parent) override;
    const ObjectTemplate* LoadTemplate(const std::string& key) override;
    Engine::GameObject& Instantiate(const ObjectTemplate& objectTemplate, Engine::Transform* parent) override;

private:
    std::shared_ptr<Lobby::LobbyUITemplatesProvider> pooled_;
    std::shared_ptr<TemplatesProvider> loaded_;
    std::shared_ptr<TemplatesFactory> factory_;
};

class LobbyRewardCards final : public Shop::IRewardCards {
public:
    LobbyRewardCards(std::shared_ptr<Cards::CardsDirector> cards, std::shared_ptr<UI::Lobby::UICardFactory> views,
                     std::shared_ptr<Services::TrophyRoadSystem> trophyRoad = nullptr)
        : cards_(std::move(cards)), views_(std::move(views)), trophyRoad_(std::move(trophyRoad)) {}
    bool TryGetCard(const std::string& code, Cards::Card*& card) const override;
    bool TryCreateProgressRewardCardUI(const std::string& code, Engine::Transform* parent, Collection::CollectionCardUI*& view) override;
    bool TryCreateChestCardUI(Cards::Card& card, int32_t copies, Engine::Transform* parent, Shop::ChestCardUI*& view) override;

private:
    std::shared_ptr<Cards::CardsDirector> cards_;
    std::shared_ptr<UI::Lobby::UICardFactory> views_;
    std::shared_ptr<Services::TrophyRoadSystem> trophyRoad_;
};

class LobbyRewardViewData final : public Shop::IRewardViewData {
public:
    explicit LobbyRewardViewData(std::shared_ptr<UI::Common::UIDataProvider> data) : data_(std::move(data)) {}
    [[nodiscard]] UI::Common::CardRarityCommonData GetCardRarityCommonData(Shop::CardRarity rarity) const override;
    [[nodiscard]] UI::Common::CardRarityLobbyData GetCardRarityLobbyData(Shop::CardRarity rarity) const override;
    [[nodiscard]] UI::Common::RuneData GetRuneData(const std::string& runeCode) const override;
    [[nodiscard]] UI::Common::MapUIData GetMapData(const std::string& mapCode) const override;
    bool TryGetArena(int32_t arenaLevel, std::string& sprite) const override;

private:
    std::shared_ptr<UI::Common::UIDataProvider> data_;
};

class LobbyRewardSprites final : public Shop::IRewardSprites {
public:
    explicit LobbyRewardSprites(std::shared_ptr<Lobby::LobbySpritesProvider> sprites) : sprites_(std::move(sprites)) {}
    [[nodiscard]] std::string GetBattleVariantSprite(const std::string& code) const override;
    [[nodiscard]] std::string GetTrophyRoadArenaSprite(const std::string& locationCode) const override;
    [[nodiscard]] std::string GetChestAccessMapBgSprite(const std::string& mapCode) const override;

private:
    std::shared_ptr<Lobby::LobbySpritesProvider> sprites_;
};

class LobbyRewardChests final : public Shop::IRewardChests {
public:
    LobbyRewardChests(std::shared_ptr<Lobby::LobbySettingsProvider> views, std::shared_ptr<Services::ChestDataProvider> settings)
        : views_(std::move(views)), settings_(std::move(settings)) {}
    bool TryGetChest(const std::string& code, std::shared_ptr<const ChestViewSO>& chestView) const override;
    bool TryGetSettings(const std::string& code, const SharedLogic::GameSettingsModels::BaseChestSettings*& chest) const override;

private:
    std::shared_ptr<Lobby::LobbySettingsProvider> views_;
    std::shared_ptr<Services::ChestDataProvider> settings_;
};

class LobbyRewardEmojis final : public Shop::IRewardEmojis {
public:
    LobbyRewardEmojis(std::shared_ptr<Social::EmojiDirector> emojis, std::shared_ptr<Social::LobbyUIEmojiFactory> views)
        : emojis_(std::move(emojis)), views_(std::move(views)) {}
    [[nodiscard]] bool HasSettings(const std::string& code) const override;
    bool TryCreateProgressRewardEmojiUI(const std::string& code, Engine::Transform* parent, Social::EmojiBaseUI*& view) override;
    bool TryCreateChestEmojiUI(const std::string& code, Engine::Transform* parent, Social::ChestEmojiUI*& view) override;

private:
    std::shared_ptr<Social::EmojiDirector> emojis_;
    std::shared_ptr<Social::LobbyUIEmojiFactory> views_;
};

// The battle modes' colours from the client settings' battle-variant views, each under its mode's
// name (the code of a battle-mode reward); none without the asset.
class SettingsBattleVariantViews final : public Shop::IBattleVariantViews {
public:
    explicit SettingsBattleVariantViews(std::shared_ptr<SettingsProvider> settings) : settings_(std::move(settings)) {}
    [[nodiscard]] std::vector<Shop::BattleVariantViewColor> BattleVariantViews() const override;

private:
    std::shared_ptr<SettingsProvider> settings_;
};

} // namespace Halvrek::Client

namespace Halvrek::Client {

// The seven ports and the reward factory over them: one instance, also a lobby warmer and the trophy
// road's and war pass's reward factory.
void BindRewardFactory(DI::DiContainer& container);

} // namespace Halvrek::Client
