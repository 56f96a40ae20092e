/*
 * Thin forwarders that let code written against the friends interfaces run on the real hub
 * connection and the real player data. A call goes straight to the wrapped object, and its task or
 * value comes back unchanged, with no caching, retry or error handling added on the way. Both
 * classes keep plain references, so the hub connection and the player data must outlive them.
 */
#pragma once
// The friends service's hub calls and player id, served by the hub connection and the player data.
#include "client/connection/HubsDirector.h"
#include "client/services/PlayerData.h"
#include "client/social/friends/FriendsDirector.h"

namespace Halvrek::Client::Social {

class HubFriendsAdapter final : public IFriendsHub {
public:
    explicit HubFriendsAdapter(Network::HubsDirector& hubs) : hubs_(hubs) {}
    Tasks::Task<std::optional<Messages::FriendStates>> GetFriends() override { return hubs_.GetFriends(); }
    Tasks::Task<std::optional<Messages::FriendInvites>> GetFriendInvites() override { return hubs_.GetFriendInvites(); }
    Tasks::Task<Messages::FriendInviteResult> InviteFriend(std::string userId) override { return hubs_.InviteFriend(std::move(userId)); }
    Tasks::Task<bool> RemoveFriend(std::string userId) override { return hubs_.RemoveFriend(std::move(userId)); }
    Tasks::Task<void> AcceptFriend(std::string userId, bool isAccepted) override { return hubs_.AcceptFriend(std::move(userId), isAccepted); }
    Tasks::Task<bool> InviteFriendlyBattle(std::string userId, std::string roomId, SharedLogic::PlayerData::CardsData::BattleMode mode,
                                           std::string locationCode, int32_t timeout) override {
        // The strings arrive by value and are moved on, so this object keeps nothing of the
        // invitation once the call is made.
        return hubs_.InviteFriendlyBattle(std::move(userId), std::move(roomId), mode, std::move(locationCode), timeout);
    }
    // Returns no task, unlike the invitation: the caller cannot await the cancellation or learn
    // its outcome from here.
    void CancelFriendlyBattle(const std::string& userId, Messages::CancelFriendlyBattleReason reason) override {
        hubs_.CancelFriendlyBattle(userId, reason);
    }

private:
    Network::HubsDirector& hubs_;
};

class PlayerDataIdentity final : public IPlayerIdentity {
public:
    explicit PlayerDataIdentity(const Services::PlayerData& playerData) : playerData_(playerData) {}
    // Asks the player data on every call instead of storing the id, so a later change of the id is
    // picked up.
    [[nodiscard]] std::string GetUserId() const override { return playerData_.GetUserId(); }

private:
    const Services::PlayerData& playerData_;
};

}  // namespace Halvrek::Client::Social
