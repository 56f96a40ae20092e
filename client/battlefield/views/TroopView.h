#pragma once
// The view script on the scene object of every troop entity (squads, commanders, traps, portals and
// towers): registers the troop with the battle client as a TroopData record on the first frame its
// components are readable, keeps its position, visibility, berserk and reload state in step with the
// verified frame, turns its damage events into floating numbers and a flash of its banner's health bar,
// plays its arrival sound once, and unregisters it when it dies or its object goes. It takes its banner
// from the battle's pool and connects it to the off-screen indicators, and shows its selection rings
// while selected; banner and rings draw themselves.
#include <cstdint>
#include <memory>
#include <string>

#include "client/battlefield/views/HealthChanges.h"
#include "client/battlefield/views/SelectionRings.h"
#include "client/battlefield/views/SimEntityView.h"
#include "client/battlefield/views/TroopData.h"

namespace Halvrek::Client {
class BaseSceneObjectsPool;
class EffectsAudioController;
}

namespace Halvrek::Client::Battle {

class IBannerIcons;
class IBannerPlacements;
class IBattleTemplates;
class ITroopIndicationProvider;
class TroopBanner;

// The order arrows of the scene (the battle scene UI manager).
class IOrderTrajectories {
public:
    virtual ~IOrderTrajectories() = default;
    virtual void HideOrderTrajectory(const Troops::TroopData& troop) = 0;
};

// Whether a troop shows the reload mark: a squad unit's or the troop's own attack reloads, an invisible
// perk waits, a trap reloads, or a visible troop can hide.
class TroopReloadStatus {
public:
    [[nodiscard]] static bool IsReload(const SimKit::Frame& frame, SimKit::EntityHandle entity);
};

class TroopView final : public SimulationCallbacks<TroopView>, public Troops::ITroopView, public IMarkOwnable {
public:
    static constexpr float PortalRadius = 3.0f;
    static constexpr float TowerRadius = 3.0f;

    // Editor fields: the key of the banner's template (without one the troop has no banner) and the
    // effect sound played where the troop first stands (none when empty).
    std::string _bannerTemplateRef;
    std::string _spawnSoundKey;

    TroopView() = default;
    TroopView(const TroopView& other)
        : SimulationCallbacks<TroopView>(other), _bannerTemplateRef(other._bannerTemplateRef), _spawnSoundKey(other._spawnSoundKey) {}

    // ITroopView
    [[nodiscard]] Troops::TroopType GetTroopType() const override { return troopType_; }
    [[nodiscard]] Mathf::Vector3 Position() const override { return position_; }
    [[nodiscard]] bool IsVisible() const override { return isVisible_; }
    [[nodiscard]] bool IsBerserk() const override { return isBerserk_; }
    [[nodiscard]] bool Exists() const override { return !gameObject().IsDestroyed(); }
    [[nodiscard]] SimKit::EntityHandle Entity() const override { return SimulationCallbacks<TroopView>::Entity(); }
    [[nodiscard]] bool HasEntityBinding() const override { return gameObject().GetComponent<SimEntityView>() != nullptr; }

    void Select(bool status, bool playTargetEffect) override;
    void SelectBanner(bool status, bool isTarget) override;
    void ShowEfficiencyOrder(bool status, int32_t efficiencyType) override;
    [[nodiscard]] bool IsBannerSelected() const override;
    void FadeBanner(bool status) override;
    [[nodiscard]] bool IsSelected() const { return selected_; }
    [[nodiscard]] ISelectionRing* RadiusRing() const { return radiusRing_.get(); }
    [[nodiscard]] ISelectionRing* AttackRing() const { return attackRing_.get(); }

    // IMarkOwnable
    [[nodiscard]] Engine::Transform* GetOwnerTransform() const override { return gameObject().IsDestroyed() ? nullptr : &transform(); }
    [[nodiscard]] Engine::Vector3 GetShowPosition() const override { return position_; }

    [[nodiscard]] const std::shared_ptr<Troops::TroopData>& Data() const { return troopData_; }
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] bool IsDead() const { return dead_; }
    [[nodiscard]] bool IsReloadStatus() const override { return isReloadStatus_; }
    [[nodiscard]] float Radius() const { return radius_; }
    [[nodiscard]] float AttackTrueRange() const { return attackRange_ * attackRangeMultiplier_ - radius_; }
    [[nodiscard]] int32_t StartHealth() const { return startHealth_; }
    // The banner's offset from the troop: the card's for the troop's side (zero for an unknown card),
    // plus the location's for a portal or a tower.
    [[nodiscard]] Mathf::Vector3 BannerOffset() const { return bannerOffset_; }
    // The troop's banner; none before initialisation and after death.
    [[nodiscard]] TroopBanner* Banner() const;

    // The world point of the banner's shield when the banner went (the squad's reward mark starts there).
    [[nodiscard]] Engine::Vector3 LastBannerShieldPosition() const { return lastBannerShieldPosition_; }
    void SetLastBannerShieldPosition(Engine::Vector3 position) { lastBannerShieldPosition_ = position; }

    void Start() override;
    void OnDisable() override;
    // One view update on the verified frame (what the running battle does once per rendered frame).
    void UpdateFromFrame(const SimKit::Frame& frame);

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override;

private:
    bool TryInitialize(const SimKit::Frame& frame, SimKit::EntityHandle entity);
    void Synchronize(const SimKit::Frame& frame, SimKit::EntityHandle entity);
    void RunDeathActions();
    void SpawnBanner();
    // A ring of the kind, taken once, that goes back to the pool when its hide has finished.
    void TakeRing(std::unique_ptr<ISelectionRing>& slot, ISelectionRings::Kind kind);
    void EaseRings();
    void ReturnRings();
    void UpdateBanner(const SimKit::Frame& frame, SimKit::EntityHandle entity);

    std::shared_ptr<Troops::ITroopRegistry> registry_;
    std::shared_ptr<ITroopHealthChanges> healthChanges_;
    std::shared_ptr<IOrderTrajectories> trajectories_;
    std::shared_ptr<BaseSceneObjectsPool> pool_;
    std::shared_ptr<IBattleTemplates> templates_;
    std::shared_ptr<IBannerIcons> icons_;
    std::shared_ptr<ITroopIndicationProvider> indicators_;
    std::shared_ptr<IBannerPlacements> placements_;
    std::shared_ptr<EffectsAudioController> sounds_;
    Engine::Ref<TroopBanner> banner_;
    std::shared_ptr<ISelectionRings> rings_;
    std::unique_ptr<ISelectionRing> radiusRing_, attackRing_;
    Mathf::Vector3 radiusVelocity_, attackVelocity_;
    float lastAttackRingSize_ = 0;
    bool selected_ = false, local_ = false;
    bool bannerNeedsUpdate_ = false;
    ViewSubscriptions events_;
    std::shared_ptr<Troops::TroopData> troopData_;
    Troops::TroopType troopType_ = Troops::TroopType::Squad;
    Mathf::Vector3 position_;
    bool isVisible_ = true;
    bool isBerserk_ = false;
    bool isReloadStatus_ = false;
    float radius_ = 0;
    float attackRange_ = 0;
    float attackRangeMultiplier_ = 1;
    int32_t startHealth_ = 0;
    Mathf::Vector3 bannerOffset_;
    Engine::Vector3 lastBannerShieldPosition_;
    bool initialized_ = false;
    bool dead_ = false;
};

}  // namespace Halvrek::Client::Battle
