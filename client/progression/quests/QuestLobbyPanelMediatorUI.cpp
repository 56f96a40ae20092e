/*
 * Connects the quest panel's view to the quest, war-pass, ads, audio and navigation services. The
 * constructor and Initialize subscribe to the view and to the signal bus, Show fills every
 * section, and Hide cancels pending work and marks the new quests as viewed. Changes in quest data
 * lead to UpdateQuestView, which reads the active quests afresh and rebuilds the list. A tap on a
 * tile first tries to claim the quest, and if that fails, GoTo takes the player to where the quest
 * can be advanced.
 */
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"

#include <algorithm>

#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Progression {

namespace {
using Extensions::StringExtensions::Localize;
}

QuestLobbyPanelMediatorUI::QuestLobbyPanelMediatorUI(QuestLobbyPanelViewUI& view, Services services)
    : BaseMediatorUI(view), s_(services) {
    // The view gets its services before anything else, since InitView is called on it later
    // without passing them again.
    view.Inject(s_.uiQuestFactory, s_.loop, s_.tweens);
    view.OnTimerEnd.Subscribe([this] { UpdateQuestView(); });
    view.OnClickAdsButton.Subscribe([this] {
        s_.adsRewardsDirector.ClaimAdsReward([this] {
            UpdateQuestView();
            // The reward callback may come later, so the view is fetched again and checked instead
            // of being captured.
            if (auto* v = View.Get()) v->SetupAdsButtons(s_.adsRewardsDirector);
        });
    });
}

void QuestLobbyPanelMediatorUI::SetTargetQuestCode(std::optional<std::string> questCode) {
    if (auto* v = View.Get()) v->SetTargetQuestCode(std::move(questCode));
}

void QuestLobbyPanelMediatorUI::Initialize() {
    // The subscription handle is kept in a member and held until Dispose replaces it, since the
    // handler captures this mediator.
    proceed_ = s_.signalBus.Subscribe<QuestsProceedSignal>(std::function<void(const QuestsProceedSignal&)>([this](const QuestsProceedSignal&) {
        UpdateQuestView();
        if (auto* v = View.Get()) v->SetupAdsButtons(s_.adsRewardsDirector);
    }));
    // Dereferenced unchecked: Initialize must be called while the view is alive.
    auto& view = *View.Get();
    view.OnClickNavigationButton.Subscribe([this](UINavigationAction a) { ProceedNavigationAction(a); });
    view.OnClickOpenWarPassPanelButton.Subscribe([this] { OnClickOpenWarPass(); });
    view.OnClickQuestButton.Subscribe([this](QuestItemUI& t) { OnClickQuestItem(t); });
    s_.backgroundAudio.PlayCustomBackgroundSound(CustomBackgroundSoundType::QuestPanel);
}

void QuestLobbyPanelMediatorUI::Show() {
    UpdateCommonView();
    if (auto* v = View.Get()) v->UpdateRewardCount(s_.warPassSystem.GetAvailableRewardCount(s_.warPassSystem.CurrentSeasonId()));
    UpdateQuestView();
    UpdateSeasonTimerView();
    UpdateSpecialTimerView();
    UpdateEventTimerView();
    if (auto* v = View.Get()) v->SetupAdsButtons(s_.adsRewardsDirector);
}

void QuestLobbyPanelMediatorUI::Hide() {
    // Stops the list's pending scroll, which would otherwise go on for a hidden panel.
    if (cts) {
        cts->Cancel();
        cts.reset();
    }
    s_.backgroundAudio.StopBackgroundSound();
    // Quests are marked as viewed on closing, not on showing, so the new badges stay visible for
    // as long as the panel is open.
    for (const auto& code : s_.questDirector.GetNewQuests()) s_.questDirector.SetQuestViewedStatus(code);
}

void QuestLobbyPanelMediatorUI::Dispose() {
    proceed_ = {};
    BaseMediatorUI::Dispose();
}

void QuestLobbyPanelMediatorUI::UpdateCommonView() {
    auto* view = View.Get();
    if (!view) return;
    if (view->_currencyDisplayUi) view->_currencyDisplayUi->UpdateView(s_.playerResources.Gold(), s_.playerResources.Gems());
    auto& w = s_.warPassSystem;
    const int32_t season = w.CurrentSeasonId();
    QuestLobbyPanelViewUI::QuestPanelViewInfo info;
    info.CurrentPoints = w.Tokens();
    info.LastLevelMinPoints = w.GetLastLevelMinTokens(season);
    // A negative count is shown as zero: -5 becomes 0, while 40 stays 40.
    info.RepeatableRewardPoints = std::max(0, w.GetRepeatableRewardTokens(season));
    info.RepeatableRewardMinPoints = w.GetRepeatableRewardMinTokens(season);
    info.CurrentLevel = w.GetCurrentLevel(season);
    info.NextLevel = w.GetNextLevel(season);
    info.SeasonTimeLeft = w.CurrentSeasonTimeLeft();
    view->UpdateCommonView(info);
    view->UpdateSeasonInfo(season, Localize(w.GetSeasonCode(season, true, 1)), Localize(w.GetSeasonCode(season, true, 2)));
}

void QuestLobbyPanelMediatorUI::UpdateQuestView() {
    // Timers, signals and reward animations can call this after the panel has closed. The check
    // also has to come before the unchecked View.Get() below.
    if (!IsActive()) return;
    const ActiveQuests quests = s_.questDirector.GetActiveQuests();
    if (cts) cts->Cancel();  // a newer refresh drops the pending scroll of the older one
    // A cancelled source stays cancelled, so each refresh needs a new one for its token.
    cts.emplace();
    initTask = View.Get()->InitView(quests, s_.warPassSystem.PremiumPassIsActive(), cts->Token());
}

void QuestLobbyPanelMediatorUI::UpdateSeasonTimerView() {
    Wire::TimeSpan span;
    const bool pending = s_.questDirector.GetNextSeasonQuestGenerateTimeSpan(span);
    // The callback runs this method again when the countdown ends, so the next span is read afresh
    // and the timer restarts itself. The special and event timers below work the same way.
    if (auto* v = View.Get()) v->UpdateSeasonQuestTimer(pending, span, [this] { UpdateSeasonTimerView(); });
}
void QuestLobbyPanelMediatorUI::UpdateSpecialTimerView() {
    if (auto* v = View.Get()) v->UpdateSpecialQuestTimer(s_.warPassSystem.CurrentSeasonTimeLeft(), [this] { UpdateSpecialTimerView(); });
}
void QuestLobbyPanelMediatorUI::UpdateEventTimerView() {
    if (auto* v = View.Get()) v->UpdateEventQuestTimer(s_.questDirector.GetActiveEventQuestTimer(), [this] { UpdateEventTimerView(); });
}

// The claim attempt itself decides between the two outcomes: success plays the reward and
// refreshes the list, failure treats the tap as a request to go to the quest's goal.
void QuestLobbyPanelMediatorUI::OnClickQuestItem(QuestItemUI& tile) {
    auto& w = s_.warPassSystem;
    const int32_t season = w.CurrentSeasonId();
    // Read before the claim, so that the comparison further down sees the standing from before
    // this reward.
    const int32_t r = w.GetRepeatableRewardTokens(season), m = w.GetRepeatableRewardMinTokens(season);
    const std::string code = tile.QuestCode;
    int32_t tokens = 0;
    auto* view = View.Get();
    if (s_.questDirector.TryClaimQuest(code, tokens)) {
        // Starts at zero, so the level animation below has a valid delay even when there is no
        // reward display.
        float firstDestroyDelay = 0;
        if (view && view->_tokensRewardDisplayUi)
            view->_tokensRewardDisplayUi->PlayRewardAnimation(tokens, tile.transform().position(), [this] { UpdateQuestView(); },
                                                              firstDestroyDelay, 0);
        if (view) {
            view->StopBounceQuestItem(tile);
            view->UpdateRewardCount(w.GetAvailableRewardCount(season));
            // The level bar animates only while the count is below the minimum: 40 of 100 plays
            // it, 100 of 100 does not.
            if (r < m && view->_currentProgressLevelUi) view->_currentProgressLevelUi->PlayTokenRewardAnimation(tokens, firstDestroyDelay);
        }
        std::string completed;
        // The next claimable quest is set as the target before the refresh, so that the rebuilt
        // list already knows it.
        if (s_.questDirector.TryGetFirstCompletedQuest(completed) && view) view->SetTargetQuestCode(completed);
        UpdateQuestView();
        return;
    }
    bool isWarpass = false;
    // An unknown quest, a war-pass quest without the premium pass, or a quest without tile info
    // ends here, and the tap does nothing.
    if (!s_.questDirector.TryGetGeneratedQuest(code, isWarpass)) return;
    if (isWarpass && !w.PremiumPassIsActive()) return;
    QuestItemUIInfo info;
    if (!s_.uiQuestFactory.TryGetQuestUIInfo(code, info, false)) return;
    GoTo(info.clickQuestType, code);
}

// Restores the lobby sound and closes the panels before firing the signal, so that the play button
// is in view when it is highlighted.
void QuestLobbyPanelMediatorUI::HighlightPlay() {
    s_.backgroundAudio.PlayBackgroundSound();
    s_.lobbyConductor.CloseAllExcept(1);
    s_.signalBus.Fire(HighlightPlayButton{true});
}

void QuestLobbyPanelMediatorUI::GoTo(ClickQuestType type, const std::string& code) {
    auto& quests = s_.questDirector;
    switch (type) {
        case ClickQuestType::Default: return;
        case ClickQuestType::HighlightPlayButton: HighlightPlay(); return;
        case ClickQuestType::GoToCollectionForUpgrade:
            // Takes the first visible card that is usable and can be upgraded now. If there is
            // none, the quest panel stays open.
            for (const auto* card : s_.cardsDirector.VisibleCards())
                if (card->CanUse() && card->CanBuyGrade()) {
                    s_.lobbyConductor.OpenCollectPanel(card->Code(), -1);
                    return;
                }
            return;
        case ClickQuestType::GoToCollectionForSort: {
            QuestSquadType squad{};
            if (!quests.TryGetRequiredQuestSquadType(code, squad)) return;
            const auto types = ConvertQuestSquadTypeToCardTypeArray(squad);
            // The quest's squad type stands for a set of card types, and the first usable visible
            // card of any of them is opened.
            for (const auto* card : s_.cardsDirector.VisibleCards())
                if (card->CanUse() && std::find(types.begin(), types.end(), card->View()._container._cardType) != types.end()) {
                    s_.lobbyConductor.OpenCollectPanel(card->Code(), 3);
                    return;
                }
            return;
        }
        case ClickQuestType::GoToCollectionToSpecificCard: {
            std::string cardCode;
            if (!quests.TryGetRequiredCardCodeByQuest(code, cardCode)) return;
            // If the card is already in the current deck, what is left is to play, so the play
            // button is highlighted instead of the collection.
            if (s_.decksAndVariants.CurrentDeckHolds(cardCode))
                HighlightPlay();
            else
                s_.lobbyConductor.OpenCollectPanel(cardCode, -1);
            return;
        }
        case ClickQuestType::GoToBattleVariants: {
            // The panel is closed before the lookup, so it closes even when the quest names no
            // battle mode.
            ProceedNavigationAction(UINavigationAction::OnClickBack);
            QuestBattleMode mode{};
            if (!quests.TryGetQuestBattleMode(code, mode)) return;
            // With the required mode already chosen, only the signal is needed, since the back
            // action has closed the panel and restored the sound.
            if (mode == s_.decksAndVariants.CurrentVariantBattleMode())
                s_.signalBus.Fire(HighlightPlayButton{true});
            else
                s_.lobbyConductor.OpenBattleVariantsPanel();
            return;
        }
        case ClickQuestType::GoToFriends: s_.lobbyConductor.OpenFriendsPanel(); return;
    }
}

void QuestLobbyPanelMediatorUI::ProceedNavigationAction(UINavigationAction action) {
    switch (action) {
        case UINavigationAction::OnClickBack:
            // Back closes one panel, while Home closes all but the one passed as an exception.
            // Both then bring back the ordinary background sound in place of the quest panel's.
            s_.lobbyConductor.ClosePanel();
            s_.backgroundAudio.PlayBackgroundSound();
            return;
        case UINavigationAction::OnClickHome:
            s_.lobbyConductor.CloseAllExcept(1);
            s_.backgroundAudio.PlayBackgroundSound();
            return;
        case UINavigationAction::OnClickGold: s_.lobbyConductor.OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gold); return;
        case UINavigationAction::OnClickGem: s_.lobbyConductor.OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gems); return;
        default: return;
    }
}

void QuestLobbyPanelMediatorUI::OnClickOpenWarPass() {
    // Closed first: in the other order ClosePanel would be called with the battle pass panel
    // already open.
    s_.lobbyConductor.ClosePanel();
    s_.lobbyConductor.OpenBattlePassPanel();
}

}  // namespace Halvrek::Client::Progression
