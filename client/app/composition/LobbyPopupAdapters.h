#pragma once
// The ports of the lobby's own small screens over the application's services: the platform's browser,
// the incomplete-army popout's deck and rules, and the battle history's results, friends and profile.
#include <memory>
#include <string>

#include "client/progression/history/BattleHistory.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/lobby/main/MainLobbyServices.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Cards {
class CardsDirector;
}

namespace Halvrek::Engine {
class World;
}

namespace Halvrek::Client {

class PlayerDecks;
namespace Network {
class HubsDirector;
}
class TemplatesFactory;
class TemplatesProvider;
namespace WarPass {
class WarPassSystem;
}
namespace Services {
class AutoBattleDirector;
class TrophyRoadSystem;
class BattleVariant;
class BattleVariantsDirector;
class IGameSettingsSource;
class PlayerData;
} // namespace Services
namespace Social {
class FriendsDirector;
}
namespace Lobby {
class LobbySpritesProvider;
}

// The browser of the world's device.
class LobbyExternalLinks final : public Lobby::IExternalLinks {
public:
    explicit LobbyExternalLinks(std::shared_ptr<Engine::World> world) : world_(std::move(world)) {}
    void OpenURL(const std::string& address) override;

private:
    std::shared_ptr<Engine::World> world_;
};

// The current deck's cards against the current battle variant's deck rules; no rules read as none needed.
class LobbyIncompleteArmy final : public Lobby::IIncompleteArmy {
public:
    LobbyIncompleteArmy(std::shared_ptr<PlayerDecks> decks, std::shared_ptr<Services::BattleVariantsDirector> variants)
        : decks_(std::move(decks)), variants_(std::move(variants)) {}
    [[nodiscard]] int32_t CurrentDeckCards() const override;
    [[nodiscard]] int32_t MinCards() const override;
    [[nodiscard]] int32_t MinCost() const override;

private:
    std::shared_ptr<PlayerDecks> decks_;
    std::shared_ptr<Services::BattleVariantsDirector> variants_;
};

// The hub's battle results, the friends service's list and invites, the profile and the level table.
class LobbyBattleHistory final : public Lobby::IBattleHistoryServices {
public:
    struct Sources {
        std::shared_ptr<Network::HubsDirector> hubs;
        std::shared_ptr<Social::FriendsDirector> friends;
        std::shared_ptr<Services::PlayerData> profile;
        std::shared_ptr<Services::IGameSettingsSource> settings;
        std::shared_ptr<Lobby::LobbySpritesProvider> sprites;
        std::shared_ptr<TemplatesProvider> templates;
        std::shared_ptr<Cards::CardsDirector> cards;
        std::shared_ptr<UI::Common::UIDataProvider> uiData;
    };
    explicit LobbyBattleHistory(Sources sources) : s_(std::move(sources)) {}
    // The card of the code from the cards director, without a best-squad or experience mark.
    bool SetupCard(Halvrek::UI::GameResultCardUI& view, const Lobby::HistoryCard& card) override;
    // Kept until the downloadable template pool is cleared.
    const Lobby::BattleHistoryItemViewUI* LoadCellTemplate() override;
    Tasks::Task<std::optional<SharedLogic::Messages::BattleResults>> LoadBattleResults() override;
    Tasks::Task<std::optional<SharedLogic::Messages::FriendStates>> GetFriends() override;
    Tasks::Task<InviteResult> SendFriendInvite(std::string userId) override;
    [[nodiscard]] std::string GetUserId() const override;
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] int32_t IdAvatar() const override;
    [[nodiscard]] std::string AvatarSprite(int32_t avatarId) const override;
    [[nodiscard]] int32_t GetLevel(int32_t experience) const override;
    [[nodiscard]] std::string GetBattleVariantSprite(const std::string& code) const override;

private:
    Sources s_;
};

// The lobby conductor as the progression screens reach it.
class ProgressionConductor final : public Progression::ILobbyConductorUI {
public:
    explicit ProgressionConductor(std::shared_ptr<Lobby::LobbyConductorUI> conductor) : conductor_(std::move(conductor)) {}
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) override;
    void OpenBattleVariantsPanel() override;
    void ClosePanel() override;
    [[nodiscard]] float WidthFactor() const override;

private:
    std::shared_ptr<Lobby::LobbyConductorUI> conductor_;
};

// A variant of the variants director as the lobby's screens show it.
[[nodiscard]] Lobby::BattleVariantView BattleVariantViewOf(const Services::BattleVariant& variant);

// The battle variants screen's list over the variants director, with the trophy road's unlock
// thresholds, the war pass's tokens for a claimed reward, auto battle and the lobby's sprites. The client
// settings carry no per-mode colours or frames, so each item keeps its template's.
class LobbyBattleVariants final : public Lobby::IBattleVariantsServices {
public:
    struct Sources {
        std::shared_ptr<Services::BattleVariantsDirector> variants;
        std::shared_ptr<WarPass::WarPassSystem> warPass;
        std::shared_ptr<Services::TrophyRoadSystem> road;
        std::shared_ptr<Services::AutoBattleDirector> autoBattle;
        std::shared_ptr<Lobby::LobbySpritesProvider> sprites;
        std::shared_ptr<TemplatesProvider> templates;
        std::shared_ptr<TemplatesFactory> factory;
    };
    static constexpr const char* ItemKey = "UI/BattleVariantItemUI";
    explicit LobbyBattleVariants(Sources sources) : s_(std::move(sources)) {}
    [[nodiscard]] std::vector<Lobby::BattleVariantView> Variants() const override;
    [[nodiscard]] std::optional<Lobby::BattleVariantView> GetVariant(int32_t battleMode) const override;
    [[nodiscard]] int32_t CurrentBattleModeId() const override;
    void Select(int32_t battleMode) override;
    void SetRewardClaimed(int32_t battleMode) override;
    void AddWarPassTokens(int32_t amount) override;
    [[nodiscard]] int32_t GetAmountTrophyForUnlockBattleVariant(int32_t battleMode) const override;
    [[nodiscard]] int32_t Trophies() const override;
    [[nodiscard]] bool AutoBattleAvailableForBattleMode(int32_t battleMode) const override;
    [[nodiscard]] std::string GetBattleVariantSprite(const std::string& code) const override;
    [[nodiscard]] std::string GetBattleVariantGraySprite(const std::string& code) const override;
    Lobby::BattleVariantItemUI* CreateItem(Engine::Transform* parent) override;

private:
    Sources s_;
};

} // namespace Halvrek::Client
