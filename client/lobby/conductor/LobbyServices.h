#pragma once
// What the lobby's navigation and start-up read of services other subsystems own or that exist with
// wider interfaces, cut to the calls made here (LobbyAdapters.h joins them to the real services).
#include <cstdint>
#include <optional>
#include <string>

#include "meta/model/shop/PurchasableProduct.h"
#include "platform/tasks/Task.h"
#include "wire/messages/friends/CancelFriendlyBattleReason.h"

namespace Halvrek::Client::Lobby {

enum class LobbyTutorialStartType : int32_t { Fast = 0, MainPanelUpdate = 1 };

// The tutorial director (quest, war pass and tutorial services).
class ITutorialDirector {
public:
    virtual ~ITutorialDirector() = default;
    [[nodiscard]] virtual bool IsBattleInProgress() const = 0;
    [[nodiscard]] virtual bool IsLobbyInProgress() const = 0;
    [[nodiscard]] virtual bool CanFastStartBattle() const = 0;
    [[nodiscard]] virtual bool IsCanReceiveRewardForComplete() const = 0;
    virtual void ReceiveRewardForComplete() = 0;
};

// The lobby entry director: starts a lobby tutorial due at this point.
class ILobbyEntryDirector {
public:
    virtual ~ILobbyEntryDirector() = default;
    virtual void CheckStartTutorialIfNeeded(LobbyTutorialStartType startType) = 0;
};

// The daily login director.
class IDailyLoginRewards {
public:
    virtual ~IDailyLoginRewards() = default;
    [[nodiscard]] virtual bool CanViewRewardsToday() const = 0;
    [[nodiscard]] virtual bool HasReadyToClaimReward() const = 0;
    virtual void SaveViewRewardsToday() = 0;
};

// The shop director's answers used by navigation.
class IShopAvailability {
public:
    virtual ~IShopAvailability() = default;
    [[nodiscard]] virtual bool IsFreeProductAvailable() const = 0;
    [[nodiscard]] virtual bool CanBuy(const SharedLogic::Shop::PurchasableProduct& product) const = 0;
};

// The client's release version (settings provider).
class IReleaseVersionSource {
public:
    virtual ~IReleaseVersionSource() = default;
    [[nodiscard]] virtual std::string ReleaseVersion() const = 0;
};

// Friendly-battle rooms: the game director joins, the hub director refuses.
class IFriendlyBattleRooms {
public:
    virtual ~IFriendlyBattleRooms() = default;
    // Joins the private room with a new random battle request id; runs on the frame loop.
    virtual void JoinPrivateRoom(const std::string& roomId) = 0;
    virtual void CancelFriendlyBattle(const std::string& userId, SharedLogic::Messages::CancelFriendlyBattleReason reason) = 0;
};

}  // namespace Halvrek::Client::Lobby
