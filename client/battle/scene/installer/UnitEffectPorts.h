#pragma once
// The soldiers' and commanders' effects over the battle's effect provider: one-shot templates by key
// and the processors of lasting effects, each made only when its warmed template carries its effect.
#include <memory>
#include <string>

#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/views/VisualEffects.h"

namespace Halvrek::Client::Battle {

class BattleVfxProvider;

class WarmedUnitEffects final : public IUnitVfxProvider {
public:
    explicit WarmedUnitEffects(BattleVfxProvider& provider) : provider_(provider) {}
    [[nodiscard]] IPoolableGO* GetTemplateByCode(const std::string& key) override;
    [[nodiscard]] std::unique_ptr<IEffectProcessor> CreateProcessor(const UnitEffectProcessorSpec& spec, BaseSceneObjectsPool& pool) override;

private:
    BattleVfxProvider& provider_;
};

class BattleResourceWarmer;

// The warmer's state, as the building views wait for it.
class BattleWarmerState final : public IBattleWarmState {
public:
    explicit BattleWarmerState(const BattleResourceWarmer& warmer) : warmer_(warmer) {}
    [[nodiscard]] bool IsWarmed() const override;

private:
    const BattleResourceWarmer& warmer_;
};

// The portals' and towers' effect controllers over their models' links: each plays its death effect from
// the warmed templates at its ground effect root; the rest of the body effects do not apply to buildings.
class BuildingEffectControllers final : public IBodyVFXControllers {
public:
    BuildingEffectControllers(BaseSceneObjectsPool& pool, const IBattleVfxProvider& effects) : pool_(pool), effects_(effects) {}
    [[nodiscard]] std::unique_ptr<BaseVFXController> Create(BuildingBodyKind kind, Engine::Transform& model, const UnitEffectsData& effects,
                                                            const SimEntityView* body) override;

private:
    BaseSceneObjectsPool& pool_;
    const IBattleVfxProvider& effects_;
};

}  // namespace Halvrek::Client::Battle
