#pragma once
// The effects of a unit's or commander's body: spawn puff, hit sparks, critical-strike burst, the puff
// when its squad leaves invisibility, death effect, footprints that follow the ground it walks on, and
// the lasting effects (throwing, berserk, stunned, feared, standing in an aura) through processors.
#include <vector>

#include "client/battlefield/units/UnitLinks.h"
#include "client/battlefield/views/VisualEffects.h"
#include "client/shell/settings/UnitEffectsData.h"

namespace Halvrek::Client::Battle {

class GroundDirector;

// The effect roots of a model, found on its links.
struct UnitEffectRootsView {
    Engine::Transform* GroundEffectRoot = nullptr;
    Engine::Transform* OnUnitEffectRoot = nullptr;
    Engine::Transform* MeleeHitEffectRoot = nullptr;
    Engine::Transform* ThrowEffectRoot = nullptr;
    std::vector<Engine::Transform*> FootprintRoots;
    [[nodiscard]] static UnitEffectRootsView Of(const UnitLinks& links);
};

class UnitVFXController final : public BaseVFXController {
public:
    UnitVFXController(UnitEffectRootsView roots, UnitEffectsData data, BaseSceneObjectsPool& pool, SimKit::EntityHandle troopEntity,
                      const SimEntityView* body, PlaySound playSound, const GroundDirector* groundDirector,
                      IUnitVfxProvider& effectProvider);

    void HideEffects() override;
    void OnBodyMeleeHit(const Systems::EventBodyMeleeHit& e) override;
    void OnBodyRangedHit(const Systems::EventBodyRangedHit& e) override;
    void PlayCriticalStrikeEffect() override;
    void OnChangeIsInvisible(const Systems::EventChangeIsInvisible& e) override;
    void OnChangeGroundType(GroundType groundType) override;
    void PlayDeathEffect() override;

    [[nodiscard]] const std::vector<IAutocompleteVisualEffect*>& Footprints() const { return footprints_; }

private:
    [[nodiscard]] SimKit::EntityHandle BodyEntity() const;

    UnitEffectRootsView roots_;
    UnitEffectsData data_;
    IUnitVfxProvider* provider_;
    const GroundDirector* ground_;
    IPoolableGO* meleeHitTemplate_ = nullptr;
    IPoolableGO* rangedHitTemplate_ = nullptr;
    IPoolableGO* deathTemplate_ = nullptr;
    IPoolableGO* criticalStrikeTemplate_ = nullptr;
    std::vector<IAutocompleteVisualEffect*> footprints_;
};

}  // namespace Halvrek::Client::Battle
