/*
 * Turns battle signals and panel clicks into calls on the HUD view and on the services behind it.
 * Initialize subscribes first, then reads the running battle through StartSetup; Show fills the
 * emoji slots, and Dispose undoes the wiring. Flags such as battleMode, hasEmoji and CanOpenEmojis
 * are set in one step and read by later handlers, so the order of calls matters. Hand and mana
 * subscriptions sit in a list of their own because they end with the battle, while the rest last
 * until Dispose. View.Get() is checked again inside the handlers, since the view may be gone when
 * a signal arrives.
 */
#include "client/battle/hud/MainBattlePanelMediatorUI.h"

#include <algorithm>
#include <climits>

#include "client/battle/hand/HandController.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle::Hud {

using Systems::BattleMode;
namespace Strings = Extensions::StringExtensions;

// This adapter only forwards to the HandController, through a raw pointer it does not own, so the
// controller must outlive it.
void HandControllerPanelHand::Initialize(IHandView& view, HandSettings settings) { controller_->Initialize(view, settings); }
void HandControllerPanelHand::UpdateSlots(const std::vector<ArmyViewSlot>& slots) { controller_->UpdateSlots(slots); }
void HandControllerPanelHand::SetupHandShadow(bool hasEmoji, bool isEndlessDeck) { controller_->SetupHandShadow(hasEmoji, isEndlessDeck); }
void HandControllerPanelHand::PlayCardAnimation(int32_t index) { controller_->PlayCardAnimation(index); }
// Releasing here means letting go of the view; the controller object itself is not destroyed.
void HandControllerPanelHand::Release() { controller_->ReleaseView(); }

// Keeps the subscription in the list that Dispose clears. Handlers capture this, so a subscription
// that bypasses both lists could call into a dead mediator. The template is defined in this source
// file, so code elsewhere cannot instantiate it.
template <class S>
void MainBattlePanelMediatorUI::On(std::function<void(const S&)> handler) {
    subscriptions.push_back(services_.hub.Subscribe<S>(std::move(handler)));
}

void MainBattlePanelMediatorUI::Initialize() {
    MainBattlePanelViewUI* view = View.Get();
    // Without a view the flag stays unset and a later call can still succeed. After one full run,
    // further calls do nothing, which keeps handlers from being subscribed twice.
    if (!view || initialized) return;
    initialized = true;
    On<CardAppliedSignal>([this](const CardAppliedSignal&) {
        // SetupPlayersInfo raises this flag. The first card applied after it hides the highlight,
        // and later cards stop here.
        if (!highlightLocalPlayerSideActive) return;
        highlightLocalPlayerSideActive = false;
        if (auto* v = View.Get()) v->HideHighlightLocalPlayerSide();
    });
    // Goes into handSubscriptions rather than through On, so that ReleaseHand can end it at
    // FinishBattleSignal while the other handlers keep running.
    handSubscriptions.push_back(services_.hub.Subscribe<UpdateManaSignal>([this](const UpdateManaSignal& s) {
        HandViewUI* hand = View.Get() ? View.Get()->HandView() : nullptr;
        if (!hand) return;
        hand->UpdateMana(s.Count, s.IsBoost);
        if (s.Count == static_cast<float>(hand->MaxManaPoints())) services_.battle.PlayUIManaFullSound();
        // The boost signal repeats with each mana update, but the notice and sound belong to its
        // start. The flag is not lowered again, so they come once per mediator.
        if (s.IsBoost && !isManaBoosted) {
            isManaBoosted = true;
            services_.battle.OnManaBoostActivated();
            services_.battle.PlayUIDoubleManaSound();
        }
    }));
    handSubscriptions.push_back(services_.hub.Subscribe<UpdateArmySlotsSignal>([this](const UpdateArmySlotsSignal& s) {
        services_.hand.UpdateSlots(s.Slots);
        // Reapplied after each slot update with the current flags. hasEmoji is false until Show
        // has read the emoji deck.
        services_.hand.SetupHandShadow(hasEmoji, isEndlessDeck);
    }));
    On<UpdatePointsSignal>([this](const UpdatePointsSignal& s) {
        if (auto* v = View.Get()) v->SetTargetPoints(s.IdTeam, s.Value);
    });
    On<BounceWinPointsSignal>([this](const BounceWinPointsSignal& s) {
        if (auto* v = View.Get()) v->BouncePointsBar(s.IsLeft);
    });
    On<UpdateSimulationTimerSignal>([this](const UpdateSimulationTimerSignal& s) {
        // The subtraction is done in 64 bits and clamped, so a timer running past the total gives
        // 0 and the cast to 32 bits cannot overflow. With a total of 180 and a timer of 172, 8 is
        // left and the bar fraction is 8/180, about 0.04. A total of 0 gives a fraction of 0
        // instead of a division by zero.
        const int64_t left = std::clamp<int64_t>(static_cast<int64_t>(s.TotalTime) - s.Timer, 0, INT_MAX);
        const auto timeLeft = static_cast<int32_t>(left);
        if (auto* v = View.Get())
            v->SetupTimer(timeLeft, s.TotalTime > 0 ? static_cast<float>(timeLeft) / static_cast<float>(s.TotalTime) : 0.0f);
        // Updates may skip the exact value 10, so the test is a threshold with a latch: the first
        // update at 10 or below reports it, and later ones do not.
        if (timeLeft <= 10 && !is10SecondsLeft) {
            is10SecondsLeft = true;
            services_.battle.On10SecondsLeft();
        }
    });
    On<UpdateFlagStatusSignal>([this](const UpdateFlagStatusSignal& s) {
        services_.flagStatuses.UpdateStatus(s.PositionType, s.IdOwner, s.IdInvader, s.IsStruggle);
    });
    On<FinishBattleSignal>([this](const FinishBattleSignal&) {
        // The simulation runs on for a while after its end: its hand and mana changes are no longer the player's.
        ReleaseHand();
        // Endless deck battles still release the hand, but get no battle-over status.
        if (battleMode == BattleMode::EndlessDeck) return;
        if (auto* v = View.Get()) v->ShowBattleOverStatus();
    });
    On<ShowAndHighlightWinPointsProgressTutorialSignal>([this](const ShowAndHighlightWinPointsProgressTutorialSignal&) {
        if (auto* v = View.Get()) v->ShowAndHighlightWinPointsProgressTutorial();
    });
    On<ToNormalWinPointsProgressTutorialSignal>([this](const ToNormalWinPointsProgressTutorialSignal&) {
        if (auto* v = View.Get()) v->ToNormalWinPointsProgressTutorial();
    });
    On<ChangeConnectionStateSignal>([this](const ChangeConnectionStateSignal& s) {
        if (auto* v = View.Get()) v->SetBadConnection(s.Connected);
    });
    On<UpdateNumberOfRemainingCards>([this](const UpdateNumberOfRemainingCards& s) {
        // StartSetup hides the counter in this mode, so updates are ignored.
        if (battleMode == BattleMode::EndlessDeck) return;
        if (auto* v = View.Get()) v->SetupNumberOfRemainingCards(s.IdTeam, s.CardsLeft);
    });
    On<PlayerEmojiSignal>([this](const PlayerEmojiSignal& s) { ShowEmoji(s); });
    On<FinishTutorialSignal>([this](const FinishTutorialSignal&) {
        // Asks for the running battle afresh instead of using battleSettings. Advices are switched
        // off unless it is a tutorial whose settings ask for them.
        const auto running = services_.battle.RunningBattle();
        if (!running) return;
        if (auto* v = View.Get()) v->ShowAdvices(running->IsTutorial && running->Tutorial && running->Tutorial->ShowAdvices);
    });
    On<UpdateArmyBotControlSignal>([this](const UpdateArmyBotControlSignal& s) { OnArmyBotControl(s.Status); });
    On<UpdateBattleSpeedSignal>([this](const UpdateBattleSpeedSignal& s) { OnBattleSpeed(s.BattleSpeed); });
    On<ShowTutorialPlayerArmyBotControlButtonSignal>([this](const ShowTutorialPlayerArmyBotControlButtonSignal&) {
        if (battleMode != BattleMode::AutoBattle) return;
        if (auto* widget = View.Get() ? View.Get()->AutoBattleUI() : nullptr) widget->gameObject().SetActive(true);
    });
    On<OnBuildingDestroyedSignal>([this](const OnBuildingDestroyedSignal& s) {
        MainBattlePanelViewUI* v = View.Get();
        if (!v) return;
        if (auto* display = v->PortalDisplayUI()) display->OnBuildingDestroyed(s.TroopType, s.TroopIdTeam);
        // Falls back to team 0 when StartSetup found no running battle.
        const int32_t localTeam = battleSettings ? battleSettings->LocalTeam : 0;
        // The first argument is true when the destroyed building belonged to the other side. A
        // portal counts 3 and any other building 1.
        if (auto* popup = v->PopupPortalDisplayUI())
            popup->StartAddDestroyedPortalAnimation(s.TroopIdTeam != localTeam, s.TroopType == Troops::TroopType::Portal ? 3 : 1);
    });

    // The listener ids are kept so that Dispose can remove exactly these listeners; 0 stands for
    // none.
    viewActionListener = view->OnClickBattleMainPanelAction.AddListener([this](BattleMainPanelButtonAction a) { ProceedMainPanelAction(a); });
    const auto running = services_.battle.RunningBattle();
    // With no battle running the hand still gets its view, with default settings.
    if (HandViewUI* hand = view->HandView()) services_.hand.Initialize(*hand, running ? running->Hand : HandSettings{});
    if (FlagStatusesViewUI* flags = view->FlagStatusesView()) services_.flagStatuses.Initialize(*flags);
    showCardListener = view->OnShowCardAnimation.AddListener([this](int32_t index) { services_.hand.PlayCardAnimation(index); });
    // The indication provider is optional; without it no indicators are placed.
    if (services_.troopIndication)
        indicatorsListener = services_.troopIndication->Subscribe([this](const std::vector<TroopIndicatorPair>& p) { UpdateIndicators(p); });
    StartSetup();
    services_.hub.Fire(SetBattleUILinksSignal{view->LeftBarTransform(), view->RightBarTransform()});
}

// Copies the running battle's settings into the mediator and lays out the panel for its mode. With
// no battle, battleMode keeps its FlagCapture default and battleSettings stays empty, and the
// handlers must cope with that.
void MainBattlePanelMediatorUI::StartSetup() {
    MainBattlePanelViewUI* view = View.Get();
    battleSettings = services_.battle.RunningBattle();
    if (!view || !battleSettings) return;
    const PanelBattleSetup& b = *battleSettings;
    battleMode = b.Mode;
    view->SetupTimer(b.Time, 1);
    // Tutorial settings count only when the battle is marked as a tutorial, even if some are
    // present.
    const std::optional<PanelTutorialSettings> tutorial = b.IsTutorial ? b.Tutorial : std::nullopt;
    const bool localLeft = b.LocalTeam == 0;
    if (battleMode == BattleMode::WinPoints || battleMode == BattleMode::FlagPoints || battleMode == BattleMode::AutoBattle) {
        // The cast drops any fraction: a target of 9.5 becomes 9. Both sides start from 0 points.
        const auto target = static_cast<int32_t>(b.TargetWinPoints);
        view->SetupPoints(0, target, 0, target, localLeft);
        if (tutorial && tutorial->HideWinPointsOnStart) view->HideWinPointsProgressTutorial();
    } else if (battleMode == BattleMode::EndlessDeck) {
        if (auto* display = view->PortalDisplayUI()) {
            display->SetupPortalDisplay(localLeft);
            display->gameObject().SetActive(true);
        }
    }
    if (HandViewUI* hand = view->HandView()) hand->SetupMana(b.ManaOnStart, b.MaxMana);
    SetupPlayersInfo(b.LocalTeam);
    view->SetConcedeButtonStatus(!b.IsTutorial);
    // Must be stored before the first slot update, which passes it on to the hand shadow.
    isEndlessDeck = battleMode == BattleMode::EndlessDeck;
    if (isEndlessDeck) view->HideNumberOfRemainingCards();
    view->ShowBattleUIAnimation(true);
    if (auto* widget = view->AutoBattleUI()) {
        widget->gameObject().SetActive(services_.battle.AutoBattleAvailableForActiveBattleVariant());
        SetupAutoBattleControl(tutorial);
    }
}

// Team 0 sits on the left. If the local team is 0 the local player's info goes left and the
// enemy's right; otherwise they swap.
void MainBattlePanelMediatorUI::SetupPlayersInfo(int32_t localTeam) {
    MainBattlePanelViewUI* view = View.Get();
    if (!view) return;
    const BattlePlayerInfo local = services_.battle.LocalPlayerInfo();
    const BattlePlayerInfo enemy = services_.battle.EnemyPlayerInfo();
    const bool localLeft = localTeam == 0;
    view->SetLeftPlayerInfo(localLeft ? local : enemy, localTeam);
    view->SetRightPlayerInfo(localLeft ? enemy : local, localLeft ? 1 : 0);
    view->ShowHighlightLocalPlayerSide(localTeam);
    highlightLocalPlayerSideActive = true;
}

// Puts the auto battle widget into its switched-off state. It runs at setup and again after a
// purchase, so it sets each part anew instead of relying on what was shown before.
void MainBattlePanelMediatorUI::SetupAutoBattleControl(const std::optional<PanelTutorialSettings>& tutorialSettings) {
    MainBattlePanelViewUI* view = View.Get();
    AutoBattleControlViewUI* widget = view ? view->AutoBattleUI() : nullptr;
    if (!widget) return;
    const auto running = services_.battle.RunningBattle();
    if (!running || !running->AutoBattleAvailable) {
        widget->gameObject().SetActive(false);
        return;
    }
    // Decides which face the widget shows: when auto battle can be activated, the button is live
    // and bounces; when it cannot, the counter is shown instead.
    const bool a = services_.battle.CanActivateAutoBattle();
    widget->gameObject().SetActive(!IsNeedHidePlayerArmyBotControlButton(tutorialSettings));
    widget->ShowBotControl(true, a);
    widget->UpdateAutoBattleAlpha(false);
    widget->UpdateBotControl(false);
    widget->ShowBattleSpeed(false);
    widget->UpdateBattleSpeed(services_.battle.CurrentBattleSpeed());
    widget->UpdateCounter(services_.battle.Tokens());
    widget->SetActiveCounter(!a);
    widget->SetActiveUpdateBotControl(a);
    const std::string price = Strings::Localize("Notification/AutoBattleBuy", std::string("Buy new auto battles: {0}"));
    // The amount is fixed at 1, so the English text above reads "Buy new auto battles: 1".
    widget->UpdateEmptyCounterDescriptionSoftTip(LocalizationTable::Format(price, {"1"}));
    if (a) widget->StartAutoBattleBounce();
    // An empty delay means no tip. Outside a tutorial the tip appears for a player with no battles
    // yet, after 60; in a tutorial its own settings decide both whether and when.
    std::optional<int32_t> delay;
    if (!tutorialSettings) {
        if (services_.battle.BattlesCount() == 0) delay = static_cast<int32_t>(FirstBattleClickAutoTipDelay);
    } else if (tutorialSettings->ShowPlayerArmyBotControlTips) {
        delay = tutorialSettings->DelayShowPlayerArmyBotControlTips;
    }
    if (delay) widget->ShowClickAutoSoftTip(*delay);
}

// Closes the emoji picker and fills its slots from the deck. An empty deck disables the button and
// ends here.
void MainBattlePanelMediatorUI::Show() {
    MainBattlePanelViewUI* view = View.Get();
    HandViewUI* hand = view ? view->HandView() : nullptr;
    if (!hand) return;
    hand->DisableSlots();
    hand->DisableBackgrounds();
    const std::vector<std::string> codes = services_.battle.EmojiDeckCodes();
    hasEmoji = !codes.empty();
    if (!hasEmoji) {
        hand->DisableEmojiButton();
        return;
    }
    int created = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        Engine::Transform* slot = hand->GetEmojiParent(static_cast<int32_t>(i));
        // Codes are matched to slots by index, so a deck longer than the available slots loses its
        // surplus codes.
        if (!slot) continue;
        const std::string code = codes[i];
        // The click callback may outlive this mediator. Locking fails once the mediator is
        // destroyed, and the value is false once it is disposed, so either way this is not
        // touched.
        std::weak_ptr<bool> life = alive;
        if (services_.battle.TryCreateBattleHandEmojiUI(code, *slot, [this, life, code] {
                if (auto a = life.lock(); a && *a) OnPlayerClickToEmoji(code);
            }))
            ++created;
    }
    // The button also goes when no emoji view could be created, and in the first tutorial battle
    // even if some were.
    if (created == 0 || services_.battle.IsFirstTutorialBattle()) hand->DisableEmojiButton();
}

void MainBattlePanelMediatorUI::Hide() {
    if (auto* v = View.Get()) v->ShowAdvices(false);
}

// Runs at the end of the battle and again from Dispose. The list is non-empty only between
// Initialize and the first release, so the hand is released once. Subscriptions go first, so that
// no signal reaches a hand without a view.
void MainBattlePanelMediatorUI::ReleaseHand() {
    if (handSubscriptions.empty()) return;
    handSubscriptions.clear();
    services_.hand.Release();
}

void MainBattlePanelMediatorUI::Dispose() {
    *alive = false;
    subscriptions.clear();
    // The hand view goes with the panel.
    ReleaseHand();
    if (MainBattlePanelViewUI* view = View.Get()) {
        // The listeners capture this, so they must come off while the view can still be reached.
        if (viewActionListener) view->OnClickBattleMainPanelAction.RemoveListener(viewActionListener);
        if (showCardListener) view->OnShowCardAnimation.RemoveListener(showCardListener);
    }
    if (services_.troopIndication && indicatorsListener) services_.troopIndication->Unsubscribe(indicatorsListener);
    // Clearing the ids makes a second Dispose skip the removals.
    viewActionListener = showCardListener = indicatorsListener = 0;
    BaseMediatorUI::Dispose();
}

// Closes the picker even when sending is blocked. Nothing is displayed from here: ShowEmoji does
// that when a PlayerEmojiSignal arrives.
void MainBattlePanelMediatorUI::OnPlayerClickToEmoji(const std::string& code) {
    HandViewUI* hand = View.Get() ? View.Get()->HandView() : nullptr;
    if (!hand) return;
    hand->DisableSlots();
    hand->DisableBackgrounds();
    if (hand->CanOpenEmojis) services_.battle.SendEmoji(code);
}

void MainBattlePanelMediatorUI::ShowEmoji(const PlayerEmojiSignal& s) {
    MainBattlePanelViewUI* view = View.Get();
    HandViewUI* hand = view ? view->HandView() : nullptr;
    if (!view) return;
    const bool isLocal = s.PlayerIndexInvoker == s.LocalPlayerIndex;
    // The local player has one emoji up at a time; the other side's emojis are not held back by
    // this flag.
    if (isLocal && hand && !hand->CanOpenEmojis) return;
    Engine::Transform* anchor = view->EmojiAnchor(s.PlayerIndexInvoker == 0 ? 0 : 1);
    if (!anchor) return;
    std::shared_ptr<IBattleEmojiView> emoji = services_.battle.TryCreateBattleEmojiUI(s.Code, *anchor);
    if (!emoji) return;
    if (isLocal && hand) {
        // Set only after the view was created, so a failed creation cannot leave the player locked
        // out. Destruction of the emoji view lifts the block.
        hand->CanOpenEmojis = false;
        // The emoji may be destroyed after the hand, so the callback holds a checked reference
        // instead of the raw pointer.
        Engine::Ref<HandViewUI> handRef(hand);
        emoji->OnDestroyed([handRef] {
            if (auto* h = handRef.Get()) h->CanOpenEmojis = true;
        });
    }
    if (s.PlayerIndexInvoker == 1)
        emoji->SetAsEnemyImage();
    else
        emoji->SetAsMirroredEnemyImage();
    if (emoji->Group() == 0) emoji->SetEmojiTextOffset({0, -1.25f, 0});
    float seconds = 0;
    // The emoji's own visible time wins; otherwise the hand's setting applies, or 0 without a
    // hand.
    if (!emoji->TryGetOverrideVisibleTime(seconds)) seconds = hand ? hand->EmojiVisibleTime() : 0.0f;
    const int32_t index = s.PlayerIndexInvoker;
    emoji->ShowAppear(index);
    // The view stores these callbacks, so capturing a shared pointer would make it keep itself
    // alive. The chain is appear, animate for the given seconds, hide, then dispose, and it stops
    // if the view has already gone.
    std::weak_ptr<IBattleEmojiView> weak = emoji;
    emoji->AnimatedEmoji(seconds, [weak, index] {
        if (auto e = weak.lock())
            e->Hide(index, [weak] {
                if (auto e2 = weak.lock()) e2->Dispose();
            });
    });
}

void MainBattlePanelMediatorUI::ProceedMainPanelAction(BattleMainPanelButtonAction action) {
    MainBattlePanelViewUI* view = View.Get();
    if (!view) return;
    AutoBattleControlViewUI* widget = view->AutoBattleUI();
    switch (action) {
    case BattleMainPanelButtonAction::ConfirmConcede:
        view->OpenConcedePopup(false);
        services_.battle.SendConcede();
        break;
    case BattleMainPanelButtonAction::CancelConcedePopup: view->OpenConcedePopup(false); break;
    case BattleMainPanelButtonAction::OpenConcedePopup: view->OpenConcedePopup(true); break;
    case BattleMainPanelButtonAction::ArmyBotControl:
        // When a token can be bought, the click opens the purchase popup instead of switching auto
        // battle on.
        if (services_.battle.CanBuyToken()) {
            if (widget) {
                widget->SetActiveEmptyCounterPopup(true);
                widget->SetActiveSkippedSoftTip(true);
            }
        } else {
            services_.battle.ClickActivateArmyBotControl();
        }
        break;
    // Speeds cycle 1, 2, 3, 1. The widget's number changes when UpdateBattleSpeedSignal comes
    // back, not here.
    case BattleMainPanelButtonAction::SetBattleSpeed: services_.battle.ClickSpeed(NextBattleSpeed(services_.battle.CurrentBattleSpeed())); break;
    case BattleMainPanelButtonAction::BuyAutoBattle:
        services_.battle.BuyAtoBattleInBattle();
        // Reuses the skip action to close the popup and its tip before the widget is rebuilt.
        ProceedMainPanelAction(BattleMainPanelButtonAction::SkipBuyAutoBattle);
        // Without tutorial settings the widget is shown even if the tutorial hid it at the start.
        SetupAutoBattleControl(std::nullopt);
        break;
    case BattleMainPanelButtonAction::SkipBuyAutoBattle:
        if (widget) {
            widget->SetActiveSkippedSoftTip(false);
            widget->SetActiveEmptyCounterPopup(false);
        }
        break;
    }
}

// The notice is shown even when the panel has no auto battle widget.
void MainBattlePanelMediatorUI::OnArmyBotControl(bool status) {
    AutoBattleControlViewUI* widget = View.Get() ? View.Get()->AutoBattleUI() : nullptr;
    if (widget) {
        widget->StopAutoBattleBounce();
        widget->StopClickAutoSoftTip();
        widget->UpdateBotControl(status);
        widget->ShowBotControl(true, status);
        widget->UpdateCounter(services_.battle.Tokens());
        // Speed control appears while auto battle is on, but not against another player.
        widget->ShowBattleSpeed(status && !services_.battle.IsPlayerVersusPlayer());
    }
    services_.battle.ShowNotificationPopup(
        Strings::Localize(status ? "Notification/AutoBattleActivated" : "Notification/AutoBattleDeactivated"));
}

void MainBattlePanelMediatorUI::OnBattleSpeed(int32_t speed) {
    if (auto* widget = View.Get() ? View.Get()->AutoBattleUI() : nullptr) widget->UpdateBattleSpeed(speed);
    // After the battle ends the widget still follows the speed, but no notice such as "2x ..."
    // pops up.
    if (services_.battle.IsBattleEnded()) return;
    services_.battle.ShowNotificationPopup(
        LocalizationTable::Format("{0}x {1}", {std::to_string(speed), Strings::Localize("Notification/SpeedActivated")}));
}

Mathf::Vector3 MainBattlePanelMediatorUI::GetIndicatorClosestPoint(const TroopIndicatorPair& troop,
                                                                   const Engine::RectTransform& indicator) const {
    MainBattlePanelViewUI* view = View.Get();
    // Without a view or banner position the result is the zero vector, so UpdateIndicators checks
    // both before calling.
    if (!view || !troop.BannerPosition) return {};
    const auto& screen = view->world().screen;
    const float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    const float w = indicator.sizeDelta.x, h = indicator.sizeDelta.y;
    Mathf::Vector3 p = view->GetScreenPosition(*troop.BannerPosition);
    // When the whole indicator would fit at the banner's position, the shield's position is used
    // instead. With a 1920 by 1080 screen and a 100 by 80 indicator, that is x from 50 to 1870 and
    // y from 40 to 1040. A banner at (2100, 500) fails the test and is clamped to (1870, 500).
    if (p.x >= w / 2 && p.x <= sw - w / 2 && p.y >= h / 2 && p.y <= sh - h / 2) p = view->GetScreenPosition(troop.ShieldPosition);
    // The shield's position is clamped too. The max keeps the upper bound from falling below the
    // lower one, which std::clamp does not allow: a screen 80 wide with an indicator 100 wide
    // gives 50 for both.
    p.x = std::clamp(p.x, w / 2, std::max(w / 2, sw - w / 2));
    p.y = std::clamp(p.y, h / 2, std::max(h / 2, sh - h / 2));
    return p;
}

void MainBattlePanelMediatorUI::UpdateIndicators(const std::vector<TroopIndicatorPair>& indicators) {
    MainBattlePanelViewUI* view = View.Get();
    if (!view) return;
    for (const TroopIndicatorPair& pair : indicators) {
        Engine::RectTransform* indicator = pair.Indicator.Get();
        if (!pair.BannerPosition || !indicator) return;
        // An indicator is attached to the panel the first time it turns up without a parent,
        // before it is positioned.
        if (!indicator->parent()) view->SetIndicatorParent(*indicator);
        indicator->SetPosition(GetIndicatorClosestPoint(pair, *indicator));
    }
}

void MainBattlePanelMediatorUI::HideWinPointsProgressTutorial() {
    if (auto* v = View.Get()) v->HideWinPointsProgressTutorial();
}

}  // namespace Halvrek::Client::Battle::Hud
