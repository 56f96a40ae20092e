#pragma once
// The view of a lasting aura carried by a squad or placed on the map: its pooled effect follows the
// carrier and switches between hidden, holder-only and holder-with-radius as the carrier's visibility
// and the presence of targets change; when the view goes, the effect fades out and returns itself.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/views/ChildRef.h"
#include "client/battlefield/views/SimEntityView.h"
#include "client/battlefield/views/TroopData.h"
#include "platform/engine/ParticleSystem.h"

namespace Halvrek::Client {
class AuraData;
}

namespace Halvrek::Client::Battle {


// The client's aura views by the aura settings' code (the settings provider).
class IAuraLookup {
public:
    virtual ~IAuraLookup() = default;
    virtual bool TryGetSquadAura(std::string_view code, std::shared_ptr<const AuraData>& aura) const = 0;
};

class AuraEffect : public Engine::Behaviour<AuraEffect> {
public:
    enum class DisplayType : int32_t { Invisible = 0, Holder = 1, Radius = 2 };
    // Hands the effect back to its provider.
    std::function<void()> ReturnToPool;
    ChildRefs<Engine::ParticleSystem> _particles;
    ChildRefs<Engine::ParticleSystem> _radiusParticles;

    virtual void Activate();
    void Deactivate();
    void SetStatus(DisplayType type);
    static void Show(const std::vector<Engine::ParticleSystem*>& particles, bool loop, bool clear = false);
    [[nodiscard]] DisplayType CurrentDisplayType() const { return currentDisplayType; }
    [[nodiscard]] bool IsDeactivating() const { return isDeactivate; }
    void Update() override;

private:
    [[nodiscard]] std::vector<Engine::ParticleSystem*> Particles() const { return ResolveAll(gameObject(), _particles); }
    [[nodiscard]] std::vector<Engine::ParticleSystem*> RadiusParticles() const { return ResolveAll(gameObject(), _radiusParticles); }
    DisplayType currentDisplayType = DisplayType::Invisible;
    bool isDeactivate = false;
};

class AuraView final : public SimulationCallbacks<AuraView> {
public:
    static constexpr float FollowSmoothTime = 0.15f;

    AuraView() = default;
    AuraView(const AuraView& other) : SimulationCallbacks<AuraView>(other) {}

    void UpdateFromFrame(const SimKit::Frame& frame);
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    [[nodiscard]] AuraEffect* Effect() const { return auraEffect.Get(); }
    [[nodiscard]] bool HideIfNoTargets() const { return hideIfNoTargets; }

    void Update() override;
    void OnDisable() override;

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override;

private:
    // The troop view on the same object, none for an aura placed on the map.
    [[nodiscard]] Troops::ITroopView* Troop() const;
    void TryInitialize(const SimKit::Frame& frame, SimKit::EntityHandle entity);
    void CreateEffect(const std::string& effectKey, Engine::Vector3 position);
    void InnerUpdate(const SimKit::Frame& frame, SimKit::EntityHandle entity);

    std::shared_ptr<IAuraLookup> settingsProvider;
    std::shared_ptr<IBattleAuraProvider> battleAuraProvider;
    std::shared_ptr<IBattleWarmState> battleResourceWarmer;
    std::shared_ptr<Troops::ITroopRegistry> registry;
    bool isInitialized = false;
    bool hideIfNoTargets = false;
    Engine::Vector3 targetPosition;
    Engine::Vector3 velocity;
    Engine::Ref<AuraEffect> auraEffect;
};

}  // namespace Halvrek::Client::Battle
