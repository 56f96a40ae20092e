#pragma once
// The server's callbacks on the hub, delivered on the main thread.
#include <optional>
#include <string>

#include "meta/model/MetaModelForward.h"
#include "wire/messages/MessagesForward.h"

namespace Halvrek::SharedLogic::Hub {

class IMetaGameHubReceiver {
public:
    virtual ~IMetaGameHubReceiver() = default;
    virtual void OnModelUpdated(const MetaModels::MetaModel& metaModel) = 0;
    virtual void OnRequestAddFriend(const Messages::FriendInvite& friendInvite) = 0;
    virtual void OnFriendRequestAccepted(const std::optional<std::string>& userIdAccepted) = 0;
    virtual void OnFriendlyBattleInviteArrived(const Messages::FriendlyBattleInvite& inviteToBattle) = 0;
    virtual void OnFriendlyBattleCancelled(const Messages::CancelBattleInviteSignal& signal) = 0;
    virtual void OnFriendlyBattleRevoked(const Messages::RevokeBattleInviteSignal& signal) = 0;
};

}  // namespace Halvrek::SharedLogic::Hub
