/*
 * Keeps a unit's or commander's model in step with the simulation: which body shows, which weapon
 * is in hand and whether the projectile is visible. The card's attacks are read once at
 * construction; each frame's attack state then becomes cached flags, which UpdateUnitVisual writes
 * to the objects found through the links.
 */
#include "client/battlefield/units/UnitControllers.h"

#include <algorithm>

#include "client/battlefield/views/FrameValues.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

// If either path resolves to nothing, neither object is touched.
void UnitDeathController::SwitchBody(bool alive) {
    Engine::Transform* aliveBody = links_->Resolve(links_->GetDeath()._aliveGO);
    Engine::Transform* deadBody = links_->Resolve(links_->GetDeath()._deadGO);
    if (aliveBody == nullptr || deadBody == nullptr) return;
    aliveBody->gameObject().SetActive(alive);
    deadBody->gameObject().SetActive(!alive);
}

// The troop branch is tried only for entities without a Unit, so a unit whose squad card is not
// found yields no attacks.
UnitCardAttacks UnitCardAttacks::Read(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    UnitCardAttacks out;
    if (const auto* unit = frame.TryGetPointer<Unit>(entity)) {
        if (const auto* card = frame.FindAsset<SquadCardSettings>(unit->Settings.Id)) {
            out.Attacks = card->Attacks;
            out.RangeAttack = card->RangeAttack;
        }
    } else if (const auto* troop = frame.TryGetPointer<Troop>(entity)) {
        if (const auto* card = frame.FindAsset<CommanderCardSettings>(troop->Settings.Id)) {
            out.Attacks = card->Attacks;
            out.RangeAttack = card->RangeAttack;
        }
    }
    return out;
}

UnitVisualController::UnitVisualController(const SimKit::Frame& verified, UnitLinks& links, const SimEntityView* entity)
    : links_(&links), entity_(entity) {
    if (entity_ != nullptr) attacks_ = UnitCardAttacks::Read(verified, entity_->EntityRef);
    isInit_ = true;
}

void UnitVisualController::OnUpdateView(const SimKit::Frame& predicted) {
    if (!isInit_ || entity_ == nullptr || entity_->EntityRef.IsNone()) return;
    const auto* attack = predicted.TryGetPointer<UnitAttack>(entity_->EntityRef);
    if (attack != nullptr && !attacks_.Attacks.empty()) {
        const bool awaitReload = static_cast<bool>(attack->IsAwaitReload);
        const bool isAttack = static_cast<bool>(attack->IsAttack);
        // While a reload is awaited, an attack counts only once its hit has proceeded.
        isAttack_ = !awaitReload ? isAttack : static_cast<bool>(attack->IsHitProceed) && isAttack;
        attackProgress_ = ToFloat(attack->AttackProgress);
        const auto last = static_cast<int32_t>(attacks_.Attacks.size()) - 1;
        // With three attacks, id 5 becomes 2 and id -1 becomes 0. The list must not be empty here,
        // or the upper bound would be -1.
        const auto index = static_cast<size_t>(std::clamp(attack->AttackId, 0, last));
        const auto* settings = predicted.FindAsset<AttackSettings>(attacks_.Attacks[index].Id);
        shootTimePercent_ = settings != nullptr ? ToFloat(settings->GetSettings().HitTime) : 0.0f;
        const bool melee = settings != nullptr && !settings->IsRanged();
        // With a ranged attack on the card, the melee weapon shows only during a melee attack;
        // without one, the current attack's settings alone decide.
        isNearAttack_ = (!attacks_.HasRangeAttack() || isAttack_) ? melee : false;
    }
    // Without attack data this reapplies the last flags.
    UpdateUnitVisual();
}

void UnitVisualController::UpdateUnitVisual() {
    for (Engine::Transform* weapon : links_->MeleeWeapons()) weapon->gameObject().SetActive(isNearAttack_);
    for (Engine::Transform* weapon : links_->RangedWeapons()) weapon->gameObject().SetActive(!isNearAttack_);
    // With a hit time of 0.4, the projectile shows at progress 0.3 and is hidden at 0.5.
    for (Engine::Transform* projectile : links_->ProjectileModel())
        projectile->gameObject().SetActive(attackProgress_ <= shootTimePercent_);
}

void UnitVisualController::HideShield() {
    if (Engine::Transform* shield = links_->Shield()) shield->gameObject().SetActive(false);
    if (Engine::Transform* bone = links_->ShieldBone()) bone->SetLocalScale({0, 0, 0});
}

}  // namespace Halvrek::Client::Battle
