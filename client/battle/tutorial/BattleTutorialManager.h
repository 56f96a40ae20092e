#pragma once
// The client side of the battle tutorial: each tutorial event of the simulation becomes the step's
// message, a pointing hand, highlight rings, the one card or order the player may give, a selected
// squad and HUD highlights; completing a step clears all of that and reports it to analytics. The
// player's free input is locked from start to end. Also the ring the highlights show.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/tutorial/TutorialPorts.h"
#include "client/battlefield/views/SimEventDispatcher.h"
#include "client/ui/PoolableView.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"
#include "sim/schema/frame/events/BattleEvents.h"

namespace Halvrek::Client::Battle {

class BattleTutorialManager {
public:
    struct Services {
        Signals::SignalHub& hub;
        SimEventDispatcher& events;
        ITutorialHand& hand;
        ITutorialOrders& orders;
        ITutorialCamera& camera;
        ITutorialTroopSource& troops;
        ITutorialTroopViews& troopViews;
        ITutorialSceneHighlights& sceneUI;
        ITutorialProgress& progress;
    };
    explicit BattleTutorialManager(Services services) : services_(services) {}
    ~BattleTutorialManager();
    BattleTutorialManager(const BattleTutorialManager&) = delete;
    BattleTutorialManager& operator=(const BattleTutorialManager&) = delete;

    // The script's start: subscribes, locks and fires StartTutorialSignal.
    void Start();
    // The script's end: unlocks and fires FinishTutorialSignal (once; also on destruction).
    void OnDestroy();
    void LockManagers(bool status);

    void OnApplyCard(const Systems::EventApplyCardTutorial& e);
    void OnShowDescription(const Systems::EventShowDescriptionTutorial& e);
    void OnMovement(const Systems::EventSetSquadOrderMovementTutorial& e);
    void OnShowSquadInfo(const Systems::EventShowSquadInfoTutorial& e);
    void OnDefense(const Systems::EventSetSquadOrderDefenseTutorial& e);
    void OnAttack(const Systems::EventSetSquadOrderAttackTutorial& e);
    void OnCancelOrder(const Systems::EventSetSquadCancelOrderTutorial& e);
    void OnShowPointInfo(const Systems::EventShowPointInfoTutorial& e);
    void OnArmyBotControl(const Systems::EventSetPlayerArmyBotControlTutorial& e);
    void OnCompleteStep(const Systems::EventCompleteStepTutorial& e);

    // "{index}_{step}_{code}" with what follows the one "/" of a two-piece code; empty outside a tutorial.
    [[nodiscard]] std::string AnalyticsStepCode(const std::string& stepCode);
    [[nodiscard]] int32_t StepIndex() const { return stepIndex; }
    [[nodiscard]] const std::shared_ptr<Troops::TroopData>& SelectedSquad() const { return selectedSquad; }

private:
    void ShowStep(const std::string& code);
    void SelectSquad(const std::shared_ptr<Troops::TroopData>& squad);
    bool TryGetTroop(int32_t team, SimKit::EntityHandle entity, std::shared_ptr<Troops::TroopData>& troop) const;

    Services services_;
    bool started_ = false;
    bool isWinPointsHighlighted = false;
    bool isManaCostHighlighted = false;
    std::shared_ptr<Troops::TroopData> selectedSquad;
    int32_t stepIndex = 1;
    std::vector<SimEventSubscription> subscriptions_;
};

// The tutorial's highlight ring: grows in when activated, shrinks out and is destroyed when deactivated.
class TutorialSceneHighlightEffect final : public Engine::Cloneable<TutorialSceneHighlightEffect, UI::PoolableView> {
public:
    static constexpr float SizeDuration = 0.5f;
    float _radius = 1;
    UI::ViewLink<Engine::RectTransform> _canvasTransform;
    Engine::TweenManager* tweens = nullptr;

    [[nodiscard]] bool IsUIElement() const override { return false; }
    void OnEnable() override;
    void OnDestroy() override;
    void Activate();
    void Deactivate();

private:
    void SetSize(float side);
    Engine::TweenHandle SizeTween(float side);
    [[nodiscard]] float Size() const;
    Engine::TweenHandle canvasSizeSequence;
};

}  // namespace Halvrek::Client::Battle
