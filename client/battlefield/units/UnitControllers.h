#pragma once
// The plain controllers of a unit's model, shared with the commander's: the death controller switches
// between the alive and the dead body; the visual controller shows the weapon of the current attack and
// the projectile in hand, read from the predicted frame.
#include <vector>

#include "client/battlefield/units/UnitLinks.h"
#include "client/battlefield/views/SimEntityView.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::Client::Battle {

class UnitDeathController {
public:
    UnitDeathController(const SimEntityView* entity, UnitLinks& links, Engine::Transform& unit, float delayDecay)
        : entity_(entity), links_(&links), unit_(&unit), delayDecay_(delayDecay) {}

    // Both body objects must exist: the alive one is active exactly when alive, the dead one when not.
    void SwitchBody(bool alive);
    void OnDeath() { SwitchBody(false); }
    void Reset() { SwitchBody(true); }
    [[nodiscard]] float DelayDecay() const { return delayDecay_; }

private:
    const SimEntityView* entity_;
    UnitLinks* links_;
    Engine::Transform* unit_;
    float delayDecay_;
};

// The attacks of the card a unit or commander belongs to.
struct UnitCardAttacks {
    std::vector<Systems::AssetRefAttackSettings> Attacks;
    Systems::AssetRefAttackSettings RangeAttack;
    [[nodiscard]] bool HasRangeAttack() const { return RangeAttack.Id.Value != 0; }
    // A unit's squad card's attacks, else a troop's commander card's, else none.
    [[nodiscard]] static UnitCardAttacks Read(const SimKit::Frame& frame, SimKit::EntityHandle entity);
};

class UnitVisualController {
public:
    UnitVisualController(const SimKit::Frame& verified, UnitLinks& links, const SimEntityView* entity);

    // Per rendered frame, with the predicted frame.
    void OnUpdateView(const SimKit::Frame& predicted);
    void UpdateUnitVisual();
    void HideShield();

    [[nodiscard]] bool IsAttack() const { return isAttack_; }
    [[nodiscard]] bool IsNearAttack() const { return isNearAttack_; }

private:
    bool isInit_ = false;
    UnitLinks* links_;
    const SimEntityView* entity_;
    UnitCardAttacks attacks_;
    bool isAttack_ = false;
    bool isNearAttack_ = false;
    float attackProgress_ = 0;
    float shootTimePercent_ = 0;
};

}  // namespace Halvrek::Client::Battle
