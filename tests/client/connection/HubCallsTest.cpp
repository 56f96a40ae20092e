// The hub call wrappers, over a real hub server (the server's callbacks: HubCallbacksTest.cpp).
#include "client/hub/HubArguments.h"
#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "tests/client/connection/HubCallsFixture.h"
#include "tests/platform/msgpack/Hex.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/profile/BattleResultData.h"
#include "wire/messages/profile/BattleResults.h"

namespace Halvrek::Testing {
namespace {

using namespace SharedLogic::Hub;
namespace Msg = SharedLogic::Messages;
using Halvrek::Wire::Testing::Hex;
using SharedLogic::PlayerData::CardsData::BattleMode;
using Text = std::optional<std::string>;
using Reply = TestHubServer::Reply;

// Checks the hub call wrappers from both ends. The first test never connects and expects a plain
// failure value and one log line from each wrapper. The second scripts the server's answers, then
// checks the arguments that were sent and the results that come back. Run pumps frames until a
// wrapper's task has ended, since answers arrive through the loop.
TEST_F(HubCallsTest, WithoutAHubEveryWrapperGivesItsFailureResultAndOneLogLine) {
    EXPECT_EQ(Run(hubs->LoadLeaderboards("eu")), std::nullopt);
    EXPECT_FALSE(Run(hubs->AddLeaderboardEntry({})));
    EXPECT_EQ(Run(hubs->LoadRemotePlayerProfile("u")), std::nullopt);
    EXPECT_EQ(Run(hubs->LoadBattleResults()), std::nullopt);
    EXPECT_EQ(Run(hubs->GetFriends()), std::nullopt);
    EXPECT_EQ(Run(hubs->GetFriendInvites()), std::nullopt);
    EXPECT_EQ(Run(hubs->InviteFriend("u")), Msg::FriendInviteResult::Unknown);
    EXPECT_FALSE(Run(hubs->RemoveFriend("u")));
    // The task itself is kept here, because what matters is that it ends successfully even though
    // there is no hub.
    auto accepted = hubs->AcceptFriend("u", true);
    ASSERT_TRUE(PumpUntil([&] { return accepted.IsCompleted(); }));
    EXPECT_TRUE(accepted.IsCompletedSuccessfully());
    EXPECT_FALSE(Run(hubs->InviteFriendlyBattle("u", "r", BattleMode::WinPoints, "loc", 30)));
    // These four are not waited for, and no frame runs before the log is read below, so they must
    // write their line before they return.
    hubs->SaveBattleResult({});
    hubs->ConfirmPurchase("gems");
    hubs->CancelFriendlyBattle("u", Msg::CancelFriendlyBattleReason::UserCancelled);
    hubs->RevokeFriendlyBattle("u");
    // One text for each of the fourteen wrappers above. LogCount looks for a case-sensitive part
    // of a line, so no text may also occur in another wrapper's line, or the count would exceed
    // one.
    for (const char* line : {"Load leaderboard fail: metaGameHub is null", "Add leaderboard entry fail: ",
                             "Load remote player profile fail: ", "Load battle results fail: ", "Load friends fail: ",
                             "Get friend invites fail: ", "invite friend fail: ", "remove friend fail: ",
                             "accept friend fail: ", "InviteFriendlyBattle fail: ", "Save battle result fail: ",
                             "Confirm purchase save fail: ", "Cancel friendly battle fail: ",
                             "Revoke friendly battle fail: "})
        EXPECT_EQ(LogCount(line), 1u) << line;
}

TEST_F(HubCallsTest, AnswersReachTheCallerAndErrorAnswersBecomeFailureResults) {
    // 0xC3 is MessagePack true, which the wrapper hands on as its result.
    server.SetHandler(HubMethods::InviteFriendlyBattle, [](const HubCall&) { return Reply::Answer(Hex("C3")); });
    server.SetHandler(HubMethods::GetLeaderboards, [](const HubCall& call) {
        const auto region = std::get<0>(HubArguments::Read<Text>(call.argument));
        if (region == "none") return Reply::Answer(Hex("80"));  // a record without its dictionary
        // A fresh record already holds its dictionary, which is why the next lines can write
        // through it; the "none" answer above is an empty map and brings no dictionary.
        Msg::LeaderboardEntries entries;
        Msg::LeaderboardEntry entry;
        entry.nickname = "ada";
        (*entries.values)["season"] = std::vector<SharedLogic::Box<Msg::LeaderboardEntry>>{entry};
        return Reply::Answer(WritePayload(entries));
    });
    // The one byte is the integer 1, which must come back as AlreadySent.
    server.SetHandler(HubMethods::InviteFriend, [](const HubCall&) { return Reply::Answer(Hex("01")); });
    server.SetHandler(HubMethods::RemoveFriend, [](const HubCall&) { return Reply::Error(7, "not a friend"); });
    ASSERT_NE(Connect(), nullptr);

    // The wrapper takes mode and location before the timeout; the hub call wants the timeout first.
    EXPECT_TRUE(Run(hubs->InviteFriendlyBattle("u", "r", BattleMode::FlagPoints, "loc", 30)));
    const auto invite = CallsOf(HubMethods::InviteFriendlyBattle).at(0);
    // The types stand in the order of the hub call, so 30 is read third although the wrapper took
    // it last.
    const auto sentArguments = HubArguments::Read<Text, Text, int32_t, BattleMode, Text>(invite.argument);
    EXPECT_EQ(sentArguments, std::make_tuple(Text("u"), Text("r"), int32_t{30}, BattleMode::FlagPoints, Text("loc")));

    const auto boards = Run(hubs->LoadLeaderboards("eu"));
    ASSERT_TRUE(boards.has_value());
    EXPECT_EQ(boards->At("season")->at(0)->nickname, "ada");
    // The caller gets the same nullopt as after a failure; only the missing log line tells the two
    // apart.
    EXPECT_EQ(Run(hubs->LoadLeaderboards("none")), std::nullopt);
    EXPECT_FALSE(log.Contains("Load leaderboard fail"));  // an empty answer is not a failure

    EXPECT_EQ(Run(hubs->InviteFriend("u")), Msg::FriendInviteResult::AlreadySent);
    EXPECT_FALSE(Run(hubs->RemoveFriend("u")));
    // The text of the server's error has to reach the log, as the caller sees no more than false.
    EXPECT_TRUE(log.Contains("remove friend fail: ") && log.Contains("not a friend"));
}

}  // namespace
}  // namespace Halvrek::Testing
