#include "client/battle/scene/installer/UnitEffectPorts.h"

#include "client/battle/assets/BattleProviders.h"
#include "client/battlefield/effects/EffectProcessors.h"
#include "client/battlefield/effects/VisualEffects.h"

namespace Halvrek::Client::Battle {

namespace {

class ProcessorPort final : public IEffectProcessor {
public:
    explicit ProcessorPort(std::unique_ptr<Effects::EffectProcessor> processor) : processor_(std::move(processor)) {}
    void Update(const SimKit::Frame& frame) override { processor_->Update(frame); }
    void Stop() override { processor_->Stop(); }

private:
    std::unique_ptr<Effects::EffectProcessor> processor_;
};

}  // namespace

IPoolableGO* WarmedUnitEffects::GetTemplateByCode(const std::string& key) {
    Effects::VisualEffectWithAutocomplete* effect = nullptr;
    return !key.empty() && provider_.GetTemplateByCode(key, effect) ? effect : nullptr;
}

std::unique_ptr<IEffectProcessor> WarmedUnitEffects::CreateProcessor(const UnitEffectProcessorSpec& spec, BaseSceneObjectsPool& pool) {
    Effects::BaseVisualEffect* effect = nullptr;
    if (spec.Body == nullptr || spec.EffectKey.empty() || !provider_.GetTemplateByCode(spec.EffectKey, effect)) return nullptr;
    std::unique_ptr<Effects::EffectProcessor> processor;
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
