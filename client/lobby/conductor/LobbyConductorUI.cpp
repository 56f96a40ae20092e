/*
 * Opens the lobby's panels and reacts to the signals that ask for them. Direct calls and the
 * signals subscribed to in Initialize both end in Open, which takes an OpenWay and often a setup
 * callback that fills the panel. FirstOpenMainPanel also reads the player's model to choose the
 * start-up notices. Some confirmation and purchase dialogs are opened as free panels and are
 * disposed once answered. Panel callbacks that reach back into the conductor hold alive_ weakly
 * and do nothing when it is gone. TopLobbyConductorUI is a smaller conductor for the tutorial and
 * informer panels.
 */
#include "client/lobby/conductor/LobbyConductorUI.h"

#include "client/services/Card.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Lobby {

namespace {
// A missing key gives an empty string, which is how OpenWhatsNewModal tells that a release has no
// description.
std::string TextOrEmpty(std::string_view key) { return LocalizationTable::Current().Text(key).value_or(std::string()); }

template <class S, class F>
Signals::SignalSubscription On(Signals::SignalHub& hub, F handler) {
    return hub.Subscribe<S>(std::function<void(const S&)>(std::move(handler)));
}
}  // namespace

LobbyConductorUI::LobbyConductorUI(UI::DirectorUI& directorUI, Engine::Transform* sceneRoot, Signals::SignalHub& signalBus,
                                   UI::IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop,
                                   LobbyConductorServices services)
    : ConductorUI(directorUI, sceneRoot, signalBus, gameStateDirector, loop), signalBus_(signalBus), loop_(loop), services_(services) {
    if (UIRootCanvas()) UIRootCanvas()->sortingOrder = SortOrder;
}

// Panel callbacks hold alive_ only weakly, so they cannot prolong its life; once the conductor is
// destroyed their lock fails.
LobbyConductorUI::~LobbyConductorUI() { *alive_ = false; }

// Null when there is no feed or the feed has no model; callers test each link of the chain and
// fall back to defaults.
SharedLogic::MetaModels::MetaModel* LobbyConductorUI::Model() const {
    return services_.metaModelDirector ? services_.metaModelDirector->CurrentMetaModel() : nullptr;
}

void LobbyConductorUI::Initialize() {
    // The loading panel's decision first waits for the end of the frame, so the subscriptions
    // below are in place before it opens anything else.
    Open<LoadingLobbyPanel>(OpenWay::OnTop);
    auto& hub = signalBus_;
    // The handlers capture this without a guard, so the subscriptions must not outlive the
    // conductor; Dispose drops them.
    subscriptions_.push_back(On<OpenChestSignal>(hub, [this](const OpenChestSignal& s) { OpenChestPanel(s); }));
    subscriptions_.push_back(
        On<ShowIssueCardAnimationSignal>(hub, [this](const ShowIssueCardAnimationSignal& s) { ShowIssueRewardAnimation(s.Card); }));
    subscriptions_.push_back(
        On<ShowIssueEmojiAnimationSignal>(hub, [this](const ShowIssueEmojiAnimationSignal& s) { ShowIssueRewardAnimation(s.Emoji); }));
    subscriptions_.push_back(
        On<ShowIssueRuneAnimationSignal>(hub, [this](const ShowIssueRuneAnimationSignal& s) { ShowIssueRewardAnimation(s.Rune); }));
    subscriptions_.push_back(On<ShowIssueAccessMapAnimationSignal>(
        hub, [this](const ShowIssueAccessMapAnimationSignal& s) { ShowIssueRewardAnimation(s.AccessMap); }));
    subscriptions_.push_back(On<ShowIssueAccessToQuestsAnimationSignal>(
        hub, [this](const ShowIssueAccessToQuestsAnimationSignal& s) { ShowIssueRewardAnimation(s.AccessToQuests); }));
    subscriptions_.push_back(On<OpenCardInfoSignal>(hub, [this](const OpenCardInfoSignal& s) { OpenCardInfoPanel(s); }));
    subscriptions_.push_back(
        On<NavigationButtonClickSignal>(hub, [this](const NavigationButtonClickSignal& s) { OnNavigationButtonClick(s); }));
    subscriptions_.push_back(On<OpenFriendlyBattleRequestPopupFromNotification>(
        hub, [this](const OpenFriendlyBattleRequestPopupFromNotification& s) { OpenFriendlyBattleRequestPopupPanel(s.invite); }));
    subscriptions_.push_back(On<OpenFriendlyInvitesFromNotification>(
        hub, [this](const OpenFriendlyInvitesFromNotification&) { OpenFriendsInvitesPanel(false, std::nullopt); }));
    subscriptions_.push_back(On<OpenFriendlyBattleNetworkPanelSignal>(
        hub, [this](const OpenFriendlyBattleNetworkPanelSignal& s) { OpenNetworkPanelFriendlyBattle(s); }));
    subscriptions_.push_back(On<OpenNetworkPanelSignal>(hub, [this](const OpenNetworkPanelSignal&) { FirstOpenNetworkPanel(); }));
}

void LobbyConductorUI::Dispose() {
    ConductorUI::Dispose();
    // An answered confirmation has already disposed itself, and the IsActive test keeps it from
    // being disposed twice. The list is cleared only after the loop has finished with it.
    for (const auto& panel : keptFreePanels_)
        if (panel->IsActive()) panel->Dispose();
    keptFreePanels_.clear();
    subscriptions_.clear();
}

void LobbyConductorUI::OnNavigationButtonClick(const NavigationButtonClickSignal& signal) {
    if (signal.clickType == NavigationButtonType::Home)
        CloseAllExcept(1);
    else if (signal.clickType == NavigationButtonType::Back)
        ClosePanel();
}

void LobbyConductorUI::OpenMainPanel() { Open<MainLobbyPanel>(OpenWay::OnTop); }

// Replaces the top panel with the main panel and stacks the start-up panels on it. Each one opens
// on top, so the order of the checks is the reverse of the order in which the player meets them:
// the privacy policy, opened last, covers the others.
void LobbyConductorUI::FirstOpenMainPanel() {
    ClosePanel();
    OpenMainPanel();
    const auto* model = Model();
    // A missing model reads as terms unread, no battles and nothing viewed, which leads to the
    // privacy policy and to no invitation.
    const bool termsViewed = model && model->gameStatistics && model->gameStatistics->NoticeTermsOfUseViewed;
    const int32_t totalBattles = model && model->gameStatistics ? model->gameStatistics->TotalBattles : 0;
    const bool invitationViewed = model && model->gameStatistics && model->gameStatistics->DiscordInvitationViewed;
    const bool consolation = model && model->tutorials && model->tutorials->HasConsolationPrize;
    const std::string lastViewed =
        model && model->changeLogModel ? model->changeLogModel->LastViewedChangeLog.value_or(std::string()) : std::string();
    ITutorialDirector* tutorials = services_.tutorialDirector;
    const bool battleTutorial = tutorials && tutorials->IsBattleInProgress();
    const bool lobbyTutorial = tutorials && tutorials->IsLobbyInProgress();

    if (tutorials && tutorials->IsCanReceiveRewardForComplete()) {
        std::function<void()> accepted;
        // The follow-up is attached only when the terms are viewed; otherwise the reward panel
        // gets an empty action.
        if (termsViewed)
            accepted = [this, alive = std::weak_ptr<bool>(alive_)] {
                if (alive.lock()) OpenWhatsNewModal();
            };
        OpenTutorialRewardPanel(std::move(accepted));
    }
    // Lets at most one of What's New, the consolation prize and the Discord invitation open
    // directly in this call, in that order of preference.
    bool openedNotice = false;
    if (termsViewed && !battleTutorial) openedNotice = OpenWhatsNewModal();
    if (!openedNotice && consolation) {
        OpenConsolationPrizePanel();
        openedNotice = true;
    }
    // The invitation starts with the fourth battle: a total of 3 fails the test, 4 passes it.
    if (totalBattles > 3 && !invitationViewed && !openedNotice) OpenDiscordInvitationPanel();
    IDailyLoginRewards* daily = services_.dailyLoginDirector;
    const std::string release = services_.settingsProvider ? services_.settingsProvider->ReleaseVersion() : std::string();
    // The rewards need the running release's change log to be viewed already, so this call does
    // not open them together with What's New: release 1.5 against last viewed 1.4 may open the
    // modal but fails here.
    if (daily && daily->CanViewRewardsToday() && daily->HasReadyToClaimReward() && !battleTutorial && !lobbyTutorial &&
        lastViewed == release)
        OpenDailyLoginRewardsPanel();
    // The loading decision asks for the terms before it opens the main panel, but
    // FirstOpenNetworkPanel does not. The main panel is already open, so acceptance needs no
    // follow-up.
    if (!termsViewed) OpenPrivacyPolicyPanel({});
}

void LobbyConductorUI::OpenNetworkPanel() { Open<INetworkLobbyPanel>(OpenWay::OnTop); }

// Puts the main panel beneath the network panel, so there is a screen to return to when the
// network panel closes.
void LobbyConductorUI::FirstOpenNetworkPanel() {
    FirstOpenMainPanel();
    OpenNetworkPanel();
}

void LobbyConductorUI::OpenNetworkPanelFriendlyBattle(const OpenFriendlyBattleNetworkPanelSignal& signal) {
    // With a network panel already in the stack, the new invite is cancelled with InBattle as the
    // reason and no room is joined. Missing ids are sent as empty strings.
    if (InStack<INetworkLobbyPanel>()) {
        if (services_.friendlyBattles)
            services_.friendlyBattles->CancelFriendlyBattle(signal.invite.sourceUserId.value_or(std::string()),
                                                            SharedLogic::Messages::CancelFriendlyBattleReason::InBattle);
        return;
    }
    if (services_.friendlyBattles) services_.friendlyBattles->JoinPrivateRoom(signal.invite.roomId.value_or(std::string()));
    Open<INetworkLobbyPanel>(OpenWay::OnTop, [signal](INetworkLobbyPanel& panel) { panel.SetFriendlyBattlePanel(signal); });
}

void LobbyConductorUI::OpenNetworkPanelFriendlyBattle(int32_t timeoutSeconds,
                                                      const SharedLogic::Messages::PlayerProfileData& profile) {
    Open<INetworkLobbyPanel>(OpenWay::OnTop, [timeoutSeconds, profile](INetworkLobbyPanel& panel) {
        panel.SetSearchTimeout(timeoutSeconds);
        panel.SetFriendlyBattlePanel(profile);
    });
}

void LobbyConductorUI::OpenTutorialRewardPanel(std::function<void()> acceptedAction) {
    Open<ITutorialRewardLobbyPanel>(OpenWay::OnTop, [acceptedAction = std::move(acceptedAction)](ITutorialRewardLobbyPanel& p) {
        p.SetAcceptedAction(acceptedAction);
    });
}

// Returns false when the running release was already viewed or has no description text, and true
// otherwise; FirstOpenMainPanel uses the result to decide whether another notice may follow. For
// release 1.5 the text key is WhatsNew/Version-1.5, so a release without that entry shows nothing.
bool LobbyConductorUI::OpenWhatsNewModal() {
    const std::string release = services_.settingsProvider ? services_.settingsProvider->ReleaseVersion() : std::string();
    const auto* model = Model();
    const std::string lastViewed =
        model && model->changeLogModel ? model->changeLogModel->LastViewedChangeLog.value_or(std::string()) : std::string();
    if (release == lastViewed) return false;
    std::string header = TextOrEmpty("WhatsNew/Header");
    std::string description = TextOrEmpty("WhatsNew/Version-" + release);
    if (description.empty()) return false;
    auto panel = Open<IWhatsNewPanel>(OpenWay::OnTop);
    if (auto* whatsNew = As<IWhatsNewPanel>(panel))
        whatsNew->InitViewPanel(std::move(header), std::move(description),
                                [this, release, alive = std::weak_ptr<bool>(alive_)] {
                                    if (alive.lock()) CloseWhatsNewModal(release);
                                });
    return true;
}

// The signal goes out before the panel closes: releaseVersion refers to the string captured by the
// modal's callback, so it is read while that callback is certain to exist.
void LobbyConductorUI::CloseWhatsNewModal(const std::string& releaseVersion) {
    if (services_.metaSignals)
        services_.metaSignals->FireMetaSignal("ChangeLogViewedSignal",
                                              SharedLogic::MetaModels::CommandArguments::Args(releaseVersion));
    ClosePanel(); // the layer keeps the modal, whose button runs this, until the next frame
}

void LobbyConductorUI::OpenConsolationPrizePanel() { Open<ConsolationPrizeLobbyPanel>(OpenWay::OnTop); }
void LobbyConductorUI::OpenDiscordInvitationPanel() { Open<DiscordInvitationLobbyPanel>(OpenWay::OnTop); }

void LobbyConductorUI::OpenDailyLoginRewardsPanel() {
    // The viewing is saved on opening, whether or not the player then claims anything.
    // FirstOpenMainPanel asks CanViewRewardsToday before it comes here.
    if (services_.dailyLoginDirector) services_.dailyLoginDirector->SaveViewRewardsToday();
    Open<DailyLoginRewardsPanel>(OpenWay::OnTop);
}

void LobbyConductorUI::OpenPrivacyPolicyPanel(std::function<void()> acceptedAction) {
    Open<IPrivacyPolicyPanel>(OpenWay::OnTop, [acceptedAction = std::move(acceptedAction)](IPrivacyPolicyPanel& p) {
        p.SetAcceptedAction(acceptedAction);
    });
}

void LobbyConductorUI::OpenCollectPanel(std::optional<std::string> targetCardCode, int32_t sortingIndex,
                                        std::optional<TabStartup> tab) {
    Open<ICollectionLobbyPanel>(OpenWay::HideAll, [=](ICollectionLobbyPanel& p) {
        p.SetSortingType(sortingIndex);
        p.SetTargetCardCode(targetCardCode);
        p.SetCollectionSwitcher(tab);
    });
}

void LobbyConductorUI::OpenTrophyRoadPanel() { Open<TrophyRoadLobbyPanel>(OpenWay::HideAll); }
void LobbyConductorUI::OpenProfilePanel() {
    Open<IProfileLobbyPanel>(OpenWay::HideAll, [](IProfileLobbyPanel& p) { p.ShowLocalPlayer(); });
}
// Opens on top, where the local profile hides the other panels, so the screen the player came from
// stays beneath.
void LobbyConductorUI::OpenRemotePlayerProfilePanel(const std::string& userId) {
    Open<IProfileLobbyPanel>(OpenWay::OnTop, [userId](IProfileLobbyPanel& p) { p.ShowRemotePlayer(userId); });
}
void LobbyConductorUI::OpenOptionPanel() { Open<OptionsLobbyPanel>(OpenWay::HideAll); }
void LobbyConductorUI::OpenAvatarChangePanel() { Open<ChangeAvatarLobbyPanel>(OpenWay::OnTop); }
void LobbyConductorUI::OpenPopoutPanel() { Open<PopoutLobbyPanel>(OpenWay::OnTop); }
void LobbyConductorUI::OpenPopupPanel() { Open<PopupLobbyPanel>(OpenWay::OnTop); }
void LobbyConductorUI::OpenConfirmationPanel() { Open<ConfirmationLobbyPanel>(OpenWay::OnTop); }
void LobbyConductorUI::OpenLeaderboardPanel() { Open<LeaderboardLobbyPanel>(OpenWay::HideAll); }
void LobbyConductorUI::OpenDataWipePopupRewardPanel() { Open<DataWipePopupLobbyPanel>(OpenWay::OnTop); }
void LobbyConductorUI::OpenBattleHistoryPanel() { Open<BattleHistoryPanel>(OpenWay::HideAll); }

void LobbyConductorUI::OpenFriendsPanel(std::optional<TabStartup> tab) {
    Open<IFriendsPanel>(OpenWay::HideAll, [tab](IFriendsPanel& p) { p.SetFriendsSwitcher(tab); });
}
void LobbyConductorUI::OpenFriendsInvitesPanel(bool insteadTop, std::optional<TabStartup> tab) {
    Open<IFriendsInvitesPanel>(insteadTop ? OpenWay::InsteadTop : OpenWay::OnTop,
                               [tab](IFriendsInvitesPanel& p) { p.SetFriendsInvitesSwitcher(tab); });
}
void LobbyConductorUI::OpenFriendlyBattleRequestPopupPanel(const std::optional<FriendlyBattleInvite>& invite) {
    // An invite is dropped while a network panel is in the stack. The test for an empty one is
    // what allows the setup below to dereference it.
    if (InStack<INetworkLobbyPanel>() || !invite) return;
    Open<IFriendlyBattleRequestPopupPanel>(OpenWay::OnTop,
                                           [invite](IFriendlyBattleRequestPopupPanel& p) { p.SetupPanel(*invite); });
}
void LobbyConductorUI::OpenEmojiPanel(std::optional<TabStartup> tab) {
    Open<IEmojiPanel>(OpenWay::InsteadTop, [tab](IEmojiPanel& p) { p.SetCollectionSwitcher(tab); });
}

// The confirm action needs the panel, which is known only once Open returns, so an empty holder is
// captured first and filled afterwards. The holder is weak because the panel keeps the action: a
// strong pointer would let the panel keep itself alive. The owning reference is the one in
// keptFreePanels_.
void LobbyConductorUI::OpenConfirmationCollectionPanel(std::function<void(bool)> result, const ConfirmationConfig& config) {
    // A free panel: the answer disposes it.
    auto holder = std::make_shared<std::weak_ptr<IMediatorUI>>();
    auto panel = Open<IConfirmationCollectionPanel>(OpenWay::Free, [result, config, holder](IConfirmationCollectionPanel& p) {
        p.SetConfirmAction([result, holder](bool answer) {
            if (result) result(answer);
            if (auto self = holder->lock()) self->Dispose();
        });
        p.OverrideConfirmationPanel(config);
    });
    *holder = panel;
    // Inactive panels leave the list only here and in Dispose, so it may hold answered ones in
    // between. A null result from Open is not stored.
    std::erase_if(keptFreePanels_, [](const auto& kept) { return !kept->IsActive(); });
    if (panel) keptFreePanels_.push_back(panel);
}

void LobbyConductorUI::OpenMessageBoxPanel(const std::optional<ConfirmationConfig>& config) {
    Open<IMessageBoxPanel>(OpenWay::OnTop, [config](IMessageBoxPanel& p) {
        if (config) p.OverrideConfirmationPanel(*config);
    });
}

void LobbyConductorUI::OpenBattleVariantsPanel(std::optional<std::vector<int32_t>> battleModes) {
    // An unset list becomes an empty one, so the panel is given a vector either way.
    Open<IBattleVariantsLobbyPanel>(OpenWay::OnTop, [modes = battleModes.value_or(std::vector<int32_t>{})](
                                                        IBattleVariantsLobbyPanel& p) { p.SetHighlightBattleVariants(modes); });
}

std::shared_ptr<IMediatorUI> LobbyConductorUI::OpenShopPanel(ShopItemCategory category) {
    // A request for special offers goes to the daily offers while a free product is available.
    // With another category, or without a shop director, the requested page is kept.
    ShopItemCategory page = category;
    if (category == ShopItemCategory::SpecialOffers && services_.shopDirector &&
        services_.shopDirector->IsFreeProductAvailable())
        page = ShopItemCategory::DailyOffers;
    return Open<IShopPanel>(OpenWay::HideAll, [page](IShopPanel& p) { p.SetStartPage(page); });
}

void LobbyConductorUI::OpenBattlePassPanel() { Open<WarPassLobbyPanel>(OpenWay::HideAll); }

void LobbyConductorUI::OpenQuestPanel(std::optional<std::string> targetQuestCode) {
    Open<IQuestLobbyPanel>(OpenWay::HideAll, [targetQuestCode](IQuestLobbyPanel& p) { p.SetTargetQuestCode(targetQuestCode); });
}

void LobbyConductorUI::OpenChestPanel(const OpenChestSignal& signal) {
    Open<IOpenChestLobbyPanel>(OpenWay::OnTop,
                               [signal](IOpenChestLobbyPanel& p) { p.Show(signal.RewardGroup, signal.HideHeader); });
}

void LobbyConductorUI::ShowIssueRewardAnimation(const BaseRewardData& reward) {
    // The true stands where OpenChestPanel passes HideHeader, so an issued reward is shown without
    // the header.
    Open<IOpenChestLobbyPanel>(OpenWay::OnTop, [reward](IOpenChestLobbyPanel& p) { p.Show(reward, true); });
}

void LobbyConductorUI::OpenCardInfoPanel(const OpenCardInfoSignal& signal) {
    Open<ICardInfoLobbyPanel>(OpenWay::HideAll, [signal](ICardInfoLobbyPanel& p) { p.UpdatePanel(signal.Card ? signal.Card->Code() : std::string()); });
}

void LobbyConductorUI::OpenPurchaseConfirmDialog(const PurchasableProduct& product, std::optional<std::string> picture,
                                                 std::function<void(const PurchasableProduct&)> onConfirm) {
    Open<IShopBuyConfirmationPanel>(OpenWay::OnTop, [this, product, picture, onConfirm,
                                                     alive = std::weak_ptr<bool>(alive_)](IShopBuyConfirmationPanel& p) {
        p.InitConfirmPurchase(product, picture, [this, onConfirm, alive](std::optional<PurchasableProduct> confirmed) {
            if (!alive.lock()) return;
            // Closing lets go of the dialog that runs this callback (the layer keeps it until the next
            // frame): the callback and the choice are copied first. A closed dialog buys nothing.
            const auto callback = onConfirm;
            const std::optional<PurchasableProduct> chosen = std::move(confirmed);
            // Closing comes before the callback because ClosePanel works on the top of the stack:
            // a panel opened by the callback would otherwise be closed in place of this dialog.
            ClosePanel();
            if (callback && chosen) callback(*chosen);
        });
    });
}

namespace {
// The free dialog's answer, filled by its callback on the main thread.
struct PendingChoice {
    // Kept apart from product because refusing is an answer too: done is then true while product
    // stays empty.
    bool done = false;
    std::optional<PurchasableProduct> product;
};
struct OpenDialog {
    // Null when Open gave no panel. The coroutines then return at once, since no answer could end
    // their wait.
    std::shared_ptr<IMediatorUI> panel;
    std::shared_ptr<PendingChoice> choice;
};
// Made outside the coroutines: their frames hold only the results.
std::function<bool()> IsDone(const std::shared_ptr<PendingChoice>& choice) {
    return [choice] { return choice->done; };
}
}  // namespace

// The choice is created before the dialog so that the dialog's callback can share it. The callback
// touches only the choice and not the conductor, so it needs no alive_ check.
static OpenDialog OpenConfirmDialog(LobbyConductorUI& conductor, const PurchasableProduct& product,
                                    std::optional<std::string> picture) {
    OpenDialog opened{nullptr, std::make_shared<PendingChoice>()};
    auto choice = opened.choice;
    opened.panel = conductor.Open<IShopBuyConfirmationPanel>(OpenWay::Free, [product, picture, choice](IShopBuyConfirmationPanel& p) {
        p.InitConfirmPurchase(product, picture, [choice](std::optional<PurchasableProduct> confirmed) {
            choice->product = std::move(confirmed);
            choice->done = true;
        });
    });
    return opened;
}

// Unlike the dialog above, this one can turn a choice down: when the shop cannot sell the product,
// done stays false, a message appears and the player may choose again in the same dialog. An
// answer without a product ends the wait with nothing chosen. Without a shop no product is
// accepted. The shop is held by raw pointer and must outlive the dialog.
static OpenDialog OpenDefaultItemDialog(LobbyConductorUI& conductor, const PurchasableProduct& product, IShopAvailability* shop) {
    OpenDialog opened{nullptr, std::make_shared<PendingChoice>()};
    auto choice = opened.choice;
    auto dialog = std::make_shared<IShopBuyConfirmationPanel*>(nullptr);
    opened.panel = conductor.Open<IShopBuyConfirmationPanel>(OpenWay::Free, [product, choice, dialog, shop](IShopBuyConfirmationPanel& p) {
        *dialog = &p;
        p.InitPurchaseAsDefaultItemView(product, [choice, dialog, shop](std::optional<PurchasableProduct> chosen) {
            if (!chosen) {
                choice->done = true;
                return;
            }
            if (shop && shop->CanBuy(*chosen)) {
                choice->product = std::move(chosen);
                choice->done = true;
                return;
            }
            if (*dialog)
                (*dialog)->ShowMessage(Extensions::StringExtensions::Localize("Shop/NotEnoughMoney", "Not enough currency!"));
        });
    });
    return opened;
}

Tasks::Task<std::optional<PurchasableProduct>> LobbyConductorUI::OpenPurchaseConfirmDialog(
    const PurchasableProduct& product, std::optional<std::string> picture) {
    // The coroutine's frame owns the free dialog through opened. After the wait only opened is
    // used, so neither product nor the conductor is read again, and the dialog is disposed by hand
    // because it was not opened on the stack.
    OpenDialog opened = OpenConfirmDialog(*this, product, std::move(picture));
    if (!opened.panel) co_return std::nullopt;
    co_await loop_.WaitUntil(IsDone(opened.choice));
    opened.panel->Dispose();
    co_return opened.choice->product;
}

Tasks::Task<std::optional<PurchasableProduct>> LobbyConductorUI::OpenPurchaseConfirmAsDefaultView(
    const PurchasableProduct& product) {
    // The wait is the same as above, but a product returned from here passed CanBuy at the moment
    // it was chosen.
    OpenDialog opened = OpenDefaultItemDialog(*this, product, services_.shopDirector);
    if (!opened.panel) co_return std::nullopt;
    co_await loop_.WaitUntil(IsDone(opened.choice));
    opened.panel->Dispose();
    co_return opened.choice->product;
}

TopLobbyConductorUI::TopLobbyConductorUI(UI::DirectorUI& directorUI, Engine::Transform* sceneRoot,
                                         Signals::SignalHub& signalBus, UI::IGameStateDirector& gameStateDirector,
                                         Tasks::FrameLoop& loop, const LobbyScreens& screens)
    : ConductorUI(directorUI, sceneRoot, signalBus, gameStateDirector, loop), signalBus_(signalBus), screens_(screens) {
    if (UIRootCanvas()) UIRootCanvas()->sortingOrder = SortOrder;
}

void TopLobbyConductorUI::Initialize() {
    // The handler captures this unguarded, so the subscription is kept in a member and does not
    // outlive the conductor.
    informer_ = On<OpenInformerPanelSignal>(signalBus_, [this](const OpenInformerPanelSignal& s) { OpenInformerPanel(s); });
}

// Panels here open through the screens_ registry with this conductor as the target, where
// LobbyConductorUI calls its own Open.
void TopLobbyConductorUI::OpenTutorialPanel() { screens_.Open<TutorialLobbyPanel>(*this, OpenWay::OnTop); }

void TopLobbyConductorUI::OpenInformerPanel(const OpenInformerPanelSignal& signal) {
    screens_.Open<IInformerLobbyPanel>(*this, OpenWay::OnTop,
                                       [signal](IInformerLobbyPanel& p) { p.UpdatePanel(signal.Code, signal.Position); });
}

}  // namespace Halvrek::Client::Lobby
