// The friends panel's battle requests, closing, buttons, tabs, sharing and removal.
#include "tests/client/social/friends/FriendsPanelRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace FriendsRig;

// Covers a refused and an accepted request on the same panel: the refusal must leave no room
// behind, or the single-room check further down would fail.
TEST_F(FriendsPanelTest, ABattleRequestCreatesARoomOpensMatchmakingAndInvites) {
    // Both friends are online with equal trophies, so the indexes 0 and 1 used below rely on A
    // being placed before B in a tie.
    SetFriends({Friend("A", true, 1), Friend("B", true, 1, Status::InBattle)});
    Run();
    RowOf("B")->OnClickPlayerAction.Invoke(PlayerAction::OnClickInviteBattle, *panel->FriendsData()[1]);
    EXPECT_EQ(view->_notificationText->text, "in battle");
    EXPECT_TRUE(rooms.rooms.empty());

    RowOf("A")->OnClickPlayerAction.Invoke(PlayerAction::OnClickInviteBattle, *panel->FriendsData()[0]);
    // The name joins the player's id, the friend's id and the platform's fixed guid. No frame has
    // run since the click, so the request has to reach the rooms within the Invoke call itself.
    ASSERT_EQ(rooms.rooms, std::vector<std::string>{"ME_vs_A_0123abcd-0000-0000-0000-000000000001"});
    // Room creation is still waiting for rooms.open, and until it ends neither the matchmaking
    // panel nor the invitation may go out.
    EXPECT_TRUE(conductor.log.empty());
    rooms.open = true;
    rig.Frames(2);
    EXPECT_EQ(conductor.log, std::vector<std::string>{"network 30 nick-A"});
    EXPECT_EQ(hub.battles, std::vector<std::string>{"A@ME_vs_A_0123abcd-0000-0000-0000-000000000001"});
}

TEST_F(FriendsPanelTest, ClosingThePanelWhileTheRoomIsMadeCancelsTheSearchAndOpensNothing) {
    SetFriends({Friend("A", true, 1)});
    Run();
    RowOf("A")->OnClickPlayerAction.Invoke(PlayerAction::OnClickInviteBattle, *panel->FriendsData()[0]);
    // Disposes while the creation is still suspended, then lets it finish, so a continuation that
    // ignored the closing would show up in the logs. The fixture's destructor disposes once more,
    // so a second Dispose has to be harmless.
    panel->Dispose();
    rooms.open = true;
    rig.Frames(2);
    EXPECT_EQ(rooms.cancels, 1);
    EXPECT_TRUE(conductor.log.empty());
    EXPECT_TRUE(hub.battles.empty());
}

TEST_F(FriendsPanelTest, ButtonsTabsSharingRemovalAndCancelledBattles) {
    SetFriends({Friend("A", true, 1)});
    Run();
    // The tap selects A, and both the profile and the removal steps below act on that selection.
    panel->TapFriend(panel->FriendsData()[0]);
    EXPECT_TRUE(view->SelectedFriendPanelShown());
    panel->OnClickPanelButton(FriendPanelAction::OnClickProfile);
    panel->OnClickPanelButton(FriendPanelAction::OnClickBack);
    panel->OnClickPanelButton(FriendPanelAction::OnClickHome);
    panel->OnClickPanelButton(FriendPanelAction::OnClickGems);
    // The Friend tab adds nothing to the log, while Invites replaces the top panel, hence five
    // entries for six clicks.
    panel->OnClickTabButton(FriendTabType::Friend);
    panel->OnClickTabButton(FriendTabType::Invites);
    EXPECT_EQ(conductor.log, (std::vector<std::string>{"profile A", "close", "closeAllExcept1", "shop0", "invites instead"}));
    panel->OnClickPanelButton(FriendPanelAction::OnClickShareInvite);
    // The fixture gives these keys no text, so they come out as the keys themselves. The last part
    // is the text key followed directly by the player id ME.
    EXPECT_EQ(platform.shared, "Friends/ShareInvite/Title|Friends/ShareInvite/Subject|Friends/ShareInvite/TextME");

    panel->OnClickPanelButton(FriendPanelAction::OnClickRemove);
    // Calling an empty std::function would throw, so the test stops here if no confirmation was
    // asked for.
    ASSERT_TRUE(conductor.pending);
    conductor.pending(false);
    EXPECT_TRUE(hub.removed.empty());
    panel->OnClickPanelButton(FriendPanelAction::OnClickRemove);
    conductor.pending(true);
    rig.Frame();
    EXPECT_EQ(hub.removed, std::vector<std::string>{"A"});

    // Emptied first, so the next check proves that a Success cancellation writes no text.
    view->_notificationText->text.clear();
    signals.Fire(M::CancelBattleInviteSignal{std::string("A"), M::CancelFriendlyBattleReason::Success});
    EXPECT_EQ(view->_notificationText->text, "");
    signals.Fire(M::CancelBattleInviteSignal{std::string("A"), M::CancelFriendlyBattleReason::TimeOut});
    EXPECT_EQ(view->_notificationText->text, "timed out");
}

}  // namespace
}  // namespace Halvrek::Testing
