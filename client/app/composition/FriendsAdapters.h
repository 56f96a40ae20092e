/*
 * Two adapters give the friends service its view of the network and of the local player. Both hold
 * plain pointers and own nothing, so the hub connection and the profile must outlive them. Taking
 * references in the constructors rules out a null target, and the methods therefore use the
 * pointers without a test.
 */
#pragma once
// The friends service's ports over the application scope's real services: the hub connection's friend
// calls and the profile's user id.
#include <optional>
#include <string>

#include "client/social/friends/FriendsDirector.h"

namespace Halvrek::Client {

namespace Network {
class HubsDirector;
}
namespace Services {
class PlayerData;
}

class FriendsHub final : public Social::IFriendsHub {
public:
    explicit FriendsHub(Network::HubsDirector& hubs) : hubs_(&hubs) {}
    Tasks::Task<std::optional<Social::Messages::FriendStates>> GetFriends() override;
    Tasks::Task<std::optional<Social::Messages::FriendInvites>> GetFriendInvites() override;
    // The strings in the task-returning calls are taken by value, so the caller's own string need
    // not live until the task ends.
    Tasks::Task<Social::Messages::FriendInviteResult> InviteFriend(std::string userId) override;
    Tasks::Task<bool> RemoveFriend(std::string userId) override;
    Tasks::Task<void> AcceptFriend(std::string userId, bool isAccepted) override;
    Tasks::Task<bool> InviteFriendlyBattle(std::string userId, std::string roomId, SharedLogic::PlayerData::CardsData::BattleMode battleMode,
                                           std::string locationCode, int32_t timeout) override;
    void CancelFriendlyBattle(const std::string& userId, Social::Messages::CancelFriendlyBattleReason reason) override;

private:
    Network::HubsDirector* hubs_;
};

class FriendsPlayerIdentity final : public Social::IPlayerIdentity {
public:
    // Held as const: this adapter can read the profile but not change it.
    explicit FriendsPlayerIdentity(const Services::PlayerData& data) : data_(&data) {}
    [[nodiscard]] std::string GetUserId() const override;

private:
    const Services::PlayerData* data_;
};

} // namespace Halvrek::Client
