// The friends panel over the friends service with a scripted hub, a small recycled list and the row
// template: the list's order and rows, and adding a friend.
#include "tests/client/social/friends/FriendsPanelRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace FriendsRig;

TEST_F(FriendsPanelTest, TheListPutsOnlineFriendsFirstThenByTrophiesAndCountsThem) {
    // B has the most trophies but is offline, so it comes last. A and D tie at 100 and keep A
    // first, and C follows with 50, which gives A, D, C, B.
    SetFriends({Friend("A", true, 100), Friend("B", false, 900), Friend("C", true, 50), Friend("D", true, 100)});
    M::FriendInvites invites;
    // Two pending invitations must not add to the friend count, which stays at 4.
    invites.friendInvites = std::vector<SharedLogic::Box<M::FriendInvite>>{M::FriendInvite{}, M::FriendInvite{}};
    hub.invites = invites;
    panel->Show();
    rig.Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "D", "C", "B"}));
    EXPECT_EQ(view->_countFriends->text, "4");
    EXPECT_EQ(view->_countFriendsOnline->text, "3");
    EXPECT_FALSE(view->_emptyListText->activeSelf());
    EXPECT_FALSE(view->_loader->activeSelf());
    EXPECT_EQ(view->_userIdText->text, "Your id: ME");
    // The profile holds the avatar as the string "3", and the platform turns the number 3 into
    // "avatar3". The level comes from 500 experience divided by 100.
    EXPECT_EQ(panel->FriendsData()[0]->Avatar, "avatar3");
    EXPECT_EQ(panel->FriendsData()[0]->ExperienceLevel, 5);
    ASSERT_NE(RowOf("B"), nullptr);

    // A refresh keeps the records of friends still listed.
    const auto recordA = panel->FriendsData()[0];
    Run();
    EXPECT_EQ(panel->FriendsData()[0], recordA);

    // The hub now answers with no value instead of an empty list, and the panel has to treat both
    // as no friends.
    hub.friends.reset();
    Run();
    EXPECT_TRUE(panel->FriendsData().empty());
    EXPECT_EQ(view->_countFriends->text, "0");
    EXPECT_EQ(view->_countFriendsOnline->text, "0");
    EXPECT_TRUE(view->_emptyListText->activeSelf());
}

TEST_F(FriendsPanelTest, AnOpenInvitationMakesItsRowTallerAndOnlyItsFriendCanBeTapped) {
    SetFriends({Friend("A", true, 100), Friend("C", true, 50)});
    // Arrives before the panel is first shown, so the invitation has to be kept until the rows are
    // built.
    Invite("C");
    Run();
    // C's row grows from 88 to 106 but stays second, as an invitation does not change the order.
    EXPECT_EQ(list.heights, (std::vector<float>{88, 106}));
    panel->TapFriend(panel->FriendsData()[0]);
    EXPECT_FALSE(view->SelectedFriendPanelShown());
    EXPECT_TRUE(conductor.log.empty());
    panel->TapFriend(panel->FriendsData()[1]);
    EXPECT_EQ(conductor.log, std::vector<std::string>{"popup C"});
}

TEST_F(FriendsPanelTest, AddingAFriendSendsTheUpperCaseIdUnlessItIsListedAlready) {
    SetFriends({Friend("ABC", true, 1)});
    Run();
    // The field turns the input into upper case as it is typed, so "abc" matches the listed "ABC"
    // and no request reaches the hub.
    view->_inputUserId->Type("abc");
    EXPECT_EQ(view->_inputUserId->text(), "ABC");
    panel->OnClickPanelButton(FriendPanelAction::OnClickAddFriend);
    EXPECT_TRUE(hub.invited.empty());
    EXPECT_EQ(view->_notificationText->text, "exists");
    EXPECT_EQ(view->_inputUserId->text(), "");
    view->_inputUserId->Type("xyz9");
    panel->OnClickPanelButton(FriendPanelAction::OnClickAddFriend);
    rig.Frame();
    EXPECT_EQ(hub.invited, std::vector<std::string>{"XYZ9"});
    // The field is emptied after a sent request as well as after a refused one.
    EXPECT_EQ(view->_inputUserId->text(), "");
}

}  // namespace
}  // namespace Halvrek::Testing
