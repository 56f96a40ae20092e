/*
 * Turns button presses on the reward and invitation panels into meta signals, tutorial director
 * calls and panel closes. A view raises an action, its mediator reacts, and the conductor then
 * closes the panel. The consolation prize takes a longer way: its claim press only sends a signal,
 * and the panel closes once the rewards model reports a chest. Handlers copy to locals what they
 * still need after closing.
 */
#include "client/lobby/popups/RewardPanels.h"

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Lobby {

using Extensions::StringExtensions::Localize;

void TutorialRewardLobbyPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) view->OnAction.AddListener([this](UINavigationAction a) { ClickNavigationButton(a); });
}

// Confirm claims the reward before closing; cancel skips the claim, yet still closes the panel and
// runs the accepted action. Other actions, such as OnClickMenu, leave the panel open.
void TutorialRewardLobbyPanelMediatorUI::ClickNavigationButton(UINavigationAction action) {
    if (action != UINavigationAction::OnClickConfirm && action != UINavigationAction::OnClickCancel) return;
    // Closing drops this panel: what runs after is held here.
    auto accepted = AcceptedAction;
    auto conductor = conductor_;
    if (action == UINavigationAction::OnClickConfirm) {
        OnClickReceiveReward.Invoke();
        if (tutorialDirector_) tutorialDirector_->ReceiveRewardForComplete();
    }
    conductor->ClosePanel();
    if (accepted) accepted();
}

ConsolationPrizeLobbyPanelMediatorUI::ConsolationPrizeLobbyPanelMediatorUI(
    ConsolationPrizeLobbyPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor,
    std::shared_ptr<Services::IMetaSignalPort> metaSignals, std::shared_ptr<Services::IMetaModelFeed> metaModelDirector,
    std::shared_ptr<IChestRewardAnimation> rewardAnimationDirector)
    : BaseMediatorUI(view), conductor_(std::move(conductor)), metaSignals_(std::move(metaSignals)),
      models_(std::move(metaModelDirector)), rewardAnimationDirector_(std::move(rewardAnimationDirector)) {
    if (!models_) return;
    // Taken at once rather than waiting for an update. A null model is accepted here:
    // SubscribeTo() then only records it.
    SubscribeTo(models_->CurrentMetaModel());
    modelUpdated_ = models_->SubscribeMetaModelUpdated([this](SharedLogic::MetaModels::MetaModel& model) { SubscribeTo(&model); });
}

// The reward handler captures this, so it has to be removed before the object goes.
ConsolationPrizeLobbyPanelMediatorUI::~ConsolationPrizeLobbyPanelMediatorUI() { SubscribeTo(nullptr); }

// Leaves the old model before joining the new one, so that rewardToken_ goes back to the model
// that issued it. Passing the same model twice still ends with one subscription. The old pointer
// is read here, so that model must still be alive at the call.
void ConsolationPrizeLobbyPanelMediatorUI::SubscribeTo(SharedLogic::MetaModels::MetaModel* model) {
    if (subscribedModel_ && subscribedModel_->rewardsModel) subscribedModel_->rewardsModel->OnRewardGroupApplied.Unsubscribe(rewardToken_);
    subscribedModel_ = model;
    if (model && model->rewardsModel)
        rewardToken_ = model->rewardsModel->OnRewardGroupApplied.Subscribe(
            [this](const std::vector<RewardGroupData>& groups, int32_t visualId) { OnApplyRewardGroup(groups, visualId); });
}

void ConsolationPrizeLobbyPanelMediatorUI::Show() {
    auto* view = View.Get();
    if (!view || !view->ClaimRewardButton) return;
    // Shown again, the panel keeps one listener: a second claim per press would claim twice.
    if (claimListener_) view->ClaimRewardButton->onClick.RemoveListener(claimListener_);
    claimListener_ = view->ClaimRewardButton->onClick.AddListener([this] { OnClickClaimReward(); });
}

// Only asks for the prize; the panel stays open until OnApplyRewardGroup() meets a chest.
void ConsolationPrizeLobbyPanelMediatorUI::OnClickClaimReward() {
    if (metaSignals_) metaSignals_->FireMetaSignal("ReceiveRewardConsolationPrizeMetaSignal", {});
}

void ConsolationPrizeLobbyPanelMediatorUI::OnApplyRewardGroup(const std::vector<RewardGroupData>& rewardGroups, int32_t) {
    // The subscription does not depend on Show(), so groups can arrive while the panel is
    // inactive; those must not close anything or start an animation.
    if (!IsActive()) return;
    auto conductor = conductor_;
    auto animations = rewardAnimationDirector_;
    for (const RewardGroupData& group : rewardGroups) {
        // For a list holding a group of another type and then a chest, the first is skipped and
        // the second closes the panel and goes to the animation. A list without a chest closes
        // nothing.
        if (group.rewardType != SharedLogic::Source::RewardData::RewardType::Chest) continue;
        conductor->ClosePanel();
        if (animations) animations->PlayChestRewardAnimation(group, {});
    }
}

void DiscordInvitationLobbyPanelViewUI::SetJoinPriceText(int32_t amountReward) {
    if (joinText) joinText->text = Localize("Discord/JoinNowAndGet", "JOIN NOW AND GET") + " <sprite=0> " + std::to_string(amountReward);
}

void DiscordInvitationLobbyPanelMediatorUI::Initialize() {
    // Sent once per Initialize(), even without a view, and not repeated by Show().
    if (metaSignals_) metaSignals_->FireMetaSignal("DiscordInvitationViewedMetaSignal", {});
    if (auto* view = View.Get()) view->OnAction.AddListener([this](ConfirmationPopupAction a) { ClickConfirmationButton(a); });
}

void DiscordInvitationLobbyPanelMediatorUI::Show() {
    if (auto* view = View.Get()) view->SetJoinPriceText(PrizeGems);
}

void DiscordInvitationLobbyPanelMediatorUI::ClickConfirmationButton(ConfirmationPopupAction action) {
    auto conductor = conductor_;
    if (action == ConfirmationPopupAction::OnClickCancel) {
        conductor->ClosePanel();
        return;
    }
    auto* model = models_ ? models_->CurrentMetaModel() : nullptr;
    // A missing model or missing statistics counts as not received, so the prize signal is sent
    // then too.
    const bool received = model && model->gameStatistics && model->gameStatistics->DiscordInvitationPrizeReceived;
    if (!received && metaSignals_) metaSignals_->FireMetaSignal("DiscordInvitationPrizeReceivedMetaSignal", {});
    const auto* settings = settings_ ? settings_->CurrentGameSettings() : nullptr;
    if (settings && settings->ApplicationSettings && links_) {
        // An unset link becomes an empty string and opens nothing; the prize signal does not
        // depend on it, and the panel closes either way.
        const std::string link = settings->ApplicationSettings->DiscordLink.value_or(std::string());
        if (!link.empty()) links_->OpenURL(link);
    }
    conductor->ClosePanel();
}

}  // namespace Halvrek::Client::Lobby
