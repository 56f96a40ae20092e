// The application scope's reward director and friends service on the real war pass, trophy road, hub
// connection and preferences: a battle the player walked out of is booked as lost and its result goes
// to the meta server; the friend calls and pushes pass between the hub and the service.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/battle/scene/BattleInfoStore.h"
#include "client/connection/HubsDirector.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/services/BattleRewardManager.h"
#include "client/app/composition/FriendsAdapters.h"
#include "client/app/composition/RewardAdapters.h"
#include "client/social/friends/FriendsDirector.h"
#include "platform/prefs/PrefsStore.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

struct RewardServicesTest : Testing::SignedInApplicationTest {
    bool HubCalled(int32_t method, std::string_view containing = {}) {
        for (const auto& call : hub.Calls())
            if (call.methodId == method &&
                std::search(call.argument.begin(), call.argument.end(), containing.begin(), containing.end()) != call.argument.end())
                return true;
        return false;
    }
};

TEST_F(RewardServicesTest, TheRewardAndFriendsContractsResolveToTheirRealClassesOnce) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    const std::vector<Testing::ResolutionRow> table{
        row("RewardDirector", [&] { return app.Resolve<RewardDirector>(); }, typeid(RewardDirector)),
        row("IBattleRewardSystems", [&] { return app.Resolve<IBattleRewardSystems>(); }, typeid(BattleRewardSystems)),
        row("FriendsDirector", [&] { return app.Resolve<Social::FriendsDirector>(); }, typeid(Social::FriendsDirector)),
        row("IFriendsHub", [&] { return app.Resolve<Social::IFriendsHub>(); }, typeid(FriendsHub)),
        row("IPlayerIdentity", [&] { return app.Resolve<Social::IPlayerIdentity>(); }, typeid(FriendsPlayerIdentity)),
    };
    Testing::ExpectRealAndSingle(table);
}

// A rated battle still marked in progress is booked as a loss through its meta signal, its record goes
// to the meta server and the record is gone; a completed record is only deleted.
TEST_F(RewardServicesTest, AnAbandonedBattleIsBookedAsLostAndItsResultReachesTheHub) {
    ASSERT_TRUE(LoadModel());
    Battle::BattleInfoStore store(*App().Resolve<Prefs::PrefsStore>());
    BattleInfo abandoned;
    abandoned.battleStatus = BattleStatus::InProgress;
    abandoned.battleMode = RewardBattleMode::WinPoints;
    abandoned.locationCode = "field0";
    SharedLogic::Messages::BattleResultData result;
    result.battleId = "room-abandoned-17";
    abandoned.battleResultData = result;
    store.SaveBattleInfo(abandoned);

    auto rewards = App().Resolve<RewardDirector>();
    rewards->CheckLeavedBattle();
    EXPECT_TRUE(SentOne(".BattleEndCommand"));
    EXPECT_EQ(store.GetBattleStatus(), std::nullopt);
    // The token and trophy changes of the loss are shown.
    EXPECT_EQ(rewards->GetBattleRewardsToView().size(), 2u);
    EXPECT_TRUE(FramesUntil([&] { return HubCalled(SharedLogic::Hub::HubMethods::SaveBattleResult, "room-abandoned-17"); }));
    EXPECT_TRUE(FramesUntil([&] { return HubCalled(SharedLogic::Hub::HubMethods::ApproveCommands, "BattleEndCommand"); }));

    rewards->ClearBattleRewardsToView();
    abandoned.battleStatus = BattleStatus::Completed;
    store.SaveBattleInfo(abandoned);
    rewards->CheckLeavedBattle();
    EXPECT_EQ(store.GetBattleStatus(), std::nullopt);
    EXPECT_TRUE(rewards->GetBattleRewardsToView().empty());

    // A released battle reward joins both views.
    BattleReward released;
    released.TokenReward = 4;
    App().Hub()->Fire(BattleRewardReleaseSignal{released});
    ASSERT_EQ(rewards->GetBattleRewardsToView().size(), 1u);
    EXPECT_EQ(rewards->GetBattleRewardsToView()[0].TokenReward, 4);
    EXPECT_EQ(rewards->GetBattleRewardsForTrophyRoadView().size(), 1u);
}

// A friend request pushed by the server reaches the service's listeners; a friends list request reaches
// the hub.
TEST_F(RewardServicesTest, FriendPushesAndCallsPassBetweenTheHubAndTheService) {
    ASSERT_TRUE(LoadModel());
    auto friends = App().Resolve<Social::FriendsDirector>();
    std::vector<std::string> requests;
    friends->OnRequestFriendArrived.Subscribe([&](const SharedLogic::Messages::FriendInvite& invite) {
        requests.push_back(invite.requestUserId.value_or(""));
    });
    Network::RequestFriendArrivedSignal pushed;
    pushed.invite.requestUserId = "player-42";
    App().Hub()->Fire(pushed);
    EXPECT_EQ(requests, std::vector<std::string>{"player-42"});

    auto list = friends->GetFriends();
    EXPECT_TRUE(FramesUntil([&] { return list.IsCompleted(); }));
    EXPECT_TRUE(HubCalled(SharedLogic::Hub::HubMethods::GetFriends));
}

} // namespace
} // namespace Halvrek::Client
