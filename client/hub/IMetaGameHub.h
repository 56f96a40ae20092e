#pragma once
// The meta server's hub contract, client to server. Every call completes on the main thread with
// the answer's value, or fails (an RpcException for an error answer or a lost connection, the
// serializer's error for an answer that does not read as the result type).
#include <optional>
#include <string>
#include <vector>

#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/rpc/Pending.h"
#include "wire/messages/MessagesForward.h"
#include "wire/messages/account/PlayerGameStatus.h"
#include "wire/messages/friends/CancelFriendlyBattleReason.h"
#include "wire/messages/friends/FriendInviteResult.h"

namespace Halvrek::SharedLogic::Hub {

using Rpc::Nil;
using Rpc::Pending;
using Text = std::optional<std::string>;

class IMetaGameHub {
public:
    virtual ~IMetaGameHub() = default;

    virtual Pending<MetaModels::MetaModel> LoadMetaModel() = 0;
    virtual Pending<bool> ApproveCommand(const MetaModels::CommandTransaction& commandTransaction) = 0;
    virtual Pending<bool> ApproveCommands(
        const std::vector<MetaModels::CommandTransaction>& commandTransactions) = 0;
    virtual Pending<Messages::LeaderboardEntries> GetLeaderboards(const Text& region) = 0;
    virtual Pending<bool> AddLeaderboardEntry(const Messages::LeaderboardEntry& entry) = 0;
    // None when the server answers nil (no such player).
    virtual Pending<std::optional<Messages::PlayerProfileData>> LoadProfile(const Text& userId) = 0;
    virtual Pending<bool> SaveBattleResult(const Messages::BattleResultData& result) = 0;
    virtual Pending<Messages::BattleResults> LoadBattleResults() = 0;
    virtual Pending<bool> ConfirmPurchase(const Text& productId) = 0;
    // None when the server answers nil.
    virtual Pending<std::optional<Messages::FriendStates>> GetFriends() = 0;
    virtual Pending<Messages::FriendInvites> GetFriendInvites() = 0;
    virtual Pending<Messages::FriendInviteResult> InviteFriend(const Text& userId) = 0;
    virtual Pending<bool> RemoveFriend(const Text& userId) = 0;
    virtual Pending<Nil> AcceptFriend(const Text& userId, bool isAccepted) = 0;
    virtual Pending<bool> InviteFriendlyBattle(const Text& userId, const Text& roomId, int32_t timeout,
                                               PlayerData::CardsData::BattleMode battleMode,
                                               const Text& locationCode) = 0;
    virtual Pending<Nil> CancelFriendlyBattle(const Text& toUserId,
                                              Messages::CancelFriendlyBattleReason reason) = 0;
    virtual Pending<Nil> RevokeFriendlyBattle(const Text& userId) = 0;
    virtual Pending<Nil> UpdateGameStatus(Messages::PlayerGameStatus gameStatus) = 0;
    virtual Pending<bool> Keepalive() = 0;
};

}  // namespace Halvrek::SharedLogic::Hub
