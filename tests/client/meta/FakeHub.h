/*
 * Plays both the hub and the access object through which the executor reaches it. An approve call
 * is stored with an open promise, and its pending result goes back to the caller. The test later
 * settles that promise with a value or a failure, and the executor reacts to it. Availability and
 * channel state are plain fields that the test changes between frames.
 */
#pragma once
// A hub whose approve answers the test gives by hand; every other call fails.
#include <vector>

#include "client/hub/IMetaGameHub.h"
#include "client/meta/ExecutorServices.h"
#include "meta/model/MetaModel.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "platform/rpc/RpcException.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/profile/BattleResultData.h"
#include "wire/messages/profile/BattleResults.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/LeaderboardEntry.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::Testing {

class FakeHub final : public SharedLogic::Hub::IMetaGameHub, public Meta::IHubAccess {
public:
    using Text = SharedLogic::Hub::Text;
    template <class T>
    using Pending = Rpc::Pending<T>;
    using Nil = Rpc::Nil;

    // One approve call as it went out. The batch is a copy, so later changes to the executor's
    // queue don't alter what a test compares.
    struct Request {
        std::vector<SharedLogic::MetaModels::CommandTransaction> batch;
        Rpc::Promise<bool> answer;
        double sentAt = 0;
    };

    // IHubAccess
    SharedLogic::Hub::IMetaGameHub* MetaGameHub() override { return present ? this : nullptr; }
    // Independent of `present`, so a test can show a ready channel without a hub, or a hub whose
    // channel is still connecting.
    Rpc::ConnectivityState ChannelState() override { return state; }

    Pending<bool> ApproveCommands(
        const std::vector<SharedLogic::MetaModels::CommandTransaction>& batch) override {
        // Requests are appended in send order, the first at index 0. A push may move the vector's
        // storage, so a reference to an earlier request must not be kept across another send;
        // index again instead.
        requests.push_back(Request{batch, Rpc::Promise<bool>(), now ? *now : 0});
        // Taken from the stored promise, so settling requests[i].answer completes exactly the call
        // that made entry i.
        return requests.back().answer.GetPending();
    }

    // Fails at once; tests of a reload pass a fresh model to RestoreNotApprovedTransactionList
    // instead.
    Pending<SharedLogic::MetaModels::MetaModel> LoadMetaModel() override {
        return No<SharedLogic::MetaModels::MetaModel>();
    }
    // Not recorded in `requests`, so a command sent alone through this call would not count as a
    // send in the tests.
    Pending<bool> ApproveCommand(const SharedLogic::MetaModels::CommandTransaction&) override {
        return No<bool>();
    }
    Pending<SharedLogic::Messages::LeaderboardEntries> GetLeaderboards(const Text&) override {
        return No<SharedLogic::Messages::LeaderboardEntries>();
    }
    Pending<bool> AddLeaderboardEntry(const SharedLogic::Messages::LeaderboardEntry&) override {
        return No<bool>();
    }
    Pending<std::optional<SharedLogic::Messages::PlayerProfileData>> LoadProfile(const Text&) override {
        return No<std::optional<SharedLogic::Messages::PlayerProfileData>>();
    }
    Pending<bool> SaveBattleResult(const SharedLogic::Messages::BattleResultData&) override {
        return No<bool>();
    }
    Pending<SharedLogic::Messages::BattleResults> LoadBattleResults() override {
        return No<SharedLogic::Messages::BattleResults>();
    }
    Pending<bool> ConfirmPurchase(const Text&) override { return No<bool>(); }
    Pending<std::optional<SharedLogic::Messages::FriendStates>> GetFriends() override {
        return No<std::optional<SharedLogic::Messages::FriendStates>>();
    }
    Pending<SharedLogic::Messages::FriendInvites> GetFriendInvites() override {
        return No<SharedLogic::Messages::FriendInvites>();
    }
    Pending<SharedLogic::Messages::FriendInviteResult> InviteFriend(const Text&) override {
        return No<SharedLogic::Messages::FriendInviteResult>();
    }
    Pending<bool> RemoveFriend(const Text&) override { return No<bool>(); }
    Pending<Nil> AcceptFriend(const Text&, bool) override { return No<Nil>(); }
    Pending<bool> InviteFriendlyBattle(const Text&, const Text&, int32_t,
                                       SharedLogic::PlayerData::CardsData::BattleMode, const Text&) override {
        return No<bool>();
    }
    Pending<Nil> CancelFriendlyBattle(const Text&,
                                      SharedLogic::Messages::CancelFriendlyBattleReason) override {
        return No<Nil>();
    }
    Pending<Nil> RevokeFriendlyBattle(const Text&) override { return No<Nil>(); }
    Pending<Nil> UpdateGameStatus(SharedLogic::Messages::PlayerGameStatus) override { return No<Nil>(); }
    Pending<bool> Keepalive() override { return No<bool>(); }

    bool present = true;
    Rpc::ConnectivityState state = Rpc::ConnectivityState::Ready;
    // Not owned: it must point to a live value whenever a request is made, and it is read anew
    // each time. Left null, sentAt is 0.
    const double* now = nullptr;  // the frame time, to note when requests go out
    // Answered entries stay, so a test can still settle requests[0] after requests[1] has gone
    // out, as a late answer does.
    std::vector<Request> requests;

private:
    // The result has already failed when it is returned, so a caller gets an error instead of
    // waiting for good. T appears only in the return type, so each caller must name it.
    template <class T>
    static Pending<T> No() {
        return Pending<T>::FromError(Rpc::RpcException(Rpc::StatusCode::Unimplemented, "not used here"));
    }
};

}  // namespace Halvrek::Testing
