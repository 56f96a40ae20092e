// The friends panel over the friends service with a scripted hub, a small recycled list and the row template.
#include "client/social/friends/FriendsPanelMediatorUI.h"

#include <gtest/gtest.h>

#include "client/connection/HubsDirector.h"
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "tests/client/shell/assets/ContentFixture.h"
#include "tests/client/social/friends/FriendsRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace FriendsRig;

class FriendsPanelTest : public ::testing::Test {
protected:
    FriendsPanelTest() {
        signals.DeclareSignal<Client::Network::RequestFriendArrivedSignal>();
        signals.DeclareSignal<Client::Network::FriendlyBattleRequestArrivedSignal>();
        signals.DeclareSignal<M::CancelBattleInviteSignal>();
        signals.DeclareSignal<M::RevokeBattleInviteSignal>();
        signals.DeclareSignal<Client::ActiveQuestsUpdateSignal>();
        signals.DeclareSignal<FriendsCountChangedSignal>();
        signals.DeclareSignal<OpenFriendlyBattleNetworkPanelSignal>();
        director = std::make_unique<FriendsDirector>(hub, signals, routines, me);
        auto& table = Client::LocalizationTable::Current();
        table.SetText(FriendsPanelMediatorUI::ExistsFriendLocalizationKey, "exists");
        table.SetText("Friends/ErrorFriendlyBattle/InBattle", "in battle");
        table.SetText("Friends/ErrorFriendlyBattle/TimeOut", "timed out");
        table.SetText("Friends/YourId", "Your id");

        auto& rowObject = rig.world.CreateUIObject("FriendItemUI");
        rowTemplate = &rowObject.AddComponent<FriendPlayerItemUI>();
        rowObject.SetActive(false);

        auto& root = rig.world.CreateUIObject("FriendsPanel");
        view = &root.AddComponent<FriendsPanelViewUI>();
        auto child = [&](const char* name) -> Engine::GameObject& {
            auto& o = rig.world.CreateUIObject(name);
            o.transform().SetParent(&root.transform());
            return o;
        };
        view->_emptyListText = &child("Empty");
        view->_loader = &child("Loader");
        view->_userIdText = &child("UserId").AddComponent<UI::Text>();
        view->_inputUserId = &child("Input").AddComponent<UI::InputField>();
        view->_countFriends = &child("Count").AddComponent<UI::Text>();
        view->_countFriendsOnline = &child("Online").AddComponent<UI::Text>();
        view->_notificationGO = &child("Notification");
        view->_notificationAnimation = &view->_notificationGO->AddComponent<Engine::Animation>();
        view->_notificationAnimation->clips = {{"show", 1}};
        view->_notificationText = &child("NotificationText").AddComponent<UI::Text>();
        view->_selectedFriendCancelButton = &child("Cancel");
        view->_friendsScroller = &list;
        rig.Frame();  // the view starts

        FriendsPanelMediatorUI::Services s;
        s.conductorUI = &conductor;
        s.friendsDirector = director.get();
        s.playerData = &me;
        s.platform = &platform;
        s.gameDirector = &rooms;
        s.signalBus = &signals;
        s.rowTemplate = rowTemplate;
        panel.emplace(*view, s);
        panel->Initialize();
    }
    ~FriendsPanelTest() override {
        panel->Dispose();
        Client::LocalizationTable::Current().Clear();
    }
    void SetFriends(std::vector<M::FriendState> friends) {
        M::FriendStates states;
        for (auto& f : friends) states.friendStates->emplace_back(f);
        hub.friends = states;
    }
    void Run() {
        panel->Show();
        rig.Frame();
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (const auto& d : panel->FriendsData()) out.push_back(d->UserId);
        return out;
    }
    FriendPlayerItemUI* RowOf(const std::string& id) {
        for (FriendPlayerItemUI* row : list.rows)
            if (row->gameObject().activeSelf() && row->Data() && row->Data()->UserId == id) return row;
        return nullptr;
    }
    void Invite(const std::string& from) {
        M::FriendlyBattleInvite i;
        i.sourceUserId = from;
        signals.Fire(Client::Network::FriendlyBattleRequestArrivedSignal{i});
    }

    Client::Testing::LoopRig rig;
    Signals::SignalHub signals{rig.loop, "friends"};
    Tasks::StepRoutines routines{rig.loop};
    Hub hub;
    Me me;
    std::unique_ptr<FriendsDirector> director;
    Conductor conductor;
    Rooms rooms{rig.loop};
    Platform platform;
    AllRowsList list{rig.world};
    FriendPlayerItemUI* rowTemplate = nullptr;
    FriendsPanelViewUI* view = nullptr;
    std::optional<FriendsPanelMediatorUI> panel;
};

TEST_F(FriendsPanelTest, TheListPutsOnlineFriendsFirstThenByTrophiesAndCountsThem) {
    SetFriends({Friend("A", true, 100), Friend("B", false, 900), Friend("C", true, 50), Friend("D", true, 100)});
    M::FriendInvites invites;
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
    EXPECT_EQ(panel->FriendsData()[0]->Avatar, "avatar3");
    EXPECT_EQ(panel->FriendsData()[0]->ExperienceLevel, 5);
    ASSERT_NE(RowOf("B"), nullptr);

    // A refresh keeps the records of friends still listed.
    const auto recordA = panel->FriendsData()[0];
    Run();
    EXPECT_EQ(panel->FriendsData()[0], recordA);

    hub.friends.reset();
    Run();
    EXPECT_TRUE(panel->FriendsData().empty());
    EXPECT_EQ(view->_countFriends->text, "0");
    EXPECT_EQ(view->_countFriendsOnline->text, "0");
    EXPECT_TRUE(view->_emptyListText->activeSelf());
}

TEST_F(FriendsPanelTest, AnOpenInvitationMakesItsRowTallerAndOnlyItsFriendCanBeTapped) {
    SetFriends({Friend("A", true, 100), Friend("C", true, 50)});
    Invite("C");
    Run();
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
    EXPECT_EQ(view->_inputUserId->text(), "");
}

TEST_F(FriendsPanelTest, ABattleRequestCreatesARoomOpensMatchmakingAndInvites) {
    SetFriends({Friend("A", true, 1), Friend("B", true, 1, Status::InBattle)});
    Run();
    RowOf("B")->OnClickPlayerAction.Invoke(PlayerAction::OnClickInviteBattle, *panel->FriendsData()[1]);
    EXPECT_EQ(view->_notificationText->text, "in battle");
    EXPECT_TRUE(rooms.rooms.empty());

    RowOf("A")->OnClickPlayerAction.Invoke(PlayerAction::OnClickInviteBattle, *panel->FriendsData()[0]);
    ASSERT_EQ(rooms.rooms, std::vector<std::string>{"ME_vs_A_0123abcd-0000-0000-0000-000000000001"});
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
    panel->TapFriend(panel->FriendsData()[0]);
    EXPECT_TRUE(view->SelectedFriendPanelShown());
    panel->OnClickPanelButton(FriendPanelAction::OnClickProfile);
    panel->OnClickPanelButton(FriendPanelAction::OnClickBack);
    panel->OnClickPanelButton(FriendPanelAction::OnClickHome);
    panel->OnClickPanelButton(FriendPanelAction::OnClickGems);
    panel->OnClickTabButton(FriendTabType::Friend);
    panel->OnClickTabButton(FriendTabType::Invites);
    EXPECT_EQ(conductor.log, (std::vector<std::string>{"profile A", "close", "closeAllExcept1", "shop0", "invites instead"}));
    panel->OnClickPanelButton(FriendPanelAction::OnClickShareInvite);
    EXPECT_EQ(platform.shared, "Friends/ShareInvite/Title|Friends/ShareInvite/Subject|Friends/ShareInvite/TextME");

    panel->OnClickPanelButton(FriendPanelAction::OnClickRemove);
    ASSERT_TRUE(conductor.pending);
    conductor.pending(false);
    EXPECT_TRUE(hub.removed.empty());
    panel->OnClickPanelButton(FriendPanelAction::OnClickRemove);
    conductor.pending(true);
    rig.Frame();
    EXPECT_EQ(hub.removed, std::vector<std::string>{"A"});

    view->_notificationText->text.clear();
    signals.Fire(M::CancelBattleInviteSignal{std::string("A"), M::CancelFriendlyBattleReason::Success});
    EXPECT_EQ(view->_notificationText->text, "");
    signals.Fire(M::CancelBattleInviteSignal{std::string("A"), M::CancelFriendlyBattleReason::TimeOut});
    EXPECT_EQ(view->_notificationText->text, "timed out");
}

}  // namespace
}  // namespace Halvrek::Testing
