#pragma once
// The soldiers' and commanders' effects over the battle's effect provider: one-shot templates by key
// and the processors of lasting effects, each made only when its warmed template carries its effect.
#include <memory>
#include <string>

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

}  // namespace Halvrek::Client::Battle
