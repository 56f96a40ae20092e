/*
 * Makes effect objects for the battle's units and buildings, answering null for whatever cannot be
 * made. For units, a key gives a one-shot template and a spec gives a processor chosen by its kind
 * and wrapped in ProcessorPort. For portals and towers, a controller is built over the links
 * component found on their model. The factories hold the provider and the pool by reference, so
 * both must outlive them.
 */
#include "client/battle/scene/installer/UnitEffectPorts.h"

#include "client/battle/assets/BattleProviders.h"
#include "client/battle/assets/BattleResourceWarmer.h"
#include "client/battlefield/effects/EffectProcessors.h"
#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/effects/VisualEffects.h"
#include "client/battlefield/views/SimEntityView.h"

namespace Halvrek::Client::Battle {

namespace {

// Owns a concrete processor and forwards to it, so callers depend on IEffectProcessor alone. The
// pointer is used without a test and must not be null; CreateProcessor wraps one only after making
// it.
class ProcessorPort final : public IEffectProcessor {
public:
    explicit ProcessorPort(std::unique_ptr<Effects::EffectProcessor> processor) : processor_(std::move(processor)) {}
    void Update(const SimKit::Frame& frame) override { processor_->Update(frame); }
    void Stop() override { processor_->Stop(); }

private:
    std::unique_ptr<Effects::EffectProcessor> processor_;
};

// A building's body effects: its death effect, nothing on hits, ground or visibility changes.
template <class Controller>
class BuildingEffects final : public BaseVFXController {
public:
    // The body may be null: the base then gets a default entity handle. Of the unit's effects only
    // deathEffect is read, so other entries have no influence on a building.
    BuildingEffects(const BaseBuildingLinks& links, const UnitEffectsData& effects, const SimEntityView* body, BaseSceneObjectsPool& pool,
                    const IBattleVfxProvider& vfx)
        : BaseVFXController(body != nullptr ? body->EntityRef : SimKit::EntityHandle{}, body, nullptr, pool),
          building_(links.GroundEffectRoot(), effects.deathEffect, pool, vfx) {}
    void OnBodyMeleeHit(const Systems::EventBodyMeleeHit&) override {}
    void OnBodyRangedHit(const Systems::EventBodyRangedHit&) override {}
    void PlayCriticalStrikeEffect() override {}
    void OnChangeIsInvisible(const Systems::EventChangeIsInvisible&) override {}
    void OnChangeGroundType(GroundType) override {}
    void PlayDeathEffect() override { building_.PlayDeathEffect(); }

private:
    // The controller for the building's kind, given by the template argument; it plays the death
    // effect in place of the base.
    Controller building_;
};

}  // namespace

// Asked of the warmer on every call and not cached, so a view that polls sees the change at once.
bool BattleWarmerState::IsWarmed() const { return warmer_.IsWarmed(); }

// The links component must match the kind: a Portal whose model carries only TowerBuildingLinks
// gets null, just as a Trap does. Callers have to expect null.
std::unique_ptr<BaseVFXController> BuildingEffectControllers::Create(BuildingBodyKind kind, Engine::Transform& model,
                                                                     const UnitEffectsData& effects, const SimEntityView* body) {
    const Engine::GameObject& o = model.gameObject();
    switch (kind) {
        case BuildingBodyKind::Portal:
            if (const auto* links = o.GetComponent<PortalBuildingLinks>())
                return std::make_unique<BuildingEffects<PortalVFXController>>(*links, effects, body, pool_, effects_);
            break;
        case BuildingBodyKind::Tower:
            if (const auto* links = o.GetComponent<TowerBuildingLinks>())
                return std::make_unique<BuildingEffects<TowerVFXController>>(*links, effects, body, pool_, effects_);
            break;
        case BuildingBodyKind::Trap:
            break;  // the trap views bring their own controller
    }
    return nullptr;
}

IPoolableGO* WarmedUnitEffects::GetTemplateByCode(const std::string& key) {
    Effects::VisualEffectWithAutocomplete* effect = nullptr;
    // The empty key is ruled out first, so the provider is never asked for it.
    return !key.empty() && provider_.GetTemplateByCode(key, effect) ? effect : nullptr;
}

std::unique_ptr<IEffectProcessor> WarmedUnitEffects::CreateProcessor(const UnitEffectProcessorSpec& spec, BaseSceneObjectsPool& pool) {
    Effects::BaseVisualEffect* effect = nullptr;
    // These tests must stay ahead of the switch, where every case dereferences spec.Body.
    if (spec.Body == nullptr || spec.EffectKey.empty() || !provider_.GetTemplateByCode(spec.EffectKey, effect)) return nullptr;
    std::unique_ptr<Effects::EffectProcessor> processor;
    // The cases differ in the class they make, and Aura also passes its type. A value outside
    // these kinds leaves processor null, which the last line turns into a null result.
    switch (spec.Kind) {
        case UnitEffectProcessorKind::Throw:
            processor = std::make_unique<Effects::ThrowVFXProcessor>(effect, pool, *spec.Body, spec.Root);
            break;
        case UnitEffectProcessorKind::Berserk:
            processor = std::make_unique<Effects::BerserkVFXProcessor>(effect, pool, *spec.Body, spec.Root);
            break;
        case UnitEffectProcessorKind::Stun:
            processor = std::make_unique<Effects::StunVFXProcessor>(effect, pool, *spec.Body, spec.Root);
            break;
        case UnitEffectProcessorKind::Fear:
            processor = std::make_unique<Effects::FearVFXProcessor>(effect, pool, *spec.Body, spec.Root);
            break;
        case UnitEffectProcessorKind::Aura:
            processor = std::make_unique<Effects::AuraVFXProcessor>(spec.AuraType, effect, pool, *spec.Body, spec.Root);
            break;
    }
    return processor ? std::make_unique<ProcessorPort>(std::move(processor)) : nullptr;
}

}  // namespace Halvrek::Client::Battle
