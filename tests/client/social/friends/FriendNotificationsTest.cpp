// The friend notification banner and the friendly-battle invite popup.
#include "client/social/friends/FriendNotifications.h"

#include <gtest/gtest.h>

#include "client/connection/HubsDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "tests/client/shell/assets/ContentFixture.h"
#include "tests/client/social/friends/FriendsRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace FriendsRig;

// Closing the top panel hides it first, as the conductor does.
struct Layer final : IPanelLayer {
    // The count goes up before the callback runs, and an empty onClose is skipped. So top just
    // counts, while closing lobby also runs popup->Hide(), which the fixture's constructor stores
    // there.
    void ClosePanel() override {
        ++closes;
        if (onClose) onClose();
    }
    int closes = 0;
    std::function<void()> onClose;
};
// Tests read the banner's navigation from this log. Each route adds one string, so a single
// comparison checks the target, its argument and the order of the taps.
struct Routes final : IFriendNotificationRoutes {
    void OpenFriendlyInvitesFromNotification() override { log.push_back("invites"); }
    // A missing invite is logged as "popup none", while one whose sourceUserId is unset would give
    // "popup " with nothing after it, so the two cases stay apart in the log.
    void OpenFriendlyBattleRequestPopupFromNotification(const std::optional<M::FriendlyBattleInvite>& invite) override {
        log.push_back("popup " + (invite ? invite->sourceUserId.value_or("") : std::string("none")));
    }
    std::vector<std::string> log;
};

// The avatar id is text that the code under test must turn into a number. The default "7" ends as
// sprite "avatar7", and a test can pass a word to reach the fallback.
M::FriendlyBattleInvite BattleInvite(const std::string& from, const char* avatar = "7") {
    M::FriendlyBattleInvite i;
    i.sourceUserId = from;
    i.nickname = "nick-" + from;
    i.avatarId = avatar;
    i.battleMode = SharedLogic::PlayerData::CardsData::BattleMode::KingOfTheHill;
    i.locationCode = "desert";
    return i;
}

class FriendNotificationsTest : public ::testing::Test {
protected:
    FriendNotificationsTest() {
        // The signals are declared before the director is built on the same hub, so they exist by
        // the time it listens for them.
        DeclareFriendsSignals(signals);
        director = std::make_unique<FriendsDirector>(hub, signals, routines, me);
        Client::LocalizationTable::Current().SetText(FriendlyNotificationPanelMediatorUI::FriendlyBattleLocalizationKey, "calls you");
        Client::LocalizationTable::Current().SetText("BattleMode/KingOfTheHill/Name", "King");

        auto& root = rig.world.CreateUIObject("Banner");
        banner = &root.AddComponent<FriendlyNotificationPanelViewUI>();
        auto child = [&](const char* name) -> Engine::GameObject& {
            auto& o = rig.world.CreateUIObject(name);
            o.transform().SetParent(&root.transform());
            return o;
        };
        banner->_nicknameText = &child("Nick").AddComponent<UI::Text>();
        banner->_descriptionText = &child("Text").AddComponent<UI::Text>();
        banner->_popupAvatarImage = &child("Avatar").AddComponent<UI::Image>();
        banner->_visibleTime = 1.0f;
        FriendlyNotificationPanelMediatorUI::Services s;
        // The icon callback writes the number into the sprite name, so a sprite check also shows
        // which number was read from the avatar id.
        s.avatarIcon = [](int32_t n) { return "avatar" + std::to_string(n); };
        s.topUIConductor = &top;
        s.friendsDirector = director.get();
        s.routes = &routes;
        // The services are passed as a named object and not moved, so s.avatarIcon can still be
        // handed to the popup further down.
        notification.emplace(*banner, s);
        notification->Show();

        auto& popupRoot = rig.world.CreateUIObject("Popup");
        popupView = &popupRoot.AddComponent<FriendlyBattleRequestPopupPanelViewUI>();
        popupView->_nicknameText = &popupRoot.AddComponent<UI::Text>();
        popupView->_gameModeImage = &rig.world.CreateUIObject("Mode").AddComponent<UI::Image>();
        popupView->_gameModeText = &rig.world.CreateUIObject("ModeName").AddComponent<UI::Text>();
        popupView->_mapNameText = &rig.world.CreateUIObject("Map").AddComponent<UI::Text>();
        FriendlyBattleRequestPopupPanelMediatorUI::Services p;
        p.avatarIcon = s.avatarIcon;
        p.battleVariantSprite = [](const std::string& mode) { return "variant-" + mode; };
        p.mapName = [](const std::string& code) { return "map-" + code; };
        p.lobbyConductorUI = &lobby;
        // This callback counts and does not touch the banner, so the popup's request to close it
        // is checked apart from the banner's own closing.
        p.closeFriendNotification = [this] { ++notificationClosed; };
        p.friendsDirector = director.get();
        popup.emplace(*popupView, p);
        // The popup is looked up when the layer closes, not when this is stored. Hiding it here is
        // what lets the last test see that a closed popup stops listening.
        lobby.onClose = [this] { popup->Hide(); };
    }
    // The localization table is shared by the whole process, so the texts set in the constructor
    // must be removed or later tests would find them.
    ~FriendNotificationsTest() override { Client::LocalizationTable::Current().Clear(); }

    // Members are destroyed in reverse order, so the rig with its loop and world must stay first.
    // The signals and routines are built from rig.loop, and the mediators further down go before
    // the director they point to.
    Client::Testing::LoopRig rig;
    Signals::SignalHub signals{rig.loop, "notes"};
    Tasks::StepRoutines routines{rig.loop};
    Hub hub;
    Me me;
    std::unique_ptr<FriendsDirector> director;
    Layer top, lobby;
    Routes routes;
    int notificationClosed = 0;
    FriendlyNotificationPanelViewUI* banner = nullptr;
    std::optional<FriendlyNotificationPanelMediatorUI> notification;
    FriendlyBattleRequestPopupPanelViewUI* popupView = nullptr;
    std::optional<FriendlyBattleRequestPopupPanelMediatorUI> popup;
};

// Six frames are shorter than the visible time and twelve are longer. After the restart, the first
// six frames pass the end that A's banner would have had, and the next six pass the end of B's.
TEST_F(FriendNotificationsTest, ARestartShowsTheNewSenderForAFullVisibleTime) {
    notification->ShowFriendlyBattleNotification(BattleInvite("A"));
    EXPECT_EQ(banner->_nicknameText->text, "nick-A");
    EXPECT_EQ(banner->_descriptionText->text, "calls you");
    EXPECT_EQ(banner->_popupAvatarImage->sprite, "avatar7");
    rig.Frames(6);
    // "oops" is not a number, so the icon falls back to number 0 and the sprite becomes "avatar0".
    notification->RestartPanel(BattleInvite("B", "oops"));
    EXPECT_EQ(banner->_nicknameText->text, "nick-B");
    EXPECT_EQ(banner->_popupAvatarImage->sprite, "avatar0");
    rig.Frames(6);  // past the first banner's end: the earlier routine closes nothing
    EXPECT_EQ(top.closes, 0);
    rig.Frames(6);
    EXPECT_EQ(top.closes, 1);
}

// The popup receives the director's open invitation, not the one printed on the banner. While A's
// banner shows with nothing registered, the tap logs "popup none". Once C's signal has arrived,
// the same tap logs "popup C", though the banner still came from A.
TEST_F(FriendNotificationsTest, ATapLeadsToTheRequestsPanelOrTheInvitePopup) {
    M::FriendInvite request;
    request.requestUserId = "R";
    notification->ShowFriendRequestNotification(request);
    notification->OnClickPanelButton(FriendPanelAction::OnClickProfile);
    notification->ShowFriendlyBattleNotification(BattleInvite("A"));
    notification->OnClickPanelButton(FriendPanelAction::OnClickProfile);  // no open invitation
    signals.Fire(Client::Network::FriendlyBattleRequestArrivedSignal{BattleInvite("C")});
    notification->OnClickPanelButton(FriendPanelAction::OnClickProfile);
    // The gold action is not handled by the banner: it adds no route and no close, so three
    // profile taps leave top.closes at 3.
    notification->OnClickPanelButton(FriendPanelAction::OnClickGold);
    EXPECT_EQ(routes.log, (std::vector<std::string>{"invites", "popup none", "popup C"}));
    EXPECT_EQ(top.closes, 3);
    notification->OnClickPanelButton(FriendPanelAction::OnClickBack);
    EXPECT_EQ(top.closes, 4);
}

TEST_F(FriendNotificationsTest, ThePopupShowsTheInvitationClosesTheBannerAndAnswersIt) {
    // The signal puts the invitation in the director, whereas SetupPanel is given its own copy to
    // display. Without the signal the HaveBattleInviteFromUserId checks below would have nothing
    // to find.
    signals.Fire(Client::Network::FriendlyBattleRequestArrivedSignal{BattleInvite("A")});
    popup->SetupPanel(BattleInvite("A"));
    EXPECT_EQ(popupView->_gameModeText->text, "King");
    EXPECT_EQ(popupView->_gameModeImage->sprite, "variant-KingOfTheHill");
    EXPECT_EQ(popupView->_mapNameText->text, "map-desert");
    popup->Show();
    EXPECT_EQ(notificationClosed, 1);
    popup->OnClickNavigationButton(UINavigationAction::OnClickMenu);
    EXPECT_EQ(lobby.closes, 0);
    // Back closes the popup but leaves the invitation open, so it can still be answered. Cancel
    // closes it and also removes the invitation from the director. The clicks go straight to the
    // mediator, so it answers although the first close has already hidden it.
    popup->OnClickNavigationButton(UINavigationAction::OnClickBack);
    EXPECT_EQ(lobby.closes, 1);
    EXPECT_TRUE(director->HaveBattleInviteFromUserId("A"));
    popup->OnClickNavigationButton(UINavigationAction::OnClickCancel);
    EXPECT_EQ(lobby.closes, 2);
    EXPECT_FALSE(director->HaveBattleInviteFromUserId("A"));

    // A cancellation of the invitation closes the popup.
    popup->Show();
    signals.Fire(M::CancelBattleInviteSignal{std::string("Z"), M::CancelFriendlyBattleReason::TimeOut});
    EXPECT_EQ(lobby.closes, 3);
    signals.Fire(M::CancelBattleInviteSignal{std::string("Z"), M::CancelFriendlyBattleReason::TimeOut});
    EXPECT_EQ(lobby.closes, 3);  // closed: no longer listening
}

}  // namespace
}  // namespace Halvrek::Testing
