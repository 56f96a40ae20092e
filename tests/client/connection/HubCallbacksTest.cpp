// The hub's callbacks as signals, in and out of a battle, over a real hub server.
#include "client/hub/HubArguments.h"
#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "tests/platform/msgpack/Hex.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"
#include "tests/client/connection/HubCallsFixture.h"

namespace Halvrek::Testing {
namespace {

using namespace SharedLogic::Hub;
namespace Msg = SharedLogic::Messages;
using Halvrek::Wire::Testing::Hex;
using SharedLogic::PlayerData::CardsData::BattleMode;
using Text = std::optional<std::string>;
using Reply = TestHubServer::Reply;

// Pushes the same six callbacks from the server twice, first outside a battle and then in one, and
// compares what comes out as signals. Each subscription turns its signal into a short text in one
// shared list, so a single comparison checks kind, content and order. The second round also looks
// at the call the client sends back to the server.
TEST_F(HubCallsTest, CallbacksBecomeSignalsAndABattleChangesWhatTheyDo) {
    // Only the second round needs this: in a battle the client answers an invitation with this
    // call, and the server replies with a MessagePack nil.
    server.SetHandler(HubMethods::CancelFriendlyBattle, [](const HubCall&) { return Reply::Answer(Hex("C0")); });
    std::vector<std::string> fired;
    std::vector<Signals::SignalSubscription> subs;
    // The handlers write into fired by reference. subs is declared after it and so is destroyed
    // first. A missing id would show as an empty text after the colon.
    subs.push_back(signals.Subscribe<Net::RequestFriendArrivedSignal>(std::function<void(const Net::RequestFriendArrivedSignal&)>(
        [&](const Net::RequestFriendArrivedSignal& s) { fired.push_back("friend:" + s.invite.requestUserId.value_or("")); })));
    subs.push_back(signals.Subscribe<Net::FriendRequestAcceptedSignal>(std::function<void(const Net::FriendRequestAcceptedSignal&)>(
        [&](const Net::FriendRequestAcceptedSignal& s) { fired.push_back("accepted:" + s.userIdAccepted.value_or("")); })));
    subs.push_back(signals.Subscribe<Net::FriendlyBattleRequestArrivedSignal>(
        std::function<void(const Net::FriendlyBattleRequestArrivedSignal&)>(
            [&](const Net::FriendlyBattleRequestArrivedSignal& s) { fired.push_back("battle:" + s.invite.sourceUserId.value_or("")); })));
    subs.push_back(signals.Subscribe<Msg::CancelBattleInviteSignal>(std::function<void(const Msg::CancelBattleInviteSignal&)>(
        [&](const Msg::CancelBattleInviteSignal& s) { fired.push_back("cancelled:" + s.cancelledUserId.value_or("")); })));
    subs.push_back(signals.Subscribe<Msg::RevokeBattleInviteSignal>(std::function<void(const Msg::RevokeBattleInviteSignal&)>(
        [&](const Msg::RevokeBattleInviteSignal& s) { fired.push_back("revoked:" + s.requestUserId.value_or("")); })));
    // The seed stands for the whole model here: the pushed 9 must come out as "model:9".
    subs.push_back(signals.Subscribe<Meta::MetaModelReloadedSignal>(std::function<void(const Meta::MetaModelReloadedSignal&)>(
        [&](const Meta::MetaModelReloadedSignal& s) { fired.push_back("model:" + std::to_string(s.metaModel->randomSeed)); })));
    ASSERT_NE(Connect(), nullptr);

    // Every message carries an id of its own, so a payload that ended up in the wrong signal would
    // show in the text.
    Msg::FriendInvite friendInvite;
    friendInvite.requestUserId = "f1";
    Msg::FriendlyBattleInvite battleInvite;
    battleInvite.sourceUserId = "b1";
    Msg::CancelBattleInviteSignal cancelled;
    cancelled.cancelledUserId = "c1";
    Msg::RevokeBattleInviteSignal revoked;
    revoked.requestUserId = "r1";
    SharedLogic::MetaModels::MetaModel pushed;
    pushed.randomSeed = 9;
    // Both rounds push exactly this, which leaves the battle flag as the only difference. The
    // accepted callback carries a bare string and is written as a call argument; the other five
    // are records.
    auto pushAll = [&] {
        server.Push(WriteCallback(ReceiverMethods::OnRequestAddFriend, WritePayload(friendInvite)));
        server.Push(WriteCallback(ReceiverMethods::OnFriendRequestAccepted, HubArguments::Write(Text("a1"))));
        server.Push(WriteCallback(ReceiverMethods::OnFriendlyBattleInviteArrived, WritePayload(battleInvite)));
        server.Push(WriteCallback(ReceiverMethods::OnFriendlyBattleCancelled, WritePayload(cancelled)));
        server.Push(WriteCallback(ReceiverMethods::OnFriendlyBattleRevoked, WritePayload(revoked)));
        server.Push(WriteCallback(ReceiverMethods::OnModelUpdated, WritePayload(pushed)));
    };
    pushAll();
    ASSERT_TRUE(PumpUntil([&] { return fired.size() == 6; }));
    EXPECT_EQ(fired, (std::vector<std::string>{"friend:f1", "accepted:a1", "battle:b1", "cancelled:c1", "revoked:r1",
                                                "model:9"}));
    EXPECT_TRUE(log.Contains("Cancel friendly battle arrived!"));
    EXPECT_TRUE(log.Contains("Friendly battle revoked!"));

    // In a battle: friend news is dropped, a battle invitation is answered "busy" at once.
    fired.clear();
    // The flag changes while the connection stays up, so the client has to ask for the scene state
    // when a callback arrives, not when it connects.
    scenes.battle = true;
    pushAll();
    // A dropped callback leaves nothing to wait for. The model is pushed last, though, and the
    // first round showed that order is kept, so a friend or battle signal that still fired would
    // be in the list before it.
    ASSERT_TRUE(PumpUntil([&] { return fired.size() == 3; }));
    EXPECT_EQ(fired, (std::vector<std::string>{"cancelled:c1", "revoked:r1", "model:9"}));
    // The answer travels over the network and may reach the server after the last signal has
    // fired, hence a wait of its own.
    ASSERT_TRUE(WaitForCalls(HubMethods::CancelFriendlyBattle, 1));
    const auto cancel =
        HubArguments::Read<Text, Msg::CancelFriendlyBattleReason>(CallsOf(HubMethods::CancelFriendlyBattle)[0].argument);
    // The id is the invitation's sourceUserId, so the refusal names the player who sent the
    // invitation.
    EXPECT_EQ(cancel, std::make_tuple(Text("b1"), Msg::CancelFriendlyBattleReason::InBattle));
}

}  // namespace
}  // namespace Halvrek::Testing
