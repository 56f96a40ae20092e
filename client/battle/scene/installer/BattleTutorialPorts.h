#pragma once
// The battle tutorial in the battle scope: the hand, camera and troop views as the tutorial manager asks
// for them, the scene's flags it points at, and the runner that starts the manager once a tutorial
// battle runs and ends it with the scope.
#include <memory>
#include <vector>

#include "client/battle/tutorial/BattleTutorialManager.h"
#include "client/battlefield/buildings/FlagView.h"
#include "client/battlefield/views/BattleSession.h"
#include "platform/di/Lifecycle.h"

namespace Halvrek::Client::Battle {

class BattleManager;
class CameraControl;
class HandController;

class HandControllerTutorialHand final : public ITutorialHand {
public:
    explicit HandControllerTutorialHand(HandController& controller) : controller_(controller) {}
    void SetTutorial(bool isTutorial) override;
    void SetTutorialTargetCard(int32_t slotID, Mathf::Vector3 targetPosition) override;
    void ClearTutorialTargetCard() override;
    void SelectSlotTutorial(bool status, int32_t slotID) override;
    void HighlightManaTutorial(bool status) override;
    bool TryGetCurrentSlotID(int32_t& slotID) const override;
    bool TryGetCardPosition(int32_t slotID, Mathf::Vector3& screenPosition) const override;

private:
    HandController& controller_;
};

// Without a camera control in the scene there is nothing to lock.
class CameraControlTutorialCamera final : public ITutorialCamera {
public:
    explicit CameraControlTutorialCamera(std::shared_ptr<CameraControl> camera) : camera_(std::move(camera)) {}
    void SetLocked(bool isLocked) override;

private:
    std::shared_ptr<CameraControl> camera_;
};

// The scene's flags, as their views register.
class SceneFlags final : public IBattleFlags {
public:
    void AddFlag(FlagView& flag) override { flags_.emplace_back(&flag); }
    [[nodiscard]] std::vector<Mathf::Vector3> Positions() const;

private:
    std::vector<Engine::Ref<FlagView>> flags_;
};

class TroopViewsTutorial final : public ITutorialTroopViews {
public:
    explicit TroopViewsTutorial(SceneFlags& flags) : flags_(flags) {}
    [[nodiscard]] std::vector<Mathf::Vector3> FlagPositions() const override { return flags_.Positions(); }
    void Select(const Troops::TroopData& troop, bool status, bool second) override {
        if (troop.view) troop.view->Select(status, second);
    }
    void SelectBanner(const Troops::TroopData& troop, bool status, bool second) override {
        if (troop.view) troop.view->SelectBanner(status, second);
    }

private:
    SceneFlags& flags_;
};

// Starts the tutorial manager on the first frame a tutorial battle runs (after the battle's start has
// opened the main panel, so that the tutorial panel goes over it); its end comes with the scope's.
class BattleTutorialRunner final : public DI::ITickable {
public:
    BattleTutorialRunner(IBattleSession& session, const BattleManager& battle, BattleTutorialManager::Services services)
        : session_(session), battle_(battle), services_(services) {}
    void Tick() override;
    [[nodiscard]] BattleTutorialManager* Manager() const { return manager_.get(); }

private:
    IBattleSession& session_;
    const BattleManager& battle_;
    BattleTutorialManager::Services services_;
    std::unique_ptr<BattleTutorialManager> manager_;
};

}  // namespace Halvrek::Client::Battle
