/*
 * Keeps the flags and the trophy count of the data-wipe compensation in the preferences store, and
 * pays the compensation when the player confirms the popup. The view passes its buttons' actions
 * to the mediator, which either closes the panel or runs the grant. The received flag is written
 * as the last step of the grant, and from then on the popup is no longer due.
 */
#include "client/progression/datawipe/DataWipeReward.h"

#include <algorithm>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Progression {

namespace {
Prefs::PrefsStore& Store() { return PlayerPrefsHelper::Store(); }
}  // namespace

bool RewardForDataWipeController::IsRewardReceived() { return Store().GetInt(IsRewardReceivedKey, 0) > 0; }
bool RewardForDataWipeController::IsNeedIssueReward() { return Store().GetInt(NeedIssueRewardKey, 0) > 0; }
// With nothing saved this reads 150, so a player who now has 40 trophies is still raised to 150.
int32_t RewardForDataWipeController::TrophiesBeforeWipe() { return Store().GetInt(TrophiesBeforeWipeKey, MinTrophy); }

void RewardForDataWipeController::SetTrophies(int32_t trophies) {
    // The floor applies on writing too: 90 is saved as 150, while 600 stays 600.
    Store().SetInt(TrophiesBeforeWipeKey, std::max(MinTrophy, trophies));
    Store().Save();
}
void RewardForDataWipeController::SetNeedIssueReward() {
    Store().SetInt(NeedIssueRewardKey, 1);
    Store().Save();
}
void RewardForDataWipeController::OnRewardReceived() {
    Store().SetInt(IsRewardReceivedKey, 1);
    Store().Save();
}

void DataWipePopupLobbyPanelViewUI::Awake() {
    std::vector<NavigationButton*> found;
    CollectNavigationButtons(transform(), found);
    // Buttons assigned beforehand stay in place when none is found below the view.
    if (!found.empty()) navigationButtons = std::move(found);
}

void DataWipePopupLobbyPanelViewUI::Start() {
    // A second call must not subscribe again, or one click would raise its action twice.
    if (started_) return;
    started_ = true;
    for (auto* b : navigationButtons)
        if (b) b->NavigationActions.Subscribe([this](UINavigationAction a) { OnNavigation.Invoke(a); });
}

void DataWipePopupLobbyPanelMediatorUI::Initialize() {
    View.Get()->OnNavigation.Subscribe([this](UINavigationAction a) { OnNavigation(a); });
}

void DataWipePopupLobbyPanelMediatorUI::OnNavigation(UINavigationAction action) {
    switch (action) {
        case UINavigationAction::OnClickConfirm: OnClickConfirm(); break;
        case UINavigationAction::OnClickCancel: lobbyConductor_.ClosePanel(); break;
        default: break;
    }
}

void DataWipePopupLobbyPanelMediatorUI::OnClickConfirm() {
    OnClickReceiveReward.Invoke();
    // Closing may dispose this mediator: what follows uses only the collaborators.
    auto& signals = signalBus_;
    auto& meta = metaSignals_;
    auto& conductor = lobbyConductor_;
    playerResources_.AddGems(DataWipeReward, Client::Services::PlayerResourceDirector::RewardSource::None);
    // A compensation only ever adds: a player who climbed past the pre-wipe count keeps the climb.
    const int32_t now = trophyRoadSystem_.Trophies();
    // With 600 saved and 450 now, the signal adds 150 and 600 is reported; with 700 now no
    // trophies are added and 700 is reported.
    const int32_t trophies = std::max(RewardForDataWipeController::TrophiesBeforeWipe(), now);
    if (trophies > now)
        meta.FireMetaSignal("AddTrophyMetaSignal", SharedLogic::MetaModels::CommandArguments::Args(trophies - now, timeDirector_.GetNow()));
    conductor.ClosePanel();
    signals.Fire(RewardForDataWipeReceivedSignal{DataWipeReward, trophies});
    RewardForDataWipeController::OnRewardReceived();
}

}  // namespace Halvrek::Client::Progression
