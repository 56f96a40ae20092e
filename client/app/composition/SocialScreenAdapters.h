#pragma once
// The friends screens' ports over the lobby's real services: the lobby conductor's operations, the
// player's resources, avatars and levels, and the game director's friendly-battle room.
#include <memory>
#include <string>

#include "client/social/friends/FriendNotifications.h"
#include "platform/engine/Devices.h"

namespace Halvrek::DI {
class DiContainer;
}

namespace Halvrek::Client {

class GameDirector;
namespace Lobby {
class LobbyConductorUI;
class LobbyScreens;
class IMainLobbyPlayer;
} // namespace Lobby
namespace UI {
class ScreenTable;
}

// The conductor is held weakly: it keeps the screens that hold this port.
class LobbyFriendsConductor final : public Social::IFriendsConductor, public Social::IPanelLayer {
public:
    explicit LobbyFriendsConductor(const std::shared_ptr<Lobby::LobbyConductorUI>& conductor) : conductor_(conductor) {}
    void ClosePanel() override;
    void CloseAllExcept(size_t amount) override;
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) override;
    void OpenRemotePlayerProfilePanel(const std::string& userId) override;
    void OpenConfirmationCollectionPanel(std::function<void(bool)> callback, Collection::ConfirmationCollectionConfig config) override;
    // The friends screens' own start-ups (from and to a tab) reach them unchanged.
    void OpenFriendsInvitesPanel(bool insteadTop, Collection::TabStartup<Social::FriendTabType> tabStartup) override;
    void OpenFriendsPanel(Collection::TabStartup<Social::FriendTabType> tabStartup) override;
    void OpenFriendlyBattleRequestPopupPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) override;
    void OpenNetworkPanelFriendlyBattle(int32_t searchTimeout, const SharedLogic::Messages::PlayerProfileData& profile) override;

private:
    std::weak_ptr<Lobby::LobbyConductorUI> conductor_;
};

// The player's resources, avatars and levels as the main panel reads them; an invitation goes to the
// device's share sheet.
class FriendsPanelPlatform final : public Social::IFriendsPanelPlatform {
public:
    FriendsPanelPlatform(std::shared_ptr<Lobby::IMainLobbyPlayer> player, Engine::DeviceInfo& device)
        : player_(std::move(player)), device_(&device) {}
    [[nodiscard]] int32_t Gold() const override;
    [[nodiscard]] int32_t Gems() const override;
    [[nodiscard]] std::string GetAvatarIcon(int32_t avatar) const override;
    [[nodiscard]] int32_t ExperienceLevel(int32_t experience) const override;
    void Share(const std::string& title, const std::string& subject, const std::string& text) override {
        device_->Share(title, subject, text);
    }
    [[nodiscard]] std::string NewGuid() override;

private:
    std::shared_ptr<Lobby::IMainLobbyPlayer> player_;
    Engine::DeviceInfo* device_;
};

// The friendly-battle room the friends panel creates, through the game director.
class FriendsPanelRooms final : public Social::IFriendlyBattleRooms {
public:
    explicit FriendsPanelRooms(std::shared_ptr<GameDirector> game) : game_(std::move(game)) {}
    Tasks::Task<void> CreateFriendlyBattleRoom(std::string roomName, std::string requestId) override;
    [[nodiscard]] bool CanCancelMatchSearch() const override;
    void CancelMatchSearch() override;
    [[nodiscard]] SharedLogic::PlayerData::CardsData::BattleMode CurrentBattleMode() const override;
    [[nodiscard]] std::string CurrentBattleLocationCode() const override;

private:
    std::shared_ptr<GameDirector> game_;
};

} // namespace Halvrek::Client
