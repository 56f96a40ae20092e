/*
 * Drives the lobby's conductor and the separate top conductor by direct calls and by signals on
 * the hub, with scripted services and a held model beneath them. A test sets flags in the model or
 * a service, makes its step, then compares the panel stack, bottom first, or the lines the screen
 * doubles wrote. The stack starts with the loading panel alone, and FirstOpenMainPanel replaces
 * it. Where a purchase is awaited, the test answers the dialog and runs a frame by hand before it
 * reads the result.
 */
#include <gtest/gtest.h>

#include <optional>

#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using Lines = std::vector<std::string>;

// The scope is a base class, so it is destroyed after the members below; the conductors are gone
// before the director, hub and scene they were built on.
struct ConductorRig : ::testing::Test, LobbyScope {
    // The services stand before the conductors because these hold pointers to them: members are
    // destroyed in reverse order, so the conductors go first.
    ScriptedTutorials tutorials;
    ScriptedEntry entry;
    ScriptedDailyLogin daily;
    ScriptedShop shop;
    ScriptedRelease release;
    ScriptedRooms rooms;
    RecordingMetaSignals metaSignals;
    HeldModel held;
    // Optional because a conductor needs the director and the hub, which do not exist until Start
    // has run in SetUp.
    std::optional<LobbyConductorUI> conductor;
    std::optional<TopLobbyConductorUI> top;

    void SetUp() override {
        // Declares the signals before a conductor is built on the hub. A test that fires a further
        // signal type should add it to this list.
        Start<OpenChestSignal, ShowIssueCardAnimationSignal, ShowIssueEmojiAnimationSignal, ShowIssueRuneAnimationSignal,
              ShowIssueAccessMapAnimationSignal, ShowIssueAccessToQuestsAnimationSignal, OpenCardInfoSignal,
              NavigationButtonClickSignal, OpenFriendlyBattleRequestPopupFromNotification,
              OpenFriendlyInvitesFromNotification, OpenFriendlyBattleNetworkPanelSignal, OpenNetworkPanelSignal,
              OpenInformerPanelSignal>();
        // The struct is local, but its pointers lead to fixture members, which stay valid for as
        // long as the conductors.
        LobbyConductorServices s;
        s.tutorialDirector = &tutorials;
        s.lobbyEntryDirector = &entry;
        s.metaModelDirector = &held;
        s.metaSignals = &metaSignals;
        s.friendlyBattles = &rooms;
        s.shopDirector = &shop;
        s.settingsProvider = &release;
        s.dailyLoginDirector = &daily;
        s.screens = &set.screens;
        // Both conductors share the director, scene root, hub and loop, but each keeps its own
        // stack. The top one takes just the screen table and no services.
        conductor.emplace(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, s);
        top.emplace(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, set.screens);
        // After these calls the loading panel is open, which is why stacks in tests that skip
        // FirstOpenMainPanel begin with "Loading".
        conductor->Initialize();
        top->Initialize();
        // The table is reached through Current() and not owned by the fixture. It is emptied here
        // and again in TearDown, since a text left over from another test could let the what's-new
        // panel open.
        LocalizationTable::Current().Clear();
    }
    void TearDown() override { LocalizationTable::Current().Clear(); }

    // Lists the panels from bottom to top. The reference cast throws std::bad_cast if a panel is
    // not a recording double, which fails the test instead of giving a wrong name.
    static Lines Names(const UI::ConductorUI& c) {
        Lines names;
        for (const auto& state : c.PanelStates()) names.push_back(dynamic_cast<Recording&>(*state.panel).name);
        return names;
    }
    [[nodiscard]] Lines Stack() const { return Names(*conductor); }
    // Needs a non-empty stack, as back() has no check; it throws std::bad_cast when the top panel
    // is of another type.
    template <class T>
    T& TopAs() {
        return dynamic_cast<T&>(*conductor->PanelStates().back().panel);
    }
    // The statistics of the same model that the conductor was handed as its metaModelDirector, so
    // a change here counts at its next decision.
    auto& Stats() { return *held.model.gameStatistics; }
};

// The orders 0 and 75 put the top conductor's canvas above the lobby's.
TEST_F(ConductorRig, TheLobbyOpensOnItsLoadingPanelAndTheStartUpReplacesIt) {
    EXPECT_EQ(Stack(), (Lines{"Loading"}));
    EXPECT_EQ(conductor->UIRootCanvas()->sortingOrder, 0);
    EXPECT_EQ(top->UIRootCanvas()->sortingOrder, 75);
    // Viewed terms and a current change log keep Privacy and WhatsNew shut, so the main panel
    // stands alone.
    Stats().NoticeTermsOfUseViewed = true;
    held.model.changeLogModel->LastViewedChangeLog = release.version;
    conductor->FirstOpenMainPanel();
    EXPECT_EQ(Stack(), (Lines{"Main"}));
    EXPECT_EQ(conductor->PanelStates().front().panel->IsActive(), true);
}

// The rows are filled by position, so a new field has to be added at the same place in each row.
struct StartUpCase {
    const char* name;
    bool termsViewed;
    int32_t battles;
    bool consolation;
    bool invitationViewed;
    bool changeLogCurrent;
    bool whatsNewText;
    bool dailyReady;
    Lines stack;
};

// The rows pin down what wins over what. Unviewed terms bring Privacy and hold back the news and
// the daily rewards. A consolation prize sits right above Main and displaces the invitation, which
// needs more than three battles: 4 opens it, 3 does not. The daily rewards open only with a
// current change log, so an unseen release keeps them shut even when it has no text to show.
TEST_F(ConductorRig, TheStartUpStacksItsPopupsOverTheMainPanelByTheModel) {
    const StartUpCase cases[] = {
        {"first start", false, 0, false, false, false, true, true, {"Main", "Privacy"}},
        {"first start with a consolation prize", false, 0, true, false, false, true, true, {"Main", "Consolation", "Privacy"}},
        {"a new release with its text", true, 10, false, false, false, true, true, {"Main", "WhatsNew"}},
        {"invitation due and daily reward", true, 4, false, false, true, true, true, {"Main", "Discord", "Daily"}},
        {"three battles are not enough", true, 3, false, false, true, true, true, {"Main", "Daily"}},
        {"invitation already seen", true, 9, false, true, true, true, false, {"Main"}},
        {"a release without text keeps the daily rewards closed", true, 2, false, false, false, false, true, {"Main"}},
        {"the consolation prize takes the invitation's place", true, 8, true, false, true, true, false, {"Main", "Consolation"}},
    };
    // One conductor serves all rows, so each pass must reset whatever the last one touched;
    // SCOPED_TRACE names the failing row.
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the stack back to its opening state, with the loading panel for FirstOpenMainPanel
        // to replace.
        conductor->CloseAllPanels();
        conductor->Open<LoadingLobbyPanel>(OpenWay::OnTop);
        // Without this the version text of an earlier row would survive and spoil the row that
        // expects a release without text.
        LocalizationTable::Current().Clear();
        // The header is there in each row, so the version text alone decides whether there is news
        // to show.
        LocalizationTable::Current().SetText("WhatsNew/Header", "News");
        if (c.whatsNewText) LocalizationTable::Current().SetText("WhatsNew/Version-1.2.0", "Better battles");
        Stats().NoticeTermsOfUseViewed = c.termsViewed;
        Stats().TotalBattles = c.battles;
        Stats().DiscordInvitationViewed = c.invitationViewed;
        held.model.tutorials->HasConsolationPrize = c.consolation;
        // 1.1.0 merely has to differ from the scripted release to count as not yet viewed.
        held.model.changeLogModel->LastViewedChangeLog = c.changeLogCurrent ? release.version : std::string("1.1.0");
        daily.canView = daily.ready = c.dailyReady;
        // The counter adds up across openings, so it starts from zero for the check below.
        daily.saved = 0;
        conductor->FirstOpenMainPanel();
        EXPECT_EQ(Stack(), c.stack);
        // Opening the daily panel saves exactly once, and a row without it must not save at all.
        const bool dailyOpened = std::find(c.stack.begin(), c.stack.end(), "Daily") != c.stack.end();
        EXPECT_EQ(daily.saved, dailyOpened ? 1 : 0);
    }
}

// The rewards are ready throughout, so a tutorial alone can hold them back. The lobby flag is
// switched off before the battle flag goes on, which shows that either one is enough.
TEST_F(ConductorRig, TheDailyRewardsWaitWhileATutorialRuns) {
    Stats().NoticeTermsOfUseViewed = true;
    held.model.changeLogModel->LastViewedChangeLog = release.version;
    daily.canView = daily.ready = true;
    tutorials.lobbyInProgress = true;
    conductor->FirstOpenMainPanel();
    EXPECT_EQ(Stack(), (Lines{"Main"}));
    conductor->CloseAllPanels();
    tutorials.lobbyInProgress = false;
    tutorials.battleInProgress = true;
    conductor->FirstOpenMainPanel();
    EXPECT_EQ(Stack(), (Lines{"Main"}));
}

// Goes through the three answers of OpenWhatsNewModal: false for a new release without text, true
// once header and version text exist, and false again when the release is marked as viewed,
// although the texts are still there.
TEST_F(ConductorRig, ClosingWhatsNewMarksTheReleaseViewedAndAMissingTextNeverOpensIt) {
    held.model.changeLogModel->LastViewedChangeLog = std::string("1.0.0");
    EXPECT_FALSE(conductor->OpenWhatsNewModal());  // no text for 1.2.0
    LocalizationTable::Current().SetText("WhatsNew/Header", "News");
    LocalizationTable::Current().SetText("WhatsNew/Version-1.2.0", "Faster");
    ASSERT_TRUE(conductor->OpenWhatsNewModal());
    auto& whatsNew = TopAs<WhatsNewPanelMediatorUI>();
    EXPECT_EQ(journal->lines.back(), "WhatsNew.InitViewPanel(News|Faster)");  // after it was shown
    ASSERT_TRUE(whatsNew.button);
    // Stands for the player's press, which must both fire the viewed command with version 1.2.0
    // and close the panel.
    whatsNew.button();
    ASSERT_EQ(metaSignals.Names(), (Lines{"ChangeLogViewedSignal"}));
    EXPECT_EQ(metaSignals.fired[0].args, SharedLogic::MetaModels::CommandArguments::Args(std::string("1.2.0")));
    EXPECT_EQ(Stack(), (Lines{"Loading"}));
    // The test moves the model on by hand, as the signal double has just recorded the command.
    held.model.changeLogModel->LastViewedChangeLog = std::string("1.2.0");
    EXPECT_FALSE(conductor->OpenWhatsNewModal());
}

// The stack goes from five panels to four on Back, stays at four on a button value that is neither
// Back nor Home, and drops to the bottom panel on Home, which must be active again.
TEST_F(ConductorRig, HomeLeavesTheBottomPanelAndBackClosesTheTop) {
    conductor->FirstOpenMainPanel();  // main, privacy
    conductor->OpenTrophyRoadPanel();
    conductor->OpenOptionPanel();
    conductor->OpenPopupPanel();
    ASSERT_EQ(Stack().size(), 5u);
    Hub().Fire(NavigationButtonClickSignal{NavigationButtonType::Back});
    EXPECT_EQ(Stack(), (Lines{"Main", "Privacy", "TrophyRoad", "Options"}));
    Hub().Fire(NavigationButtonClickSignal{static_cast<NavigationButtonType>(7)});
    EXPECT_EQ(Stack().size(), 4u);
    Hub().Fire(NavigationButtonClickSignal{NavigationButtonType::Home});
    EXPECT_EQ(Stack(), (Lines{"Main"}));
    EXPECT_TRUE(conductor->PanelStates().front().panel->IsActive());
}

// Takes the same Back step from a real button: the press goes through UINavigationButton to the
// hub and from there to the conductor, which closes TrophyRoad and leaves the two panels below.
TEST_F(ConductorRig, AScreensNavigationButtonReachesTheConductor) {
    conductor->FirstOpenMainPanel();
    conductor->OpenTrophyRoadPanel();
    ASSERT_EQ(Stack().size(), 3u);
    auto& object = rig.world.CreateUIObject("Back");
    auto& button = object.AddComponent<Halvrek::UI::Button>();
    auto& back = object.AddComponent<Halvrek::UI::Common::Buttons::UINavigationButton>();
    back.buttonType = NavigationButtonType::Back;
    back.SetSignalHub(Hub());
    rig.Frame();
    button.Press();
    EXPECT_EQ(Stack(), (Lines{"Main", "Privacy"}));
}

// Asking for special offers, number 1, gives page 3 while a free product waits and page 1
// otherwise. Gems stay at 0 even with a free product, so the detour belongs to special offers
// alone.
TEST_F(ConductorRig, TheShopOpensOnTheDailyOffersOnlyForSpecialOffersWhileAFreeProductWaits) {
    struct Case {
        ShopItemCategory asked;
        bool free;
        int shown;
    };
    for (const Case c : {Case{ShopItemCategory::SpecialOffers, true, 3}, Case{ShopItemCategory::SpecialOffers, false, 1},
                         Case{ShopItemCategory::Gems, true, 0}, Case{ShopItemCategory::Resources, false, 5}}) {
        shop.freeProduct = c.free;
        // Drops what the previous round and its ClosePanel wrote, so the full list below can be
        // compared exactly.
        journal->Take();
        auto panel = conductor->OpenShopPanel(c.asked);
        ASSERT_NE(As<IShopPanel>(panel), nullptr);
        // The order matters: the panel below is hidden and the start page set before the shop
        // shows, so it never appears on a wrong page.
        EXPECT_EQ(journal->Take(), (Lines{"Shop.Initialize", "Loading.Hide", "Shop.SetStartPage(" + std::to_string(c.shown) + ")",
                                          "Shop.Show"}));
        EXPECT_FALSE(conductor->PanelStates().front().panel->IsActive());  // hiding all
        // Takes the shop away so that the next round again opens over the loading panel.
        conductor->ClosePanel();
    }
}

// The same signal is fired twice: the first joins room-7 and opens Network, the second finds
// Network in the stack and is turned down towards friend-3, with no second join and no new panel.
TEST_F(ConductorRig, AnAcceptedInvitationIsRefusedWhileMatchmakingIsOpenElseJoinsAndOpensIt) {
    OpenFriendlyBattleNetworkPanelSignal accepted;
    accepted.invite.roomId = "room-7";
    accepted.invite.sourceUserId = "friend-3";
    Hub().Fire(accepted);
    EXPECT_EQ(rooms.calls, (Lines{"Join(room-7)"}));
    EXPECT_EQ(Stack(), (Lines{"Loading", "Network"}));
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "Network.SetFriendlyBattlePanel(invite room-7)"),
              journal->lines.end());

    conductor->OpenPopupPanel();  // the matchmaking screen below the top still counts
    Hub().Fire(accepted);
    EXPECT_EQ(rooms.calls, (Lines{"Join(room-7)", "Cancel(friend-3,2)"}));
    EXPECT_EQ(Stack(), (Lines{"Loading", "Network", "Popup"}));

    // An incoming request opens nothing while matchmaking is in the stack, nor without an invite.
    Hub().Fire(OpenFriendlyBattleRequestPopupFromNotification{accepted.invite});
    EXPECT_EQ(Stack().size(), 3u);
    // Keeps one panel from the bottom, so Network is gone and requests may open again.
    conductor->CloseAllExcept(1);
    // Matchmaking is closed by now, so the missing invite is the one reason left for nothing to
    // open.
    Hub().Fire(OpenFriendlyBattleRequestPopupFromNotification{});
    EXPECT_EQ(Stack(), (Lines{"Loading"}));
    Hub().Fire(OpenFriendlyBattleRequestPopupFromNotification{accepted.invite});
    EXPECT_EQ(Stack(), (Lines{"Loading", "Request"}));
}

// Both set-up calls must fall between Initialize and Show. No room call is expected, because
// joining belongs to accepting an invitation and not to sending one.
TEST_F(ConductorRig, AnInvitationSentFromTheFriendsScreenSetsTheTimeoutBeforeTheProfile) {
    SharedLogic::Messages::PlayerProfileData profile;
    profile.userId = "friend-9";
    journal->Take();
    conductor->OpenNetworkPanelFriendlyBattle(30, profile);
    EXPECT_EQ(journal->Take(), (Lines{"Network.Initialize", "Loading.Hide", "Network.SetSearchTimeout(30)",
                                      "Network.SetFriendlyBattlePanel(profile friend-9)", "Network.Show"}));
    EXPECT_TRUE(rooms.calls.empty());
}

// The chest and the rune reward both use the Chest screen, which may therefore stand in the stack
// twice. The informer goes to the top conductor and leaves the lobby's stack alone.
TEST_F(ConductorRig, SignalsOpenTheirScreensWithTheirSetUp) {
    OpenChestSignal chest;
    chest.HideHeader = true;
    Hub().Fire(chest);
    Hub().Fire(ShowIssueRuneAnimationSignal{{SharedLogic::Source::RewardData::RewardType::Rune, std::string("rune-fire"), 3}});
    Hub().Fire(OpenInformerPanelSignal{"info-gold", {1, 2, 3}});
    EXPECT_EQ(Stack(), (Lines{"Loading", "Chest", "Chest"}));
    EXPECT_EQ(Names(*top), (Lines{"Informer"}));
    // Just the set-up lines are compared, so the Initialize, Show and Hide lines between them do
    // not matter here.
    const Lines expected{"Chest.ShowGroup(1)", "Chest.ShowReward(rune-fire,auto)", "Informer.UpdatePanel(info-gold)"};
    Lines seen;
    for (const auto& line : journal->lines)
        if (line.find("ShowGroup") != std::string::npos || line.find("ShowReward") != std::string::npos ||
            line.find("UpdatePanel") != std::string::npos)
            seen.push_back(line);
    EXPECT_EQ(seen, expected);
    // Closing the tutorial overlay takes away that panel alone; the informer under it stays.
    top->OpenTutorialPanel();
    EXPECT_EQ(Names(*top), (Lines{"Informer", "TutorialOverlay"}));
    top->CloseTutorialPanel();
    EXPECT_EQ(Names(*top), (Lines{"Informer"}));
}

TEST_F(ConductorRig, TheDefaultItemPurchaseGivesNoneOnCloseAndStaysOpenWhenThePlayerCannotPay) {
    using Product = SharedLogic::Shop::PurchasableProduct;
    Product offer;
    offer.productId = "offer-1";
    // The outer optional tells whether the await has finished, the inner one whether a product was
    // chosen. An engaged outer with an empty inner means the dialog was closed without buying.
    std::optional<std::optional<Product>> result;
    // A coroutine lambda reaches its captures through the lambda object, so run has to stay a
    // named local that outlives the tasks it starts; a temporary would leave them dangling after
    // the first suspension.
    auto run = [&]() -> Tasks::Task<void> { result = co_await conductor->OpenPurchaseConfirmAsDefaultView(offer); };

    // The task is held in a variable while it waits for an answer. The dialog already exists when
    // run returns, before any frame.
    auto closed = run();
    auto* dialog = ShopBuyConfirmationPanelMediatorUI::last;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Stack(), (Lines{"Loading"}));  // a free panel, outside the stack
    dialog->choice(std::nullopt);
    rig.Frame();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_value());
    EXPECT_EQ(journal->lines.back(), "Buy.Dispose");

    result.reset();
    journal->Take();
    auto bought = run();
    // The first dialog has been disposed, so the pointer is read again for the new one.
    dialog = ShopBuyConfirmationPanelMediatorUI::last;
    // Choosing a product the player cannot pay for shows the message and leaves the await pending;
    // after the flag is turned back, the same dialog takes the same choice and finishes.
    shop.affordable = false;
    dialog->choice(offer);
    rig.Frame();
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(journal->lines.back(), "Buy.ShowMessage(Not enough currency!)");
    shop.affordable = true;
    dialog->choice(offer);
    rig.Frame();
    ASSERT_TRUE(result.has_value() && result->has_value());
    EXPECT_EQ((*result)->productId, std::optional<std::string>("offer-1"));
    EXPECT_EQ(journal->lines.back(), "Buy.Dispose");
}

// The callback counts the open panels itself: 1 means that Loading alone was left, so the dialog
// had closed before the callback ran.
TEST_F(ConductorRig, TheStackedPurchaseClosesTheDialogBeforeTheCallback) {
    SharedLogic::Shop::PurchasableProduct offer;
    offer.productId = "gems-5";
    Lines order;
    conductor->OpenPurchaseConfirmDialog(offer, std::nullopt, [&](const SharedLogic::Shop::PurchasableProduct& p) {
        order.push_back("callback " + p.productId.value_or("") + " with " + std::to_string(Stack().size()) + " open");
    });
    ASSERT_EQ(Stack(), (Lines{"Loading", "Buy"}));
    ShopBuyConfirmationPanelMediatorUI::last->confirm(offer);
    EXPECT_EQ(order, (Lines{"callback gems-5 with 1 open"}));
}

// A closed dialog answers nothing: the stacked form closes it and buys nothing, the free form ends with none.
TEST_F(ConductorRig, AClosedPurchaseDialogClosesAndAnswersNothing) {
    SharedLogic::Shop::PurchasableProduct offer;
    offer.productId = "gems-5";
    int callbacks = 0;
    conductor->OpenPurchaseConfirmDialog(offer, std::nullopt, [&](const SharedLogic::Shop::PurchasableProduct&) { ++callbacks; });
    ASSERT_EQ(Stack(), (Lines{"Loading", "Buy"}));
    // An answer of nullopt stands for closing: the dialog leaves the stack and the counter stays
    // at zero.
    ShopBuyConfirmationPanelMediatorUI::last->confirm(std::nullopt);
    EXPECT_EQ(Stack(), (Lines{"Loading"}));
    EXPECT_EQ(callbacks, 0);

    std::optional<std::optional<SharedLogic::Shop::PurchasableProduct>> result;
    // Without a callback argument the call is awaited instead and opens the dialog outside the
    // stack.
    auto run = [&]() -> Tasks::Task<void> { result = co_await conductor->OpenPurchaseConfirmDialog(offer, std::nullopt); };
    // Cleared so that the check after run proves a new dialog was built and not the one left from
    // the stacked form.
    ShopBuyConfirmationPanelMediatorUI::last = nullptr;
    auto closed = run();
    ASSERT_NE(ShopBuyConfirmationPanelMediatorUI::last, nullptr);
    ShopBuyConfirmationPanelMediatorUI::last->confirm(std::nullopt);
    rig.Frame();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_value());
    EXPECT_EQ(journal->lines.back(), "Buy.Dispose");
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
