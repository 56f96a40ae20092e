// The friends panel over the friends service with a scripted hub, a small recycled list and the row template.
#include "client/social/friends/FriendsPanelMediatorUI.h"

#include <gtest/gtest.h>

#include "client/connection/HubsDirector.h"
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
namespace M = SharedLogic::Messages;
using Status = M::PlayerGameStatus;

struct Hub final : IFriendsHub {
    Tasks::Task<std::optional<M::FriendStates>> GetFriends() override { co_return friends; }
    Tasks::Task<std::optional<M::FriendInvites>> GetFriendInvites() override { co_return invites; }
    Tasks::Task<M::FriendInviteResult> InviteFriend(std::string userId) override {
        invited.push_back(userId);
        co_return M::FriendInviteResult::Success;
    }
    Tasks::Task<bool> RemoveFriend(std::string userId) override {
        removed.push_back(userId);
        co_return true;
    }
    Tasks::Task<void> AcceptFriend(std::string, bool) override { co_return; }
    Tasks::Task<bool> InviteFriendlyBattle(std::string userId, std::string room, SharedLogic::PlayerData::CardsData::BattleMode,
                                           std::string, int32_t) override {
        battles.push_back(userId + "@" + room);
        co_return true;
    }
    void CancelFriendlyBattle(const std::string&, M::CancelFriendlyBattleReason) override {}
    std::optional<M::FriendStates> friends;
    std::optional<M::FriendInvites> invites;
    std::vector<std::string> invited, removed, battles;
};

struct Me final : IPlayerIdentity {
    std::string GetUserId() const override { return "ME"; }
};

struct Conductor final : IFriendsConductor {
    void ClosePanel() override { log.push_back("close"); }
    void CloseAllExcept(size_t n) override { log.push_back("closeAllExcept" + std::to_string(n)); }
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory c) override { log.push_back("shop" + std::to_string(static_cast<int>(c))); }
    void OpenRemotePlayerProfilePanel(const std::string& id) override { log.push_back("profile " + id); }
    void OpenConfirmationCollectionPanel(std::function<void(bool)> cb, Client::Collection::ConfirmationCollectionConfig c) override {
        log.push_back("confirm " + c.MainLocalizationKey);
        pending = std::move(cb);
    }
    void OpenFriendsInvitesPanel(bool insteadTop, Client::Collection::TabStartup<FriendTabType>) override {
        log.push_back(insteadTop ? "invites instead" : "invites");
    }
    void OpenFriendlyBattleRequestPopupPanel(const M::FriendlyBattleInvite& invite) override {
        log.push_back("popup " + invite.sourceUserId.value_or(""));
    }
    void OpenNetworkPanelFriendlyBattle(int32_t timeout, const M::PlayerProfileData& p) override {
        log.push_back("network " + std::to_string(timeout) + " " + p.nickname.value_or(""));
    }
    std::vector<std::string> log;
    std::function<void(bool)> pending;
};

struct Rooms final : IFriendlyBattleRooms {
    explicit Rooms(Tasks::FrameLoop& l) : loop(l) {}
    Tasks::Task<void> CreateFriendlyBattleRoom(std::string roomName, std::string) override {
        rooms.push_back(roomName);
        co_await loop.WaitUntil([this] { return open; });
    }
    bool CanCancelMatchSearch() const override { return true; }
    void CancelMatchSearch() override { ++cancels; }
    SharedLogic::PlayerData::CardsData::BattleMode CurrentBattleMode() const override { return {}; }
    std::string CurrentBattleLocationCode() const override { return "map"; }
    Tasks::FrameLoop& loop;
    bool open = false;
    int cancels = 0;
    std::vector<std::string> rooms;
};

struct Platform final : IFriendsPanelPlatform {
    int32_t Gold() const override { return 10; }
    int32_t Gems() const override { return 2; }
    std::string GetAvatarIcon(int32_t avatar) const override { return "avatar" + std::to_string(avatar); }
    int32_t ExperienceLevel(int32_t experience) const override { return experience / 100; }
    void Share(const std::string& title, const std::string& subject, const std::string& text) override {
        shared = title + "|" + subject + "|" + text;
    }
    std::string NewGuid() override { return "0123abcd-0000-0000-0000-000000000001"; }
    std::string shared;
};

// Every row is visible: a reload asks the source for each of them.
class AllRowsList final : public Client::Progression::RecycledCellList {
public:
    explicit AllRowsList(Engine::World& w) : world(w) {}
    void SetSource(Client::Progression::IRecycledCellSource* s) override { source = s; }
    void ReloadData(float) override {
        ++reloads;
        for (auto& row : rows) row->gameObject().SetActive(false);
        free = rows;
        heights.clear();
        if (!source) return;
        for (int32_t i = 0; i < source->GetNumberOfCells(*this); ++i) {
            heights.push_back(source->GetCellViewSize(*this, i));
            source->GetCellView(*this, i, i);
        }
    }
    void RefreshActiveCellViews() override {}
    Client::Progression::RecycledCellView* GetCellView(const Client::Progression::RecycledCellView& cellTemplate) override {
        const auto& t = dynamic_cast<const FriendPlayerItemUI&>(cellTemplate);
        FriendPlayerItemUI* row = nullptr;
        if (!free.empty()) {
            row = free.front();
            free.erase(free.begin());
        } else {
            row = world.Instantiate(t.gameObject()).GetComponent<FriendPlayerItemUI>();
            rows.push_back(row);
        }
        row->gameObject().SetActive(true);
        return row;
    }
    float GetScrollPositionForDataIndex(int32_t, bool) const override { return 0; }
    int32_t StartDataIndex() const override { return 0; }
    int32_t EndDataIndex() const override { return static_cast<int32_t>(heights.size()) - 1; }
    UI::ScrollRect* ScrollRect() const override { return nullptr; }
    void OnBeginDrag(const Client::Progression::PointerEventData&) override { ++drags; }
    void OnDrag(const Client::Progression::PointerEventData&) override { ++drags; }
    void OnEndDrag(const Client::Progression::PointerEventData&) override { ++drags; }
    std::vector<Client::Progression::RecycledCellView*> ActiveCells() const override { return {}; }

    Engine::World& world;
    Client::Progression::IRecycledCellSource* source = nullptr;
    std::vector<FriendPlayerItemUI*> rows, free;
    std::vector<float> heights;
    int reloads = 0, drags = 0;
};

M::FriendState Friend(const std::string& id, bool online, int32_t trophies, Status status = Status::InLobby) {
    M::FriendState s;
    s.userId = id;
    s.isOnline = online;
    s.gameStatus = status;
    M::PlayerProfileData p;
    p.nickname = "nick-" + id;
    p.trophyPoints = trophies;
    p.avatar = "3";
    p.experience = 500;
    s.profileData = p;
    return s;
}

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
