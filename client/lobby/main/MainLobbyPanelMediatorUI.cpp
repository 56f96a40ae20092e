/*
 * Drives the main lobby screen: it pushes values from the lobby's services into the view and turns
 * clicks into panels, battle starts, ads and purchases. Show refreshes the whole screen through
 * UpdatePanel, while the signals and service events subscribed at start refresh single parts in
 * between. Services in s_ may be absent, and the part they feed is then skipped. Longer actions
 * are coroutines that nobody awaits; a weak pointer to alive_ tells them after a wait whether this
 * object still exists. Reward groups are collected by visual id as they are applied, and played
 * later under the same id.
 */
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"

#include <algorithm>
#include <cmath>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/variants/BattleVariantButtonViewUI.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/commands/CommandArguments.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::Client::Lobby {

using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::PurchasableProduct;

namespace {
// S cannot be deduced from a lambda, so callers name it, as in On<HighlightPlayButton>(...), and
// the lambda then converts to the std::function.
template <class S>
Signals::SignalSubscription On(Signals::SignalHub& hub, std::function<void(const S&)> handler) {
    return hub.Subscribe<S>(std::move(handler));
}
// The cast cuts towards zero, so a parsed price of 4.99 counts as 4.
int32_t ParsedPriceWhole(const PurchasableProduct& product) { return static_cast<int32_t>(product.GetParsedPrice()); }
}  // namespace

// The signal hub must not be null, as signalBus_ is bound to the object it points to. Null
// services are allowed and give a default set. The set is copied, so later changes to the caller's
// struct are not seen here.
MainLobbyPanelMediatorUI::MainLobbyPanelMediatorUI(MainLobbyPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor,
                                                   std::shared_ptr<Signals::SignalHub> signalBus,
                                                   std::shared_ptr<MainLobbyServices> services)
    : BaseMediatorUI(view), menu_(view.MenuLobbyView), conductor_(std::move(conductor)), hub_(std::move(signalBus)),
      signalBus_(*hub_), loop_(view.world().loop()), s_(services ? *services : MainLobbyServices{}) {
    // Both handlers capture this, so the subscriptions are kept in serviceSubscriptions_, which
    // Dispose clears.
    if (s_.modelEvents) {
        serviceSubscriptions_.push_back(s_.modelEvents->SubscribeRewardGroupApplied(
            [this](const std::vector<RewardGroupData>& groups, int32_t visualId) { OnApplyRewardGroup(groups, visualId); }));
        serviceSubscriptions_.push_back(s_.modelEvents->SubscribeBuyProduct(
            [this](const PurchasableProduct& product, int32_t visualId) { Start(OnAfterBuyProductEvent(product, visualId)); }));
    }
    LoadLastSpecialOffersCount();
    if (s_.softTips) {
        // The menu's tip views belong to the menu's own set.
        std::vector<Engine::GameObject*> mainTips, menuTips;
        // Splits the tips by walking from each one up through its parents: reaching the menu's
        // transform puts it in the menu's set. Without a menu every tip belongs to the main set.
        for (Engine::GameObject* tip : UI::Common::SoftTipViewUI::Below(view.transform())) {
            bool inMenu = false;
            for (const Engine::Transform* t = &tip->transform(); t && menu_ && !inMenu; t = t->parent()) inMenu = t == &menu_->transform();
            (inMenu ? menuTips : mainTips).push_back(tip);
        }
        softTips_ = s_.softTips->CreateSoftTips(mainTips);
        menuSoftTips_ = s_.softTips->CreateSoftTips(menuTips);
    }
}

// Gives the screen back to the main tips. The menu's set is stopped first, so the two sets do not
// run together.
void MainLobbyPanelMediatorUI::UpdateSoftTips() {
    if (menuSoftTips_) menuSoftTips_->Stop();
    if (softTips_) softTips_->Update({});
}

// The coroutines test expired() on weak pointers to alive_, which turns true once the last shared
// pointer to it is released.
MainLobbyPanelMediatorUI::~MainLobbyPanelMediatorUI() { *alive_ = false; }

// Lets a coroutine run without an awaiter, so its caller learns nothing of its end or result.
void MainLobbyPanelMediatorUI::Start(Tasks::Task<void> task) { std::move(task).Forget(); }

void MainLobbyPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) {
        view->OnClickMainPanelButton.AddListener([this](MainPanelAction action) { ClickMainLobbyPanelButton(action); });
        view->OnTokenPoolRecoveryTimerEnd.AddListener([this] { UpdateTokenPoolView(); });
    }
    if (auto* view = View.Get(); view && view->_battleVariantButtonViewUI)
        view->_battleVariantButtonViewUI->OnUpdateBattleMode.AddListener([this] { UpdateBattleVariantButton(); });
    subscriptions_.push_back(On<CurrentBattleVariantChangedSignal>(
        signalBus_, [this](const CurrentBattleVariantChangedSignal& s) { UpdateBattleVariantButtonFromSystem(s); }));
    subscriptions_.push_back(On<RewardForCompleteTutorialReceivedSignal>(
        signalBus_, [this](const RewardForCompleteTutorialReceivedSignal&) { PlayRewardAnimationForTutorial(); }));
    // A second handler for the same signal: the one above plays the gem animation, this one shows
    // the data-wipe popup if that reward is due.
    subscriptions_.push_back(On<RewardForCompleteTutorialReceivedSignal>(
        signalBus_, [this](const RewardForCompleteTutorialReceivedSignal&) { Start(ShowWipeDataPopup()); }));
    subscriptions_.push_back(On<PlayButtonAnimationSignal>(signalBus_, [this](const PlayButtonAnimationSignal& s) {
        if (auto* view = View.Get()) view->PlayButtonAnimation(s.status);
    }));
    subscriptions_.push_back(On<RewardForDataWipeReceivedSignal>(
        signalBus_, [this](const RewardForDataWipeReceivedSignal& s) { PlayRewardAnimationForDataWipe(s); }));
    subscriptions_.push_back(On<HighlightPlayButton>(signalBus_, [this](const HighlightPlayButton& s) {
        if (auto* view = View.Get()) view->HighlightPlayButton(s.status);
    }));
    subscriptions_.push_back(
        On<SharedLogic::Messages::RevokeBattleInviteSignal>(signalBus_, [this](const SharedLogic::Messages::RevokeBattleInviteSignal&) { Start(UpdateFriends()); }));
    if (menu_) {
        menu_->SetupMenu(s_.applicationVersion);
        menu_->OnClickOpenPanel.AddListener([this](MenuAction action) { OnClickOpenMenu(action); });
    }
    // Friend changes reach UpdateFriends by two routes, this service event and the revoked-invite
    // signal above.
    if (s_.friends) serviceSubscriptions_.push_back(s_.friends->SubscribeChanges([this] { Start(UpdateFriends()); }));
    if (s_.modelEvents)
        serviceSubscriptions_.push_back(s_.modelEvents->SubscribeAutoBattleTokensUpdated([this] { UpdateAutoBattleView(); }));
}

void MainLobbyPanelMediatorUI::Show() {
    // Done before UpdatePanel, because the variant button and the auto-battle view read the battle
    // mode that this call resets.
    if (s_.battle) s_.battle->ResetBattleModeToBattleVariant();
    UpdatePanel();
    if (s_.rewards) s_.rewards->CheckLeavedBattle();
    Start(PlayRewardAnimation());
    if (menu_) menu_->SetActiveCompensationChangingGraphicsMessage(s_.needShowCompensationChangingGraphics);
    signalBus_.Fire(OnLobbyMainPanelLoadedSignal{});
    // Drops groups left from an earlier visit, so a chest click or purchase plays only what was
    // applied after this Show.
    rewardGroupsForView.clear();
    UpdateSoftTips();
}

// Also takes down what could be left open over the screen: the highlight, the click-driven tips
// and the menu. CloseMenu stops the menu's tips, so only the main set is left to stop here.
void MainLobbyPanelMediatorUI::Hide() {
    if (auto* view = View.Get()) view->HighlightPlayButton(false);
    CloseDynamicSoftTips();
    CloseMenu();
    if (softTips_) softTips_->Stop();
}

void MainLobbyPanelMediatorUI::Dispose() {
    for (auto* tips : {softTips_.get(), menuSoftTips_.get()})
        if (tips) tips->Dispose();
    // Both lists hold handlers that capture this, so they are released before the rest is taken
    // down.
    subscriptions_.clear();
    serviceSubscriptions_.clear();
    // UpdateFriends hands the avatar timer to the friends service, so it has to be taken back
    // there before the screen goes.
    if (auto* view = View.Get(); s_.friends && view && view->_friendsDisplayUi)
        if (IProfileAvatarTimer* timer = view->_friendsDisplayUi->AvatarTimer()) s_.friends->DetachAvatarTimerFromGlobalObservers(*timer);
    // UpdateFriends tests this token after its waits and then leaves the view alone.
    cancellationToken.Cancel();
    BaseMediatorUI::Dispose();
}

// Closes only the tips opened by clicks; the sets in softTips_ and menuSoftTips_ have their own
// Stop.
void MainLobbyPanelMediatorUI::CloseDynamicSoftTips() {
    auto* view = View.Get();
    if (!view) return;
    view->SetActiveAutoBattleAdsSoftTip(false);
    view->SetActiveAutoBattleDescriptionSoftTip(false);
    view->SetActiveVictoryChestSoftTip(false);
}

// Refreshes every part of the screen from the services. Each block depends only on its own
// service, so a missing one leaves the others working.
void MainLobbyPanelMediatorUI::UpdatePanel() {
    auto* view = View.Get();
    if (!view) return;
    if (s_.player) {
        const int32_t points = s_.player->ExperiencePoints();
        view->UpdatePlayerInfo(s_.player->GetAvatarIcon(s_.player->IdAvatar()), s_.player->Name(),
                               std::to_string(s_.player->GetLevel(points)), s_.player->GetTotalExpBetweenLevels(points),
                               s_.player->GetCurrentExpRelativeLevel(points));
    }
    if (s_.trophyRoad) {
        const RewardProgress progress = GetRewardProgressInfo();
        view->UpdateTrophy(s_.trophyRoad->Trophies());
        // The arena level counts from zero and is shown from one: level 0 appears as arena 1. The
        // trophy display below uses the same number.
        view->UpdateArena(s_.trophyRoad->CurrentArenaPicture(), s_.trophyRoad->GetCurrentArenaLevel() + 1);
        if (view->_trophyDisplayUi)
            view->_trophyDisplayUi->SetProgress(progress.fraction, s_.trophyRoad->GetCurrentArenaLevel() + 1, progress.reward,
                                                progress.claimable,
                                                s_.trophyRoad->GetAvailableRewardForArenaUnlockCount() +
                                                    s_.trophyRoad->GetAvailableRewardCount());
    }
    UpdateWarPassView();
    UpdateCurrencyDisplay();
    if (s_.battle) view->SetCollectionButtonNotification(s_.battle->GetAmountNotViewedCards(), s_.battle->GetAmountUpgradableCards());
    UpdateCurrentBattleVariant();
    UpdateTokenPoolView();
    UpdateShopSystem();
    UpdateBattleChests();
    UpdateAutoBattleView();
    Start(UpdateFriends());
    view->SetupTutorialProgress(false);
    // Comes last, so the tutorial check runs after the direct updates above.
    if (s_.lobbyEntry) s_.lobbyEntry->CheckStartTutorialIfNeeded(LobbyTutorialStartType::MainPanelUpdate);
}

// The caller must have checked s_.trophyRoad, which is dereferenced here. The reward shown is the
// first unreceived one if there is any; otherwise it is an endless reward, the next arena or the
// next locked reward. The fraction is worked out separately from that choice.
MainLobbyPanelMediatorUI::RewardProgress MainLobbyPanelMediatorUI::GetRewardProgressInfo() const {
    RewardProgress progress;
    ITrophyRoad& road = *s_.trophyRoad;
    const TrophyRoadRewardView available = road.GetFirstArenaWithUnreceivedReward();
    progress.claimable = available.claimable;
    if (available.found) {
        progress.reward = available.reward;
    } else {
        const TrophyRoadRewardView locked = road.GetNextUnavailableReward();
        const bool allObtained = road.MaximumArenaAllObtained();
        // Taken when nothing is locked and either the arena still has unobtained rewards or the
        // endless stage is reached. Only the endless case yields a reward; the other leaves the
        // text empty. With everything obtained and no endless stage yet, the next branch names the
        // next arena. A locked reward is used only while not everything is obtained.
        if (!locked.found && (!allObtained || road.IsEndlessAchieved())) {
            if (road.IsEndlessAchieved()) {
                // The endless rewards are set up before they are asked for, since the two calls
                // below read them.
                road.SetupEndlessRewards();
                if (road.HasEndlessRewards()) progress.reward = road.EndlessRewardAtIndex();
            }
        } else if (allObtained) {
            // The unlock of the next arena: an Arena reward named by its sprite code, valued by its level.
            progress.reward = "Arena:" + road.NextArenaSpriteCode() + ":" + std::to_string(road.NextArenaLevel());
        } else {
            progress.reward = locked.reward;
        }
    }
    // On the last level the bar is simply full, so no next threshold is needed.
    if (road.IsLastLevelAchieved()) {
        progress.fraction = 1;
    } else {
        const float low = static_cast<float>(road.CurrentArenaMinTrophies());
        const float high = static_cast<float>(road.NextArenaMinTrophies());
        // The share of the way from this arena's threshold to the next: 250 trophies between 200
        // and 400 give 0.25. Equal or reversed thresholds give 0, which avoids dividing by zero.
        progress.fraction = high > low ? (static_cast<float>(road.Trophies()) - low) / (high - low) : 0.0f;
    }
    return progress;
}

void MainLobbyPanelMediatorUI::UpdateWarPassView() {
    auto* view = View.Get();
    if (!view || !s_.warPass) return;
    IWarPassProgress& w = *s_.warPass;
    view->UpdateWarPass(w.Tokens(), w.LastLevelMinTokens(), w.CurrentLevel(), w.NextLevel(), w.GetRepeatableRewardTokens(),
                        w.GetRepeatableRewardMinTokens(), w.GetAvailableRewardCount(), w.GetNewQuestsCount(),
                        w.GetCompletedQuestCount(), w.PremiumPassIsActive());
}

void MainLobbyPanelMediatorUI::UpdateCurrencyDisplay() {
    // The flag is set when the tutorial gem animation is fired and skips exactly one refresh. The
    // next call writes the balances again.
    if (isTutorialRewardAnimated) {
        isTutorialRewardAnimated = false;
        return;
    }
    auto* view = View.Get();
    if (view && view->_currencyDisplayUi && s_.player) view->_currencyDisplayUi->UpdateView(s_.player->Gold(), s_.player->Gems());
}

void MainLobbyPanelMediatorUI::UpdateCurrentBattleVariant() {
    auto* view = View.Get();
    if (!view || !s_.battle) return;
    UpdateBattleVariantButton();
    // UpdateBattleVariantButton can return early, without a button or a current variant. Storing
    // the mode here as well means that a later refresh sees no change to animate.
    s_.battle->SetPreviousBattleVariant(s_.battle->CurrentBattleMode());
    view->OnBattleVariantChanged();
    if (view->_battleVariantsNotification) s_.battle->UpdateVariantNotification(*view->_battleVariantsNotification);
}

// Compares the current variant with the previous one and either shows it at once or animates the
// change. Both paths store the current mode as the previous one, so repeating the call does not
// replay the animation.
void MainLobbyPanelMediatorUI::UpdateBattleVariantButton() {
    auto* view = View.Get();
    BattleVariantButtonViewUI* button = view ? view->_battleVariantButtonViewUI : nullptr;
    if (!button || !s_.battle) return;
    const std::optional<BattleVariantView> current = s_.battle->CurrentVariant();
    if (!current) return;
    auto icon = [this](const BattleVariantView& variant) { return s_.battle->GetBattleVariantSprite(BattleModeName(variant.battleMode)); };
    // A previous mode the player has not seen on this button (before its first show the collector holds
    // the default mode; none, or a disabled variant) is no change to animate.
    const std::optional<BattleVariantView> previous = s_.battle->GetVariant(s_.battle->PreviousBattleVariant());
    // The old value is read before the flag is set, so the very first call counts as not seen.
    const bool seen = variantButtonShown_;
    variantButtonShown_ = true;
    if (!seen || !previous || previous->isDisabled || previous->battleMode == current->battleMode) {
        button->SetupCuerrentButtonView(*current, icon(*current));
        s_.battle->SetPreviousBattleVariant(current->battleMode);
        return;
    }
    // The button starts out with the old variant and gets the new one as its next view; both must
    // be in place before the animation plays.
    button->SetupCuerrentButtonView(*previous, icon(*previous));
    button->SetupNextButtonView(*current, icon(*current));
    s_.battle->SetPreviousBattleVariant(current->battleMode);
    button->PlayGameModeChangeAnimation();
}

// Reacts only to changes flagged as made in the background. Others are picked up when the panel is
// next refreshed.
void MainLobbyPanelMediatorUI::UpdateBattleVariantButtonFromSystem(const CurrentBattleVariantChangedSignal& signal) {
    if (!signal.InBackgroundChanged) return;
    UpdateBattleVariantButton();
    auto* view = View.Get();
    if (view && s_.battle && view->_battleVariantsNotification) s_.battle->UpdateVariantNotification(*view->_battleVariantsNotification);
}

// Also runs when the recovery timer ends and after an ad for the pool, so it reads all its values
// afresh. Without a player service the doublers count as absent.
void MainLobbyPanelMediatorUI::UpdateTokenPoolView() {
    auto* view = View.Get();
    if (!view || !s_.warPass) return;
    const Wire::TimeSpan recovery = s_.warPass->TokenRecoveryTime();
    view->UpdateTokenPoolRecoveryDisplay(recovery, s_.warPass->TokenPool(), s_.warPass->MaxTokenPool(),
                                         s_.player && s_.player->HaveTokenDoublers());
}

// Sets the shop badge and picks the offers to pop up. The stored list of shown offers is loaded
// and the shop prepared first, because the queries and the comparison below rest on them.
void MainLobbyPanelMediatorUI::UpdateShopSystem() {
    auto* view = View.Get();
    if (!view || !s_.shop) return;
    view->DisableShopNotificationStatus();
    LoadShowedSpecialOffers();
    s_.shop->PrepareShop();
    const bool supply = s_.shop->IsCanObtainDailyReward();
    const bool free = s_.shop->IsFreeProductAvailable();
    const std::vector<PurchasableProduct> offers = s_.shop->GetSpecialOfferProducts();
    // An offer is fresh when it is active and its product id is not among those already shown. A
    // missing id is compared as an empty string.
    std::vector<PurchasableProduct> fresh;
    for (const PurchasableProduct& offer : offers)
        if (offer.isActive && std::find(showedSpecialOffers.begin(), showedSpecialOffers.end(),
                                        offer.productId.value_or(std::string())) == showedSpecialOffers.end())
            fresh.push_back(offer);
    Logger::Log("New special offers: " + std::to_string(fresh.size()));
    const int32_t count = static_cast<int32_t>(offers.size());
    // The badge gives the total number of offers, not the increase, and only if it exceeds the
    // count stored at the last shop click: 2 stored and 3 now show 3, while 2 and 2 show 0.
    view->SetShopNotificationStatus(supply ? 1 : 0, free ? 1 : 0, count > lastShopSpecialOfferCount ? count : 0);
    // While the trigger does not exist, the fresh offers are not marked as shown, so a later
    // refresh finds them again.
    if (!fresh.empty() && s_.shop->IsMetaGameTriggerExist("Arena0_Unlock")) Start(ShowNewSpecialOffersPopups(std::move(fresh)));
}

// The battle reward chest has priority; the ad chest is updated only when the first call reports
// false.
void MainLobbyPanelMediatorUI::UpdateBattleChests() {
    if (!UpdateBattleRewardChest()) UpdateAdsVictoryChest();
}

// Returns what the view reports for a waiting chest, and false without one. A code that matches no
// known chest still reaches the view, with a null chest.
bool MainLobbyPanelMediatorUI::UpdateBattleRewardChest() {
    auto* view = View.Get();
    if (!view) return false;
    const std::string code = s_.rewards ? s_.rewards->RewardChest() : std::string();
    if (!code.empty() && s_.chestTemplate) {
        const LobbyChestView* chest = nullptr;
        for (const LobbyChestView& candidate : s_.chests)
            if (candidate.code == code) {
                chest = &candidate;
                break;
            }
        return view->UpdateBattleRewardChest(true, chest, s_.lobbyPool, s_.chestTemplate);
    }
    // No chest is waiting or there is no template, so the view is told to clear its chest before
    // the ad chest gets its turn.
    view->UpdateBattleRewardChest(false, nullptr, nullptr, nullptr);
    return false;
}

// Closes the click-driven tips first, so a tip about the chest does not stay open over its new
// state.
void MainLobbyPanelMediatorUI::UpdateAdsVictoryChest() {
    CloseDynamicSoftTips();
    auto* view = View.Get();
    if (!view) return;
    if (!s_.chestTemplate || !s_.lobbyPool || !s_.ads) {
        Logger::Log("Can't find specific chest");
        return;
    }
    view->UpdateAdsVictoryChest(*s_.ads, *s_.lobbyPool, s_.chests, *s_.chestTemplate);
}

// The token numbers are written only when the active variant allows auto battle; otherwise the
// control is just switched off.
void MainLobbyPanelMediatorUI::UpdateAutoBattleView() {
    auto* view = View.Get();
    if (!view || !s_.battle) return;
    const bool available = s_.battle->AutoBattleAvailableForActiveBattleVariant();
    view->SetActiveAtoBattle(available);
    if (available) view->UpdateAutoBattleView(s_.battle->AutoBattleTokens(), s_.battle->CountInDaily(), s_.battle->CountInWarPass());
}

// Shows one of two states on the friends button: an active battle invite with its sender's avatar,
// or the number of friends online with the invite counter. The service, the alive mark and the
// token are copied first, as members may not be touched after a wait until they have been tested.
Tasks::Task<void> MainLobbyPanelMediatorUI::UpdateFriends() {
    if (!s_.friends) co_return;
    auto friends = s_.friends;
    const std::weak_ptr<bool> alive = alive_;
    const Tasks::CancellationToken token = cancellationToken.Token();
    auto* view = View.Get();
    if (!view || !view->_friendsDisplayUi) co_return;
    if (IProfileAvatarTimer* timer = view->_friendsDisplayUi->AvatarTimer()) friends->MoveAvatarTimerToLastActiveInvite(*timer);
    view->_friendsDisplayUi->RebuildRoot();
    // A battle invite wins over the normal state and needs no request, so the coroutine ends
    // before asking for counts. Missing or unreadable avatar text falls back to 0.
    if (friends->HasActiveBattleInvites()) {
        int32_t avatar = 0;
        if (auto invite = friends->LastInvites()) {
            const std::string text = invite->avatarId.value_or(std::string());
            try {
                avatar = text.empty() ? 0 : std::stoi(text);
            } catch (const std::exception&) {
                avatar = 0;
            }
        }
        view->_friendsDisplayUi->SetupFriendInviteReceivedState(avatar, s_.player ? s_.player->GetAvatarIcon(avatar) : std::string());
        co_return;
    }
    const int32_t online = co_await friends->CountFriendsOnline();
    // Two separate reasons to stop: the object is gone, or it was disposed and still exists. The
    // alive test has to come before View is read.
    if (alive.expired() || token.IsCancellationRequested()) co_return;
    // The view is fetched again, because the pointer read before the wait may no longer be valid.
    if (auto* v = View.Get(); v && v->_friendsDisplayUi) v->_friendsDisplayUi->SetupFriendNormalState(online);
    // Asked only after the online count is on screen, so that number does not wait for the second
    // request.
    const int32_t invites = co_await friends->CountFriendInvites();
    if (alive.expired() || token.IsCancellationRequested()) co_return;
    if (auto* v = View.Get(); v && v->_friendsDisplayUi) v->_friendsDisplayUi->UpdateInvitesCounter(invites);
}

// Opens the menu and hands the tips over from the main set to the menu's. HideMenu is the reverse.
void MainLobbyPanelMediatorUI::ShowMenu() {
    if (menu_) {
        menu_->PlayMenuAnimation();
        menu_->BlockRaycast(true);
        menu_->UpdateButtonView();
    }
    isActiveMenu = true;
    signalBus_.Fire(OnClickPathToOptionsSignal{});
    if (softTips_) softTips_->Stop();
    if (menuSoftTips_) menuSoftTips_->Update({});
}

// The animated way to close, for staying on this screen: the main tips start again. CloseMenu is
// the other one.
void MainLobbyPanelMediatorUI::HideMenu() {
    if (menu_) menu_->PlayReverseMenuAnimation();
    isActiveMenu = false;
    UpdateSoftTips();
}

// Resets the menu without the reverse animation and does not restart the main tips, which suits
// leaving the screen.
void MainLobbyPanelMediatorUI::CloseMenu() {
    if (menu_) menu_->ResetMenuAnimation();
    isActiveMenu = false;
    if (menuSoftTips_) menuSoftTips_->Stop();
}

// Has a side effect: when the deck cannot start a battle it opens the popout panel, so a caller
// only has to return. A missing battle service counts as a deck that cannot start.
bool MainLobbyPanelMediatorUI::DeckCanStart() {
    if (s_.battle && s_.battle->DeckForPressPlayCanStartBattle()) return true;
    conductor_->OpenPopoutPanel();
    return false;
}

// Half the screen size with z at 0: a 1920 by 1080 screen gives (960, 540, 0). Without a view the
// default vector is returned.
Vector3 MainLobbyPanelMediatorUI::ScreenCentre() const {
    const auto* view = View.Get();
    if (!view) return {};
    const auto& screen = view->world().screen;
    return {static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2, 0};
}

// The starting point for flying rewards, taken from the war-token display. The default vector
// stands in when the view or the display is missing.
Vector3 MainLobbyPanelMediatorUI::RewardStart() const {
    const auto* view = View.Get();
    return view && view->_warTokensRewardDisplayUI ? view->_warTokensRewardDisplayUI->StartRootPosition() : Vector3{};
}

void MainLobbyPanelMediatorUI::ClickMainLobbyPanelButton(MainPanelAction action) {
    auto* view = View.Get();
    // The copy keeps the conductor alive until the switch ends, whatever opening a panel does to
    // this object.
    auto conductor = conductor_;
    switch (action) {
    case MainPanelAction::OnClickGold: conductor->OpenShopPanel(ShopItemCategory::Gold); break;
    case MainPanelAction::OnClickGem: conductor->OpenShopPanel(ShopItemCategory::Gems); break;
    case MainPanelAction::OnClickTrophy: conductor->OpenTrophyRoadPanel(); break;
    case MainPanelAction::OnClickProfile:
        signalBus_.Fire(OnClickProfileSignal{});
        conductor->OpenProfilePanel();
        break;
    case MainPanelAction::OnClickCollection:
        signalBus_.Fire(OnClickOpenCollectionSignal{});
        conductor->OpenCollectPanel(std::nullopt, -1, std::nullopt);
        break;
    case MainPanelAction::OnClickShop:
        // Stores the current offer count before the shop opens, so the badge appears again only
        // when the number grows beyond it.
        SetLastSpecialOfferCount();
        conductor->OpenShopPanel(ShopItemCategory::SpecialOffers);
        break;
    case MainPanelAction::OnClickBattlePass: OnClickBattlePassButton(); break;
    case MainPanelAction::OnClickPlay: OnClickBattle(); break;
    case MainPanelAction::OnClickBattleVariants: OnClickBattleVariants(); break;
    case MainPanelAction::OnClickOpenTokenDoublersModalPanel:
        if (view && s_.player) view->OpenTokenDoublersModalPanel(s_.player->TokenDoublers());
        break;
    case MainPanelAction::OnClickCloseTokenDoublersModalPanel:
        if (view) view->SetTokenDoublersModalPanelState(false);
        break;
    case MainPanelAction::OnClickBuyTokenDoublers:
        conductor->OpenShopPanel(ShopItemCategory::Resources);
        // The view is fetched again, since opening the shop may have changed it after the pointer
        // above was read.
        if (auto* v = View.Get()) v->SetTokenDoublersModalPanelState(false);
        break;
    case MainPanelAction::OnClickPlayerLevel: conductor->OpenPopupPanel(); break;
    case MainPanelAction::OnClickTraining: OnClickTraining(); break;
    case MainPanelAction::OnClickLeaderboard: conductor->OpenLeaderboardPanel(); break;
    case MainPanelAction::OnClickFriends: OnClickFriends(); break;
    case MainPanelAction::OnclickBattleLog: conductor->OpenBattleHistoryPanel(); break;
    case MainPanelAction::OnClickAdsTokenPool: OnClickAdsTokenPool(); break;
    case MainPanelAction::OnClickAdsVictoryChest: Start(OnClickAdsVictoryChest()); break;
    case MainPanelAction::OnClickAutoBattle: OnClickAutoBattle(); break;
    case MainPanelAction::OnClickAutoBattleViewAd: Start(OnClickAutoBattleViewAd()); break;
    case MainPanelAction::OnClickSkipSoftTip: CloseDynamicSoftTips(); break;
    case MainPanelAction::OnClickAdsVictoryChestSoftTip:
        if (view) view->SetActiveVictoryChestSoftTip(true);
        break;
    case MainPanelAction::OnClickDailyLoginRewards:
        signalBus_.Fire(OnClickDailyRewardSignal{});
        conductor->OpenDailyLoginRewardsPanel();
        break;
    case MainPanelAction::OnClickBattleRewardChest: Start(OnClickBattleRewardChest()); break;
    // These two actions are accepted but do nothing here.
    case MainPanelAction::OnClickChest:
    case MainPanelAction::OnClickCheats: break;
    }
}

void MainLobbyPanelMediatorUI::OnClickOpenMenu(MenuAction action) {
    auto conductor = conductor_;
    switch (action) {
    case MenuAction::OpenMain: HideMenu(); break;
    // Goes through the main button handler, so the menu entry fires the same signal as the button
    // does.
    case MenuAction::OpenCollection: ClickMainLobbyPanelButton(MainPanelAction::OnClickCollection); break;
    case MenuAction::OpenTrophyRoad: conductor->OpenTrophyRoadPanel(); break;
    case MenuAction::OpenProfile: ClickMainLobbyPanelButton(MainPanelAction::OnClickProfile); break;
    case MenuAction::StartTutorial: OnClickTutorial(); break;
    case MenuAction::StartTraining: OnClickTraining(); break;
    case MenuAction::LeaveFeedback:
        // The menu is closed even when there is no address to open.
        CloseMenu();
        if (s_.links && !s_.storePageAddress.empty()) s_.links->OpenURL(s_.storePageAddress);
        break;
    case MenuAction::Option:
        signalBus_.Fire(OnClickPathToOptionsSignal{});
        conductor->OpenOptionPanel();
        break;
    // Both actions toggle: isActiveMenu decides, not the name of the action, so ShowMenu on an
    // open menu hides it.
    case MenuAction::ShowMenu:
    case MenuAction::HideMenu:
        if (isActiveMenu)
            HideMenu();
        else
            ShowMenu();
        break;
    case MenuAction::OpenBattleHistory:
        HideMenu();
        conductor->OpenBattleHistoryPanel();
        break;
    case MenuAction::OpenDiscord: OnClickOpenDiscord(); break;
    case MenuAction::Friends:
        CloseMenu();
        conductor->OpenFriendsPanel(std::nullopt);
        break;
    }
}

void MainLobbyPanelMediatorUI::OnClickBattle() {
    if (!DeckCanStart()) return;
    // Fired only after the deck check, so a refused click does not count as a play.
    signalBus_.Fire(OnClickPlaySignal{});
    auto conductor = conductor_;
    // Copied before the network panel opens, so the search below does not depend on this object's
    // members after that call.
    auto entry = s_.gameEntry;
    conductor->OpenNetworkPanel();
    if (entry) entry->FindPVP().Forget();
}

void MainLobbyPanelMediatorUI::OnClickTraining() {
    // The menu is put away before the deck check, so a popout opened by that check does not lie
    // over an open menu.
    if (isActiveMenu) HideMenu();
    if (!DeckCanStart()) return;
    auto entry = s_.gameEntry;
    conductor_->OpenNetworkPanel();
    if (entry) entry->StartTraining();
}

// Unlike battle and training, the tutorial starts without a deck check.
void MainLobbyPanelMediatorUI::OnClickTutorial() {
    HideMenu();
    auto entry = s_.gameEntry;
    if (entry) entry->StartTutorial();
    conductor_->OpenNetworkPanel();
}

void MainLobbyPanelMediatorUI::OnClickBattlePassButton() {
    signalBus_.Fire(OnClickOpenBattlePassSignal{});
    if (!s_.warPass) return;
    IWarPassProgress& w = *s_.warPass;
    // Something new about quests leads to the quest panel, otherwise to the battle pass. The
    // unlocked mark is reset once used, so by itself it redirects a single click, while new or
    // completed quests do so for as long as they are counted.
    if (w.GetNewQuestsCount() > 0 || w.GetCompletedQuestCount() > 0 || w.QuestsUnlocked()) {
        conductor_->OpenQuestPanel(w.TryGetFirstCompletedQuest());
        w.ResetQuestsUnlocked();
    } else {
        conductor_->OpenBattlePassPanel();
    }
}

void MainLobbyPanelMediatorUI::OnClickBattleVariants() {
    std::vector<int32_t> modes = s_.battle ? s_.battle->TakeBattleModesToHighlight() : std::vector<int32_t>{};
    conductor_->OpenBattleVariantsPanel(std::move(modes));
}

// Picks the panel by urgency: an active battle invite first, then the invites panel if the button
// shows at least one invite, else the plain friends list. The number comes from the display, so
// the click matches what the player sees.
void MainLobbyPanelMediatorUI::OnClickFriends() {
    signalBus_.Fire(OnClickOpenFriendsSignal{});
    auto* view = View.Get();
    if (s_.friends && s_.friends->HasActiveBattleInvites()) {
        conductor_->OpenFriendlyBattleRequestPopupPanel(s_.friends->LastInvites());
    } else if (!view || !view->_friendsDisplayUi || view->_friendsDisplayUi->CurrentDisplayedInvites() < 1) {
        conductor_->OpenFriendsPanel(std::nullopt);
    } else {
        conductor_->OpenFriendsInvitesPanel(false, std::nullopt);
    }
}

// Until the invitation prize has been received, the click leads to the panel that offers it. After
// that it opens the link directly, if there is one.
void MainLobbyPanelMediatorUI::OnClickOpenDiscord() {
    CloseMenu();
    if (s_.rewards && !s_.rewards->DiscordInvitationPrizeReceived()) {
        conductor_->OpenDiscordInvitationPanel();
    } else if (s_.links && s_.rewards) {
        const std::string link = s_.rewards->DiscordLink();
        if (!link.empty()) s_.links->OpenURL(link);
    }
}

void MainLobbyPanelMediatorUI::OnClickAdsTokenPool() {
    auto* view = View.Get();
    if (!s_.ads || !s_.ads->ReadyToWatchRewarded()) {
        if (view) view->ShowMessageRewardNotLoaded();
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    // The pool is refreshed twice, at once below and again when the reward is claimed. The
    // callback goes through WhileAlive because the ad can outlast this screen.
    s_.ads->ClaimAdsReward(AdsRewardType::TokenPool, WhileAlive(&MainLobbyPanelMediatorUI::UpdateTokenPoolView)).Forget();
    UpdateTokenPoolView();
}

// An ad is shown only while one of the two timers still has time left; otherwise the constant
// reward is claimed directly. A rewarded ad must be ready in both cases.
Tasks::Task<void> MainLobbyPanelMediatorUI::OnClickAdsVictoryChest() {
    const std::weak_ptr<bool> alive = alive_;
    auto ads = s_.ads;
    CloseDynamicSoftTips();
    if (!ads || !ads->ReadyToWatchRewarded()) {
        if (auto* view = View.Get()) view->ShowMessageRewardNotLoaded();
        co_return;
    }
    constexpr int64_t second = Wire::TimeSpan::TicksPerSecond;
    // Compared in ticks against one full second, so a remainder of 0.9 seconds already counts as
    // run out.
    if (ads->GetRemainingTimeToAccessAds(AdsRewardType::VictoryChest).Ticks() >= second ||
        ads->GetRemainingTimeToSelfDestroy(AdsRewardType::VictoryChest).Ticks() >= second)
        co_await ads->ClaimAdsReward(AdsRewardType::VictoryChest, {});
    else
        ads->ClaimConstReward();
    if (alive.expired()) co_return;
    // Runs after the claim, so the chest area shows the new state before the rewards are played.
    UpdateBattleChests();
    co_await PlayRewardsAnimation(-1);
}

void MainLobbyPanelMediatorUI::OnClickAutoBattle() {
    UpdateAutoBattleView();
    auto* view = View.Get();
    if (!view || !s_.battle) return;
    const int32_t tokens = s_.battle->AutoBattleTokens();
    // The two tips exclude each other: with 0 tokens the ad tip opens, with 1 or more the
    // description does.
    view->SetActiveAutoBattleAdsSoftTip(tokens < 1);
    view->SetActiveAutoBattleDescriptionSoftTip(tokens > 0);
}

Tasks::Task<void> MainLobbyPanelMediatorUI::OnClickAutoBattleViewAd() {
    const std::weak_ptr<bool> alive = alive_;
    auto ads = s_.ads;
    CloseDynamicSoftTips();
    if (ads && ads->ReadyToWatchRewarded()) {
        // The callback refreshes the token numbers once the reward is claimed, and only if this
        // object still exists.
        co_await ads->ClaimAdsReward(AdsRewardType::AutoBattle, WhileAlive(&MainLobbyPanelMediatorUI::UpdateAutoBattleView));
    } else if (auto* view = View.Get()) {
        view->ShowMessageRewardNotLoaded();
    }
}

Tasks::Task<void> MainLobbyPanelMediatorUI::OnClickBattleRewardChest() {
    // Sent before the refresh, so UpdateBattleChests reads the chest state after the signal has
    // been fired.
    if (s_.metaSignals) s_.metaSignals->FireMetaSignal("OpenBattleRewardChestMetaSignal", {});
    UpdateBattleChests();
    co_await PlayRewardsAnimation(-1);
}

// Plays the rewards of all unseen battles as one sum: trophies first, then gold, then war tokens.
// Gains of 30 and -10 trophies give one animation for 20, and a sum of 0 plays none.
Tasks::Task<void> MainLobbyPanelMediatorUI::PlayRewardAnimation() {
    const std::weak_ptr<bool> alive = alive_;
    BattleRewardSum sum;
    if (s_.rewards) {
        for (const BattleRewardSum& reward : s_.rewards->GetBattleRewardsToView()) {
            sum.GoldReward += reward.GoldReward;
            sum.TokenReward += reward.TokenReward;
            sum.RaitingReward += reward.RaitingReward;
        }
        // Cleared right after summing, so the next Show does not play the same rewards again.
        s_.rewards->ClearBattleRewardsToView();
    }
    auto* view = View.Get();
    const int32_t trophies = s_.trophyRoad ? s_.trophyRoad->Trophies() : 0;
    const Vector3 start = RewardStart();
    if (view && view->_trophyDisplayUi && sum.RaitingReward > 0) {
        float firstArrival = 0;
        view->_trophyDisplayUi->PlayTrophyRewardAnimation(sum.RaitingReward, trophies, start, StepDelay, firstArrival);
        // This extra pause exists only for a trophy gain: gold then starts after 500 milliseconds
        // and tokens after 1000, instead of 0 and 500.
        co_await loop_.Delay(std::chrono::milliseconds(500));
        if (alive.expired()) co_return;
    } else if (view && view->_trophyDisplayUi && sum.RaitingReward < 0) {
        // The sum is negative here and is negated, so the display gets the lost trophies as a
        // positive amount.
        view->_trophyDisplayUi->PlaySpendTrophyPointsAnimation(-sum.RaitingReward, trophies);
    }
    if (sum.GoldReward > 0) signalBus_.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gold, start, sum.GoldReward, StepDelay});
    co_await loop_.Delay(std::chrono::milliseconds(500));
    if (alive.expired()) co_return;
    // Fetched anew after the waits; the earlier pointer may be stale.
    view = View.Get();
    if (view && sum.TokenReward > 0 && view->_warTokensRewardDisplayUI) {
        float firstDestroyDelay = 0;
        view->_warTokensRewardDisplayUI->PlayRewardAnimation(sum.TokenReward, start, {}, firstDestroyDelay, StepDelay);
        // Has to follow the icon animation, which fills firstDestroyDelay: the bar then starts
        // moving when the first icon arrives.
        if (view->_warPassDisplay) view->_warPassDisplay->PlayTokenRewardAnimation(sum.TokenReward, firstDestroyDelay);
    }
}

// Collects groups while the panel is active. Several calls with one visual id are joined, so they
// play as a single animation.
void MainLobbyPanelMediatorUI::OnApplyRewardGroup(const std::vector<RewardGroupData>& groups, int32_t visualId) {
    if (!IsActive()) return;
    auto& stored = rewardGroupsForView[visualId];
    stored.insert(stored.end(), groups.begin(), groups.end());
}

Tasks::Task<void> MainLobbyPanelMediatorUI::PlayRewardsAnimation(int32_t visualId) {
    const auto it = rewardGroupsForView.find(visualId);
    if (it == rewardGroupsForView.end() || it->second.empty() || !s_.rewardAnimations) co_return;
    // A copy, because the stored groups can be extended or cleared by Show while the animation is
    // awaited.
    std::vector<RewardGroupData> groups = it->second;
    auto animations = s_.rewardAnimations;
    co_await animations->PlayRewardsAnimation(ScreenCentre(), std::move(groups));
}

// Keeps a fixed order after a purchase: rewards are played, the spend animation is fired, the shop
// is prepared again, and only then is a waiting OnClickItemPurchase released.
Tasks::Task<void> MainLobbyPanelMediatorUI::OnAfterBuyProductEvent(PurchasableProduct product, int32_t visualId) {
    if (!IsActive()) co_return;
    const std::weak_ptr<bool> alive = alive_;
    co_await PlayRewardsAnimation(visualId);
    if (alive.expired()) co_return;
    signalBus_.Fire(PlayCurrencySpendAnimationSignal{product.currency, ParsedPriceWhole(product)});
    if (s_.shop) s_.shop->PrepareShop();
    // Set once at most, and only when a purchase made through OnClickItemPurchase has left a
    // pending result here.
    if (rewardsAnimationCompleted && !rewardsAnimationCompleted->has_value()) *rewardsAnimationCompleted = true;
}

void MainLobbyPanelMediatorUI::PlayRewardAnimationForTutorial() {
    // Makes the next UpdateCurrencyDisplay skip its update, so the balances are not written over
    // the animation at once.
    isTutorialRewardAnimated = true;
    signalBus_.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gems, ScreenCentre(),
                                                    s_.rewards ? s_.rewards->TutorialRewardGems() : 0, 0});
}

void MainLobbyPanelMediatorUI::PlayRewardAnimationForDataWipe(const RewardForDataWipeReceivedSignal& signal) {
    signalBus_.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gems, ScreenCentre(), signal.GemReward, 0});
}

// Does nothing if the reward has been received or is not due. The conductor is copied so that it
// outlives the short delay before the popup.
Tasks::Task<void> MainLobbyPanelMediatorUI::ShowWipeDataPopup() {
    if (!s_.rewards || s_.rewards->DataWipeRewardReceived() || !s_.rewards->DataWipeRewardDue()) co_return;
    const std::weak_ptr<bool> alive = alive_;
    auto conductor = conductor_;
    co_await loop_.Delay(std::chrono::milliseconds(500));
    if (alive.expired()) co_return;
    conductor->OpenDataWipePopupRewardPanel();
}

Tasks::Task<void> MainLobbyPanelMediatorUI::ShowNewSpecialOffersPopups(std::vector<PurchasableProduct> offers) {
    // All offers are recorded and saved before the first popup, so leaving halfway does not bring
    // the rest back on the next refresh.
    for (const PurchasableProduct& offer : offers) showedSpecialOffers.push_back(offer.productId.value_or(std::string()));
    SaveShowedSpecialOffers();
    const std::weak_ptr<bool> alive = alive_;
    auto conductor = conductor_;
    for (const PurchasableProduct& offer : offers) {
        // An offer without a template key has nothing to open; it stays marked as shown.
        if (offer.itemTemplateKey.value_or(std::string()).empty()) continue;
        // The popups come one after another, as each is awaited. No returned product means that
        // nothing was chosen, and the next offer follows.
        std::optional<PurchasableProduct> chosen = co_await conductor->OpenPurchaseConfirmAsDefaultView(offer);
        if (alive.expired()) co_return;
        if (!chosen) continue;
        const bool bought = co_await OnClickItemPurchase(*chosen);
        if (alive.expired()) co_return;
        if (!bought) Logger::Log("Not enough currency!");
    }
}

namespace {
// Callbacks and predicates are made outside the coroutines, whose frames then hold only their results.
std::function<bool()> Settled(const std::shared_ptr<std::optional<bool>>& completed) {
    // The shared pointer is captured by value, so the flag lives as long as the predicate that
    // polls it.
    return [completed] { return completed->has_value(); };
}
std::function<void()> Raise(const std::shared_ptr<bool>& flag) {
    return [flag] { *flag = true; };
}
}  // namespace

// Wraps a refresh method so that it may be called after this object is gone: the weak pointer is
// tested before this is used.
std::function<void()> MainLobbyPanelMediatorUI::WhileAlive(void (MainLobbyPanelMediatorUI::*refresh)()) {
    return [this, refresh, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) (this->*refresh)();
    };
}

// Waits for OnAfterBuyProductEvent to set the result, so a purchase counts as finished only after
// its rewards have been played.
Tasks::Task<bool> MainLobbyPanelMediatorUI::WaitPurchaseAnimated(std::shared_ptr<std::optional<bool>> completed) {
    co_await loop_.WaitUntil(Settled(completed));
    co_return completed->value_or(false);
}

// Returns true only when the product was bought and its animation has ended. There are two ways to
// buy: directly through the shop, or by watching an ad first. Any other currency gives false.
Tasks::Task<bool> MainLobbyPanelMediatorUI::OnClickItemPurchase(PurchasableProduct product) {
    // Three states: empty while pending, then true or false.
    auto completed = std::make_shared<std::optional<bool>>();
    // Stored before BuyProduct, so the purchase event finds it even if it is raised inside that
    // call.
    rewardsAnimationCompleted = completed;
    auto shop = s_.shop;
    auto ads = s_.ads;
    if (!shop) co_return false;
    // Gems and free products are bought directly whatever their category. In the gold category
    // that holds for every currency except Ads.
    const bool byCurrency = product.currency == CurrencyType::Gems || product.currency == CurrencyType::Free ||
                            (product.currency != CurrencyType::Ads && product.category == ShopItemCategory::Gold);
    if (byCurrency) {
        if (!shop->BuyProduct(product)) co_return false;
        co_return co_await WaitPurchaseAnimated(completed);
    }
    if (product.currency == CurrencyType::Ads && ads) {
        // Raised by the callback of a claimed reward. Still false after the wait means the ad was
        // not completed, and nothing is bought.
        auto granted = std::make_shared<bool>(false);
        co_await ads->ClaimAdsReward(AdsRewardType::ShopProduct, Raise(granted));
        if (!*granted) co_return false;
        // The ad has already paid for the product, so a copy marked Free goes to the shop and the
        // caller's product keeps its currency.
        PurchasableProduct copy = product.Clone();
        copy.currency = CurrencyType::Free;
        if (!shop->BuyProduct(copy)) co_return false;
        co_return co_await WaitPurchaseAnimated(completed);
    }
    co_return false;
}

// Remembers how many offers there were at the shop click, in memory for the badge and in the
// preferences for the next session. Without a shop the count is 0.
void MainLobbyPanelMediatorUI::SetLastSpecialOfferCount() {
    lastShopSpecialOfferCount = s_.shop ? static_cast<int32_t>(s_.shop->GetSpecialOfferProducts().size()) : 0;
    if (s_.prefs) {
        s_.prefs->SetString(LastSpecialOffersCountKeyPrefs, std::to_string(lastShopSpecialOfferCount));
        s_.prefs->Save();
    }
}

// Missing or unreadable text gives 0, so any offer then raises the badge. A stored "3" means that
// the badge needs at least 4 offers.
void MainLobbyPanelMediatorUI::LoadLastSpecialOffersCount() {
    lastShopSpecialOfferCount = 0;
    if (!s_.prefs) return;
    if (const auto stored = s_.prefs->GetString(LastSpecialOffersCountKeyPrefs)) {
        try {
            lastShopSpecialOfferCount = std::stoi(*stored);
        } catch (const std::exception&) {
            lastShopSpecialOfferCount = 0;
        }
    }
}

}  // namespace Halvrek::Client::Lobby
