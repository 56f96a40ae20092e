/*
 * Pairs each panel's view, which binds buttons and labels, with a mediator that decides what a
 * press does. Mediators share the lobby conductor to close themselves and reach the model through
 * the signal port and the model feed. The conductor is called without a null check, so it must be
 * supplied; the other services are tested before use and may be null. Handlers are attached in
 * Initialize(), Show() or the constructor, depending on the panel.
 */
#pragma once
// Three small screens the start-up may stack over the main screen: the tutorial reward, the
// consolation prize and the community invitation. Each changes the model only through meta signals.
#include <functional>
#include <memory>

#include "client/lobby/conductor/LobbyConductorForward.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/lobby/conductor/LobbyServices.h"
#include "client/services/MetaServicePorts.h"
#include "client/lobby/main/MainLobbyServices.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "meta/model/MetaModelForward.h"

namespace Halvrek::Client::Lobby {

// The tutorial reward panel acts on 2 and 3 only; a button carrying OnClickGold, 5, is ignored
// there.
enum class UINavigationAction : int32_t {
    OnClickBack = 0,
    OnClickHome = 1,
    OnClickCancel = 2,
    OnClickConfirm = 3,
    OnClickMenu = 4,
    OnClickGold = 5,
    OnClickGem = 6,
};
// Confirm is 0 and cancel is 1 here, while UINavigationAction has cancel at 2 and confirm at 3, so
// numbers must not be carried from one enum to the other.
enum class ConfirmationPopupAction : int32_t { OnClickConfirm = 0, OnClickCancel = 1 };

class NavigationButton final : public ActionButton<NavigationButton, UINavigationAction> {};
class ConfirmationPopupButton final : public ActionButton<ConfirmationPopupButton, ConfirmationPopupAction> {};

// ---- tutorial reward ----
class TutorialRewardLobbyPanelViewUI final : public ActionView<TutorialRewardLobbyPanelViewUI, NavigationButton, UINavigationAction> {};

// Set the accepted action before the player presses a button: the press takes a copy of whatever
// is stored at that moment.
class TutorialRewardLobbyPanelMediatorUI final : public UI::BaseMediatorUI<TutorialRewardLobbyPanelViewUI>,
                                                 public ITutorialRewardLobbyPanel {
public:
    TutorialRewardLobbyPanelMediatorUI(TutorialRewardLobbyPanelViewUI& view, std::shared_ptr<ITutorialDirector> tutorialDirector,
                                       std::shared_ptr<LobbyConductorUI> conductor)
        : BaseMediatorUI(view), tutorialDirector_(std::move(tutorialDirector)), conductor_(std::move(conductor)) {}
    void Initialize() override;
    // Replaces any earlier action. An empty function is allowed and simply runs nothing after the
    // close.
    void SetAcceptedAction(std::function<void()> acceptedAction) override { AcceptedAction = std::move(acceptedAction); }
    void ClickNavigationButton(UINavigationAction action);

    // Raised on confirm only, ahead of the call to tutorialDirector_, while the panel is still
    // open.
    Halvrek::UI::UIEvent<> OnClickReceiveReward;
    std::function<void()> AcceptedAction;

private:
    std::shared_ptr<ITutorialDirector> tutorialDirector_;
    std::shared_ptr<LobbyConductorUI> conductor_;
};

// ---- consolation prize ----
class ConsolationPrizeLobbyPanelViewUI final : public Engine::Cloneable<ConsolationPrizeLobbyPanelViewUI, UI::BaseViewUI> {
public:
    void Awake() override { BindChild(transform(), "ClaimRewardButton", ClaimRewardButton); }
    // Null until Awake() binds it; the mediator's Show() tests it and adds no listener without it.
    Halvrek::UI::Button* ClaimRewardButton = nullptr;
};

// The chest-opening animation of one reward group (the reward-animation director).
class IChestRewardAnimation {
public:
    virtual ~IChestRewardAnimation() = default;
    // The completion callback may be empty, as the consolation prize panel passes it, so an
    // implementation has to test it before calling: invoking an empty std::function throws.
    virtual void PlayChestRewardAnimation(const RewardGroupData& rewardGroup, std::function<void()> onComplete) = 0;
};

// Follows the current meta model for its whole life, not just while shown, and moves its reward
// subscription whenever the feed announces another model.
class ConsolationPrizeLobbyPanelMediatorUI final : public UI::BaseMediatorUI<ConsolationPrizeLobbyPanelViewUI>,
                                                   public ConsolationPrizeLobbyPanel {
public:
    ConsolationPrizeLobbyPanelMediatorUI(ConsolationPrizeLobbyPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor,
                                         std::shared_ptr<Services::IMetaSignalPort> metaSignals,
                                         std::shared_ptr<Services::IMetaModelFeed> metaModelDirector,
                                         std::shared_ptr<IChestRewardAnimation> rewardAnimationDirector);
    ~ConsolationPrizeLobbyPanelMediatorUI() override;
    void Show() override;
    void OnClickClaimReward();
    // The visual id is part of the signal's shape and is not used by the handler.
    void OnApplyRewardGroup(const std::vector<RewardGroupData>& rewardGroups, int32_t visualId);

private:
    // Called with the current model at construction, with the new one on each update, and with
    // null at destruction, which only unsubscribes.
    void SubscribeTo(SharedLogic::MetaModels::MetaModel* model);

    std::shared_ptr<LobbyConductorUI> conductor_;
    std::shared_ptr<Services::IMetaSignalPort> metaSignals_;
    std::shared_ptr<Services::IMetaModelFeed> models_;
    std::shared_ptr<IChestRewardAnimation> rewardAnimationDirector_;
    // Borrowed, not owned: kept to know where rewardToken_ must be returned.
    SharedLogic::MetaModels::MetaModel* subscribedModel_ = nullptr;
    // Meaningful only while subscribedModel_ is set and has a rewards model.
    int rewardToken_ = 0;
    // Holds the feed subscription whose handler captures this, so it is kept as a member and ends
    // with the mediator.
    Signals::SignalSubscription modelUpdated_;
    // 0 stands for no listener added yet; otherwise the id Show() removes before adding a new one.
    int claimListener_ = 0;
};

// ---- community invitation ----
class DiscordInvitationLobbyPanelViewUI final
    : public ActionView<DiscordInvitationLobbyPanelViewUI, ConfirmationPopupButton, ConfirmationPopupAction> {
public:
    void Awake() override {
        // This override replaces the base version, so the base has to be called explicitly for its
        // own set-up to run.
        ActionView::Awake();
        BindChild(transform(), "joinText", joinText);
    }
    // The joining phrase, a space, the gem sprite, a space and the amount.
    void SetJoinPriceText(int32_t amountReward);
    Halvrek::UI::Text* joinText = nullptr;
};

class DiscordInvitationLobbyPanelMediatorUI final : public UI::BaseMediatorUI<DiscordInvitationLobbyPanelViewUI>,
                                                    public DiscordInvitationLobbyPanel {
public:
    // Feeds the label text only. The prize signal is sent with empty arguments, so changing this
    // number changes what is displayed and not what that signal asks for.
    static constexpr int32_t PrizeGems = 100;
    DiscordInvitationLobbyPanelMediatorUI(DiscordInvitationLobbyPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor,
                                          std::shared_ptr<Services::IMetaSignalPort> metaSignals,
                                          std::shared_ptr<Services::IMetaModelFeed> metaModelDirector,
                                          std::shared_ptr<Services::IGameSettingsSource> settingsProvider,
                                          std::shared_ptr<IExternalLinks> links)
        : BaseMediatorUI(view), conductor_(std::move(conductor)), metaSignals_(std::move(metaSignals)),
          models_(std::move(metaModelDirector)), settings_(std::move(settingsProvider)), links_(std::move(links)) {}
    void Initialize() override;
    void Show() override;
    // Cancel only closes. Any other value is handled as confirm: prize signal if not yet received,
    // then the link, then the close.
    void ClickConfirmationButton(ConfirmationPopupAction action);

private:
    std::shared_ptr<LobbyConductorUI> conductor_;
    std::shared_ptr<Services::IMetaSignalPort> metaSignals_;
    std::shared_ptr<Services::IMetaModelFeed> models_;
    std::shared_ptr<Services::IGameSettingsSource> settings_;
    std::shared_ptr<IExternalLinks> links_;
};

}  // namespace Halvrek::Client::Lobby
