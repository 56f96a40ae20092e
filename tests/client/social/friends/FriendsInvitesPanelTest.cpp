// The friend requests panel over the friends service with a scripted hub.
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"

#include <gtest/gtest.h>

#include "client/shell/contracts/ClientSignals.h"
#include "tests/client/shell/assets/ContentFixture.h"
#include "tests/client/social/friends/FriendsRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace FriendsRig;

// Tab changes are logged with their enum numbers, Friend as 0 and Invites as 1, so "smooth01" is a
// move from Friend to Invites.
struct Switcher final : IFriendsSwitcher {
    void OpenTab(FriendTabType t) override { log.push_back("open" + std::to_string(static_cast<int>(t))); }
    void OpenTabSmooth(FriendTabType a, FriendTabType b) override {
        log.push_back("smooth" + std::to_string(static_cast<int>(a)) + std::to_string(static_cast<int>(b)));
    }
    void SetActiveTabNotification(FriendTabType, bool shown) override { badge = shown; }
    void SetNotificationText(FriendTabType, const std::string&) override {}
    std::vector<std::string> log;
    // Starts as true so that the panel has to switch the badge off for the check to pass.
    bool badge = true;
};

M::FriendInvite Request(const std::string& id, bool online, int32_t trophies, const char* avatar = "4") {
    M::FriendInvite r;
    r.requestUserId = id;
    r.isOnline = online;
    M::PlayerProfileData p;
    p.nickname = "nick-" + id;
    p.trophyPoints = trophies;
    p.avatar = avatar;
    r.profileData = p;
    return r;
}

// The fixture puts the real panel mediator and friends service over a scripted hub, list, switcher
// and conductor. A test sets the hub's answer, calls Run to show the panel, and then reads the
// records, the rows or the logs.
class FriendsInvitesPanelTest : public ::testing::Test {
protected:
    FriendsInvitesPanelTest() {
        DeclareFriendsSignals(signals);
        director = std::make_unique<FriendsDirector>(hub, signals, routines, me);
        auto& rowObject = rig.world.CreateUIObject("FriendItemUI");
        auto& row = rowObject.AddComponent<FriendPlayerItemUI>();
        auto child = [&](Engine::GameObject& parent, const char* name) -> Engine::GameObject& {
            auto& o = rig.world.CreateUIObject(name);
            o.transform().SetParent(&parent.transform());
            return o;
        };
        row._acceptButtonRoot.Set(row, &child(rowObject, "Accept"));
        row._rejectButtonRoot.Set(row, &child(rowObject, "Reject"));
        row._successActionRoot.Set(row, &child(rowObject, "Success"));
        // The template is switched off before the panel gets it, so that it does not count as a
        // visible row itself.
        rowObject.SetActive(false);
        auto& root = rig.world.CreateUIObject("Invites");
        view = &root.AddComponent<FriendsInvitesPanelViewUI>();
        view->_emptyListText = &child(root, "Empty");
        view->_loader = &child(root, "Loader");
        view->_friendsSwitcher = &switcher;
        view->_friendsScroller = &list;
        FriendsInvitesPanelMediatorUI::Services s;
        s.conductorUI = &conductor;
        s.friendsDirector = director.get();
        s.platform = &platform;
        s.rowTemplate = &row;
        panel.emplace(*view, s);
        panel->Initialize();
    }
    // Ends what Initialize began while the view, the director and the other services still exist;
    // the members are destroyed after this body.
    ~FriendsInvitesPanelTest() override { panel->Dispose(); }
    // This changes what the hub will answer, not what the panel shows, so a test must call Run
    // afterwards. The list is created before the loop, so an empty argument gives an answer with
    // no requests and not a missing list.
    void SetRequests(std::vector<M::FriendInvite> requests) {
        M::FriendInvites all;
        all.friendInvites = std::vector<SharedLogic::Box<M::FriendInvite>>{};
        for (auto& r : requests) all.friendInvites->emplace_back(r);
        hub.invites = all;
    }
    // The frame after Show gives deferred work its turn before a test reads the panel.
    void Run() {
        panel->Show();
        rig.Frame();
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (const auto& d : panel->InvitesData()) out.push_back(d->UserId);
        return out;
    }
    // Returns null past the last row, so a test can assert on a missing row instead of reading
    // outside the list.
    FriendPlayerItemUI* Row(size_t i) { return i < list.rows.size() ? list.rows[i] : nullptr; }

    Client::Testing::LoopRig rig;
    Signals::SignalHub signals{rig.loop, "invites"};
    Tasks::StepRoutines routines{rig.loop};
    Hub hub;
    Me me;
    std::unique_ptr<FriendsDirector> director;
    Conductor conductor;
    Platform platform;
    Switcher switcher;
    AllRowsList list{rig.world};
    FriendsInvitesPanelViewUI* view = nullptr;
    std::optional<FriendsInvitesPanelMediatorUI> panel;
};

// A has the most trophies, 900, but comes last because it is offline. Among the online ones C and
// D tie at 50 and keep their order of arrival, ahead of B with 10.
TEST_F(FriendsInvitesPanelTest, RequestsAreOrderedOnlineFirstThenByTrophiesAndKeepTheirRecords) {
    SetRequests({Request("A", false, 900), Request("B", true, 10, "x"), Request("C", true, 50), Request("D", true, 50)});
    Run();
    EXPECT_EQ(Order(), (std::vector<std::string>{"C", "D", "B", "A"}));
    EXPECT_EQ(list.heights, (std::vector<float>{82, 82, 82, 82}));
    EXPECT_FALSE(view->_emptyListText->activeSelf());
    EXPECT_FALSE(view->_loader->activeSelf());
    EXPECT_FALSE(switcher.badge);
    EXPECT_EQ(panel->InvitesData()[2]->Avatar, "avatar0");  // "x" is no number
    EXPECT_TRUE(panel->InvitesData()[0]->IsInvitePanel);
    // Pointers are compared here: loading the same requests again must reuse the record instead of
    // making an equal one, so whoever holds it keeps the current data.
    const auto first = panel->InvitesData()[0];
    Run();
    EXPECT_EQ(panel->InvitesData()[0], first);

    // With no answer from the hub the old requests are dropped and the empty text appears, rather
    // than the last list staying on screen.
    hub.invites.reset();
    Run();
    EXPECT_TRUE(panel->InvitesData().empty());
    EXPECT_TRUE(view->_emptyListText->activeSelf());
}

TEST_F(FriendsInvitesPanelTest, AcceptMarksTheRowAndRejectAsksThenReloads) {
    SetRequests({Request("A", true, 1), Request("B", true, 0)});
    Run();
    FriendPlayerItemUI* a = Row(0);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Data()->UserId, "A");
    // The row's event is raised directly, without a button. The hub logs an accepted request as
    // the id with "+" and a rejected one with "-".
    a->OnClickPlayerAction.Invoke(PlayerAction::OnClickAccept, *a->Data());
    rig.Frame();
    EXPECT_EQ(hub.accepted, std::vector<std::string>{"A+"});
    // An accepted request keeps its row, which swaps the accept button for the success mark.
    EXPECT_TRUE(a->_successActionRoot.Get(*a)->activeSelf());
    EXPECT_FALSE(a->_acceptButtonRoot.Get(*a)->activeSelf());
    const int reloads = list.reloads;

    FriendPlayerItemUI* b = Row(1);
    b->OnClickPlayerAction.Invoke(PlayerAction::OnClickReject, *b->Data());
    EXPECT_EQ(conductor.log, std::vector<std::string>{"confirm Reject"});
    // Answering no must leave the hub alone, so accepted still holds just A's entry. The second
    // reject asks again, and it is that answer which sends "B-".
    conductor.pending(false);
    EXPECT_EQ(hub.accepted.size(), 1u);
    b->OnClickPlayerAction.Invoke(PlayerAction::OnClickReject, *b->Data());
    conductor.pending(true);
    rig.Frames(2);
    EXPECT_EQ(hub.accepted, (std::vector<std::string>{"A+", "B-"}));
    EXPECT_GE(list.reloads, reloads + 2);  // the panel's show and the refresh after the answer
}

TEST_F(FriendsInvitesPanelTest, TapsOpenProfilesAndTabsAndButtonsNavigate) {
    SetRequests({Request("A", true, 1)});
    Run();
    Row(0)->OnPointerDownHandler({});
    Row(0)->OnPointerUpHandler({});
    // A press and release without a drag opens the profile. Here the drag between them cancels the
    // tap, and its begin, move and end go on to the list, hence three drags. The conductor's log
    // below is compared whole, so a second "profile A" would fail.
    Row(0)->OnPointerDownHandler({});
    Row(0)->OnBeginDragHandler({});
    Row(0)->OnDragHandler({});
    Row(0)->OnEndDragHandler({});
    Row(0)->OnPointerUpHandler({});
    EXPECT_EQ(list.drags, 3);
    panel->OnClickPanelButton(FriendPanelAction::OnClickHome);
    panel->OnClickPanelButton(FriendPanelAction::OnClickGold);
    panel->OnClickPanelButton(FriendPanelAction::OnClickAddFriend);
    panel->OnClickTabButton(FriendTabType::Invites);
    panel->OnClickTabButton(FriendTabType::Friend);
    EXPECT_EQ(conductor.log, (std::vector<std::string>{"profile A", "close", "shop2", "close", "friends 10"}));
    // A startup value with both tabs gives a smooth change from Friend to Invites, logged as
    // "smooth01". Without one the panel opens its own tab directly, logged as "open1".
    panel->SetFriendsInvitesSwitcher(Client::Collection::TabStartup<FriendTabType>{FriendTabType::Friend, FriendTabType::Invites});
    panel->SetFriendsInvitesSwitcher(std::nullopt);
    EXPECT_EQ(switcher.log, (std::vector<std::string>{"smooth01", "open1"}));
}

}  // namespace
}  // namespace Halvrek::Testing
