#pragma once
// Keeps one looping status effect on a unit exactly while a condition holds in the simulation frame:
// the effect is taken from the battle pool when the condition turns true and deactivated (it returns
// itself once its end has played) when it turns false.
#include <memory>

#include "client/battlefield/effects/PooledObject.h"
#include "client/battlefield/views/SimEntityView.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/AuraEffectType.h"

namespace Halvrek::Effects {

class EffectProcessor {
public:
    EffectProcessor(BaseVisualEffect* vfxTemplate, Client::BaseSceneObjectsPool& battlePool,
                    const Client::Battle::SimEntityView& entityView, Engine::Transform* root);
    virtual ~EffectProcessor() = default;
    EffectProcessor(const EffectProcessor&) = delete;
    EffectProcessor& operator=(const EffectProcessor&) = delete;

    void Update(const SimKit::Frame& frame);
    void Play();
    void Stop();
    // The instance shown now, none when hidden.
    [[nodiscard]] BaseVisualEffect* Shown() const { return vfx.Get(); }

protected:
    [[nodiscard]] virtual bool IsProceed(const SimKit::Frame& frame) const = 0;
    [[nodiscard]] SimKit::EntityHandle Entity() const;

private:
    Engine::Ref<const Client::Battle::SimEntityView> entityView;
    Engine::Ref<Engine::Transform> root;
    BaseVisualEffect* vfxTemplate;
    Client::BaseSceneObjectsPool& battlePool;
    Engine::Ref<BaseVisualEffect> vfx;
};

// The view's entity, or the squad of a unit, is berserk.
class BerserkVFXProcessor final : public EffectProcessor {
public:
    using EffectProcessor::EffectProcessor;

protected:
    [[nodiscard]] bool IsProceed(const SimKit::Frame& frame) const override;
};

// The unit's squad is fleeing in fear (its blackboard's "IsFear").
class FearVFXProcessor final : public EffectProcessor {
public:
    static constexpr const char* FearKey = "IsFear";
    using EffectProcessor::EffectProcessor;

protected:
    [[nodiscard]] bool IsProceed(const SimKit::Frame& frame) const override;
};

class StunVFXProcessor final : public EffectProcessor {
public:
    using EffectProcessor::EffectProcessor;

protected:
    [[nodiscard]] bool IsProceed(const SimKit::Frame& frame) const override;
};

// The unit is in the middle of an attack (its throw).
class ThrowVFXProcessor final : public EffectProcessor {
public:
    using EffectProcessor::EffectProcessor;

protected:
    [[nodiscard]] bool IsProceed(const SimKit::Frame& frame) const override;
};

// A living unit that stands in an aura of the processor's kind.
class AuraVFXProcessor final : public EffectProcessor {
public:
    AuraVFXProcessor(Systems::AuraEffectType auraEffectType, BaseVisualEffect* vfxTemplate, Client::BaseSceneObjectsPool& battlePool,
                     const Client::Battle::SimEntityView& entityView, Engine::Transform* root)
        : EffectProcessor(vfxTemplate, battlePool, entityView, root), auraEffectType(auraEffectType) {}

protected:
    [[nodiscard]] bool IsProceed(const SimKit::Frame& frame) const override;

private:
    Systems::AuraEffectType auraEffectType;
};

}  // namespace Halvrek::Effects
