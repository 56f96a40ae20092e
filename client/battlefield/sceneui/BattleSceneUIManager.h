#pragma once
// The battle scene's one service for the marks drawn into the battlefield: the placement marker, map
// border and spawn areas (through the battle's placement controller, made once the simulation has a
// verified frame), the order arrows of squads, the fading of troop banners while a banner is selected,
// the tutorial's highlight rings and the tutorial's spawn point of a dropped card.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/hand/HandPorts.h"
#include "client/battle/input/OrderManager.h"
#include "client/battle/scene/BattleGameInfo.h"
#include "client/battle/tutorial/BattleTutorialManager.h"
#include "client/battle/tutorial/TutorialPorts.h"
#include "client/battlefield/effects/OrderTrajectory.h"
#include "client/battlefield/effects/SceneEffects.h"
#include "client/battlefield/effects/VisualEffectProvider.h"
#include "client/battlefield/sceneui/BaseBattleSceneUIController.h"
#include "client/battlefield/sceneui/SceneUIPorts.h"
#include "client/battlefield/units/SquadOrderArrows.h"
#include "client/battlefield/views/TroopView.h"
#include "platform/di/Lifecycle.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Battle {

class BattleSceneUIManager final : public DI::IInitializable,
                                   public DI::ITickable,
                                   public DI::IDisposable,
                                   public ISquadOrderArrows,
                                   public IOrderTrajectories,
                                   public IOrderScene,
                                   public ICardPlaySceneUI,
                                   public ITutorialSceneHighlights {
public:
    static constexpr const char* SceneUIRootName = "SceneUIRoot";

    struct Services {
        Signals::SignalHub& hub;
        IBattleFrames& frames;
        ISceneTroops& battleManager;
        IBattleGameInfo& gameDirector;
        const BattleSceneUISO& battleSceneUISO;
        const BattleLocationsSO* battleLocations;
        Effects::VisualEffectProvider& visualEffectProvider;
        BattlePool& pool;
        IViewTemplateLoader& assets;  // the downloadable templates
        Engine::World& world;
        Engine::TweenManager* tweens = nullptr;  // for the tutorial's rings; none: they resize at once
    };
    struct TutorialSpawnSquadTargetPosition {
        std::string code;
        Mathf::Vector3 position;
    };

    explicit BattleSceneUIManager(Services services) : services_(services) {}
    ~BattleSceneUIManager() override;

    // ---- life ----
    void Initialize() override;
    void Tick() override;
    void Dispose() override;
    void ReturnToPoolObjects();

    // ---- placement (nothing while no controller exists) ----
    void ShowMapBorder(bool status, bool isSpell, bool isOrder) override;
    void ShowReserveTargetPoint(bool isSpell, bool status, const std::string& name, int32_t cardLevel, float radius,
                                int32_t targetMana) override;
    void ShowReserveTargetPoint(bool status, bool isCardReturn, const Troops::TroopData* targetTroopData) override;
    void ShowReserveTargetPointPicture(const std::string& sprite) override;
    void SetPositionReserveTargetPoint(Mathf::Vector3 position) override;
    void ShowNotEnoughManaReserveTargetPoint(bool status, int32_t currentMana) override;

    // ---- order arrows ----
    void ShowOrderTrajectory(const Troops::TroopData& troop) override;
    void HideOrderTrajectory(const Troops::TroopData& troop) override;
    void UpdateOrderTrajectory(const Troops::TroopData& troop, Mathf::Vector3 targetPosition) override;
    void UpdateOrderTrajectory(const Troops::TroopData& troop, const Troops::TroopData& targetTroop) override;
    void HideAlphaOrderTrajectory(const Troops::TroopData& troop) override;
    bool TryGetOrderTrajectory(const Troops::TroopData* troop, Effects::OrderProjectileTrajectory*& trajectory) const;

    // ---- tap effect (squad orders' cancel and defence) ----
    void ShowTapEffect(Mathf::Vector3 position) override;

    // ---- tutorial ----
    void HighlightTutorialTargetPoint(Mathf::Vector3 position) override;
    void HighlightTutorialFlag(Mathf::Vector3 position) override;
    void HighlightTutorialBuilding(Mathf::Vector3 position);
    void HighlightTutorialSquadViewRadius(Mathf::Vector3 position, const std::string& code) override;
    void HideTutorialEffects() override;
    void SetTutorialSpawnSquadTargetPosition(const std::string& code, Mathf::Vector3 position) override;
    bool TryGetTutorialSpawnSquadTargetPosition(const std::string& code, Mathf::Vector3& position) override;

    [[nodiscard]] BaseBattleSceneUIController* Controller() const { return uiController.get(); }
    [[nodiscard]] size_t OrderTrajectoryCount() const { return orderTrajectories.size(); }
    [[nodiscard]] size_t TutorialEffectCount() const { return tutorialEffects.size(); }

private:
    void TryCreateController();
    void UpdateBannerFading();
    void ShowTutorialHighlight(const std::string& key, Mathf::Vector3 position);
    void OnTrajectoryHide(const Effects::OrderProjectileTrajectory* arrow);

    Services services_;
    std::unique_ptr<BaseBattleSceneUIController> uiController;
    bool uiControllerInitialized = false;
    Effects::TapEffect* tapEffectTemplate = nullptr;
    std::map<const Troops::TroopData*, Engine::Ref<Effects::OrderProjectileTrajectory>> orderTrajectories;
    Effects::OrderProjectileTrajectory* orderTrajectoryTemplate = nullptr;
    bool lastFadeLocalTeam = false;
    bool lastFadeOpponentTeam = false;
    int32_t lastAmountTroops = 0;
    std::vector<Engine::Ref<TutorialSceneHighlightEffect>> tutorialEffects;
    std::optional<TutorialSpawnSquadTargetPosition> tutorialSpawnSquadTargetPosition;
    Signals::SignalSubscription finishBattle_;
    // The arrow whose Hide event is being handled: its handler is not cleared from inside itself.
    const Effects::OrderProjectileTrajectory* hidingArrow_ = nullptr;
    // Arrows keep their handler until reused; a handler that outlives the manager does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Battle
