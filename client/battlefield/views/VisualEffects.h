#pragma once
// What the per-body effect controllers need of the battlefield's pooled visual effects: a one-shot
// effect that returns itself to its pool once played out, lasting-effect processors that show their
// effect exactly while a condition of the frame holds, and the battle's effect templates by key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/shell/assets/SceneObjectsPool.h"
#include "platform/simkit/EntityHandle.h"
#include "client/shell/settings/UnitEffectsData.h"
#include "sim/schema/components/AuraEffectType.h"
#include "sim/schema/frame/events/EventBodyMeleeHit.h"
#include "sim/schema/frame/events/EventBodyRangedHit.h"
#include "sim/schema/frame/events/EventChangeIsInvisible.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Client::Battle {

class SimEntityView;

// A pooled effect that ends itself after its longest particle lifetime (beside its IPoolableGO).
class IAutocompleteVisualEffect {
public:
    virtual ~IAutocompleteVisualEffect() = default;
    // Plays where it is, until its owner ends it (footprints).
    virtual void Activate() = 0;
    // Plays at the world position and returns itself when played out.
    virtual void Activate(Engine::Vector3 position) = 0;
    // Detaches to the scene root at the position and lets its particles play out.
    virtual void DeactivateAfterComplete(Engine::Vector3 position) = 0;
    // The key of the sound the caller plays with it.
    [[nodiscard]] virtual std::string SoundKey() const = 0;
};

// Keeps one lasting effect on a body exactly while its condition holds in the frame.
class IEffectProcessor {
public:
    virtual ~IEffectProcessor() = default;
    virtual void Update(const SimKit::Frame& frame) = 0;
    virtual void Stop() = 0;
};

enum class UnitEffectProcessorKind : int32_t { Throw = 0, Berserk = 1, Stun = 2, Fear = 3, Aura = 4 };

struct UnitEffectProcessorSpec {
    UnitEffectProcessorKind Kind = UnitEffectProcessorKind::Throw;
    Systems::AuraEffectType AuraType = Systems::AuraEffectType::Empty;  // for Aura
    std::string EffectKey;
    Engine::Transform* Root = nullptr;
    SimKit::EntityHandle TroopEntity;
    const SimEntityView* Body = nullptr;
};

// The battle's visual effects (the effect provider and the processors of lasting effects).
class IUnitVfxProvider {
public:
    virtual ~IUnitVfxProvider() = default;
    // The template of a one-shot effect (an IAutocompleteVisualEffect); none for an unknown key.
    [[nodiscard]] virtual IPoolableGO* GetTemplateByCode(const std::string& key) = 0;
    // A processor for the lasting effect; none when its template is unknown.
    [[nodiscard]] virtual std::unique_ptr<IEffectProcessor> CreateProcessor(const UnitEffectProcessorSpec& spec, BaseSceneObjectsPool& pool) = 0;
};

// Base of the per-body effect controllers (units, commanders, traps, portals, towers): the body's troop,
// its lasting-effect processors and its spawn and from-invisible effects.
class BaseVFXController {
public:
    using PlaySound = std::function<void(const std::string& key, Engine::Vector3 position)>;
    BaseVFXController(SimKit::EntityHandle troopEntity, const SimEntityView* body, PlaySound playSound, BaseSceneObjectsPool& pool)
        : troopEntityRef(troopEntity), entityView(body), playSound(std::move(playSound)), pool(&pool) {}
    virtual ~BaseVFXController() = default;
    BaseVFXController(const BaseVFXController&) = delete;
    BaseVFXController& operator=(const BaseVFXController&) = delete;

    virtual void HideEffects();
    virtual void OnBodyMeleeHit(const Systems::EventBodyMeleeHit& e) = 0;
    virtual void OnBodyRangedHit(const Systems::EventBodyRangedHit& e) = 0;
    virtual void PlayCriticalStrikeEffect() = 0;
    virtual void OnChangeIsInvisible(const Systems::EventChangeIsInvisible& e) = 0;
    virtual void OnChangeGroundType(GroundType groundType) = 0;
    virtual void PlayDeathEffect() = 0;

    // Every rendered frame with the verified frame: each processor in order, unless the effects are hidden.
    void OnUpdateView(const SimKit::Frame& frame);
    void PlaySpawnEffect(Engine::Transform* root) { PlayAt(spawnTemplate, root); }
    void PlayFromInvisibleEffect(Engine::Transform* root) { PlayAt(fromInvisibleTemplate, root); }

    [[nodiscard]] bool IsHideEffects() const { return isHideEffects; }
    [[nodiscard]] size_t ProcessorCount() const { return processors.size(); }
    [[nodiscard]] SimKit::EntityHandle TroopEntity() const { return troopEntityRef; }

protected:
    // A pooled instance of the template under the parent; none without a template or an instance.
    IAutocompleteVisualEffect* Take(IPoolableGO* effectTemplate, Engine::Transform* parent);
    // A one-shot instance without parent at the root's world position.
    void PlayAt(IPoolableGO* effectTemplate, Engine::Transform* root);

    SimKit::EntityHandle troopEntityRef;
    const SimEntityView* entityView;
    PlaySound playSound;
    BaseSceneObjectsPool* pool;
    std::vector<std::unique_ptr<IEffectProcessor>> processors;
    IPoolableGO* spawnTemplate = nullptr;
    IPoolableGO* fromInvisibleTemplate = nullptr;
    bool isHideEffects = false;
};

// The effect controllers of the bodies that are not soldiers (their links belong to their own views).
enum class BuildingBodyKind : int32_t { Trap = 0, Portal = 1, Tower = 2 };
class IBodyVFXControllers {
public:
    virtual ~IBodyVFXControllers() = default;
    // None when the model has no links of that kind.
    [[nodiscard]] virtual std::unique_ptr<BaseVFXController> Create(BuildingBodyKind kind, Engine::Transform& model,
                                                                    const UnitEffectsData& effects, const SimEntityView* body) = 0;
};

}  // namespace Halvrek::Client::Battle
