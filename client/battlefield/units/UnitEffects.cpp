/*
 * Plays the visual effects of one body, taking each from the pool by a template that the
 * constructor looked up from the unit's effect keys. One-shot effects start from simulation events
 * or direct calls, lasting ones are left to processors created once, and footprints are held in
 * slots so that a change of ground or a hide can let them go. Roots come from the model's links
 * and may be null, so the one-shot handlers check the root they use.
 */
#include "client/battlefield/units/UnitEffects.h"

#include "client/battlefield/scene/GroundDirector.h"
#include "client/battlefield/views/FrameValues.h"
#include "client/battlefield/views/SimEntityView.h"
#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Battle {

using Systems::AuraEffectType;

// Missing single roots come back null, while missing footprint paths are dropped. FootprintRoots
// therefore holds no nulls, but its indexes may differ from those of the authored list.
UnitEffectRootsView UnitEffectRootsView::Of(const UnitLinks& links) {
    const UnitEffectRoots& r = links.EffectSettings;
    return {links.Resolve(r.GroundEffectRoot), links.Resolve(r.OnUnitEffectRoot), links.Resolve(r.MeleeHitEffectRoot),
            links.Resolve(r.ThrowEffectRoot), links.ResolveAll(r.FootprintRoots)};
}

UnitVFXController::UnitVFXController(UnitEffectRootsView roots, UnitEffectsData data, BaseSceneObjectsPool& pool,
                                     SimKit::EntityHandle troopEntity, const SimEntityView* body, PlaySound playSound,
                                     const GroundDirector* groundDirector, IUnitVfxProvider& effectProvider)
    : BaseVFXController(troopEntity, body, std::move(playSound), pool),
      roots_(std::move(roots)),
      data_(std::move(data)),
      provider_(&effectProvider),
      ground_(groundDirector) {
    // The parameters were moved from in the initializer list, so everything from here on reads the
    // members data_ and roots_.
    spawnTemplate = provider_->GetTemplateByCode(data_.spawnVFXKey);
    meleeHitTemplate_ = provider_->GetTemplateByCode(data_.meleeHitVFXKey);
    rangedHitTemplate_ = provider_->GetTemplateByCode(data_.rangedHitVFXKey);
    deathTemplate_ = provider_->GetTemplateByCode(data_.deathEffect);
    criticalStrikeTemplate_ = provider_->GetTemplateByCode(data_.firstStrikeVFXKey);
    fromInvisibleTemplate = provider_->GetTemplateByCode(data_.fromInvisibleVFXKey);

    // The provider may return no processor for a spec; such an effect is skipped, so the list
    // holds no nulls.
    auto add = [&](UnitEffectProcessorKind kind, const std::string& key, Engine::Transform* root, AuraEffectType aura) {
        UnitEffectProcessorSpec spec{kind, aura, key, root, troopEntityRef, entityView};
        if (auto processor = provider_->CreateProcessor(spec, *this->pool)) processors.push_back(std::move(processor));
    };
    // A model without a throw root gets no throw processor at all.
    if (roots_.ThrowEffectRoot != nullptr)
        add(UnitEffectProcessorKind::Throw, data_.throwVFXKey, roots_.ThrowEffectRoot, AuraEffectType::Empty);
    add(UnitEffectProcessorKind::Berserk, data_.berserkVFXKey, roots_.GroundEffectRoot, AuraEffectType::Empty);
    add(UnitEffectProcessorKind::Stun, data_.stunVFXKey, roots_.OnUnitEffectRoot, AuraEffectType::Empty);
    add(UnitEffectProcessorKind::Fear, data_.fearVFXKey, roots_.OnUnitEffectRoot, AuraEffectType::Empty);
    add(UnitEffectProcessorKind::Aura, data_.criticalHitVFXKey, roots_.GroundEffectRoot, AuraEffectType::CriticalHit);
    add(UnitEffectProcessorKind::Aura, data_.hawkEyeVFXKey, roots_.GroundEffectRoot, AuraEffectType::HawkEye);
    add(UnitEffectProcessorKind::Aura, data_.healVFXKey, roots_.GroundEffectRoot, AuraEffectType::Heal);

    PlaySpawnEffect(roots_.GroundEffectRoot);
    // One slot per footprint root, sized before the ground change below, which writes the slots by
    // index.
    footprints_.assign(roots_.FootprintRoots.size(), nullptr);
    if (ground_ != nullptr) OnChangeGroundType(ground_->GetCurrentMapDefaultGroundType());
}

SimKit::EntityHandle UnitVFXController::BodyEntity() const { return entityView != nullptr ? entityView->EntityRef : SimKit::EntityHandle{}; }

// Effects taken without a parent, such as ranged hits and the death effect, are not found by the
// sweep of the roots here.
void UnitVFXController::HideEffects() {
    BaseVFXController::HideEffects();
    for (IAutocompleteVisualEffect*& footprint : footprints_) {
        if (auto* pooled = dynamic_cast<IPoolableGO*>(footprint)) pooled->Dispose();
        // Clearing the slot keeps a later ground change from using an effect that has gone back to
        // the pool.
        footprint = nullptr;
    }
    for (Engine::Transform* root : {roots_.MeleeHitEffectRoot, roots_.OnUnitEffectRoot}) {
        if (root == nullptr) continue;
        // Counting down keeps the remaining indexes valid if disposing takes the child out of the
        // root: three children are visited as 2, 1, 0.
        for (size_t i = root->childCount(); i-- > 0;) {
            Engine::Transform* child = root->GetChild(i);
            if (auto* effect = child != nullptr ? child->gameObject().GetComponent<IPoolableGO>() : nullptr) effect->Dispose();
        }
    }
}

void UnitVFXController::OnBodyMeleeHit(const Systems::EventBodyMeleeHit& e) {
    // The IsNone test comes first because a controller without a body has an empty handle, which
    // would otherwise match an event with an empty source.
    if (BodyEntity().IsNone() || e.Source != BodyEntity() || roots_.MeleeHitEffectRoot == nullptr) return;
    if (IAutocompleteVisualEffect* effect = Take(meleeHitTemplate_, roots_.MeleeHitEffectRoot))
        effect->Activate(roots_.MeleeHitEffectRoot->position());
}

void UnitVFXController::OnBodyRangedHit(const Systems::EventBodyRangedHit& e) {
    if (BodyEntity().IsNone() || e.Source != BodyEntity()) return;
    // Taken without a parent and placed at the event's position, so the spark stays at the hit
    // point and does not move with this body.
    if (IAutocompleteVisualEffect* effect = Take(rangedHitTemplate_, nullptr))
        effect->Activate(ToVector(e.Position));
}

void UnitVFXController::PlayCriticalStrikeEffect() {
    if (roots_.OnUnitEffectRoot == nullptr) return;
    IAutocompleteVisualEffect* effect = Take(criticalStrikeTemplate_, roots_.OnUnitEffectRoot);
    if (effect == nullptr) return;
    const Engine::Vector3 at = roots_.OnUnitEffectRoot->position();
    if (playSound) playSound(effect->SoundKey(), at);
    effect->Activate(at);
}

// Matched on the squad's entity, not the body's, so every controller built with that troop handle
// reacts to the same event.
void UnitVFXController::OnChangeIsInvisible(const Systems::EventChangeIsInvisible& e) {
    if (!troopEntityRef.IsNone() && e.EntityRef == troopEntityRef) PlayFromInvisibleEffect(roots_.GroundEffectRoot);
}

// The old footprints are released before the new template is looked up. If the new ground has no
// effect, the slots stay null and the body leaves no prints.
void UnitVFXController::OnChangeGroundType(GroundType groundType) {
    for (IAutocompleteVisualEffect*& footprint : footprints_) {
        if (footprint == nullptr) continue;
        auto* pooled = dynamic_cast<IPoolableGO*>(footprint);
        // The old effect is told to finish where it stands now instead of vanishing; one that is
        // not poolable gets the zero position.
        footprint->DeactivateAfterComplete(pooled != nullptr ? pooled->GetSceneObject().transform().position() : Engine::Vector3{});
        footprint = nullptr;
    }
    const std::string key = GroundDirector::GetUnitEffectKeyByGroundType(data_, groundType);
    IPoolableGO* footprintTemplate = provider_->GetTemplateByCode(key);
    if (footprintTemplate == nullptr) {
        Logger::Log("No footprint effect for key " + key);
        return;
    }
    for (size_t i = 0; i < roots_.FootprintRoots.size(); ++i) {
        IAutocompleteVisualEffect* effect = Take(footprintTemplate, roots_.FootprintRoots[i]);
        if (effect == nullptr) {
            Logger::Log("Cannot get pooled object: name=" + footprintTemplate->GetSceneObject().name() +
                        "; pooled key=" + footprintTemplate->Key());
            // The slot stays null, and the other feet still get their effect.
            continue;
        }
        footprints_[i] = effect;
        effect->Activate();
    }
}

void UnitVFXController::PlayDeathEffect() {
    if (roots_.GroundEffectRoot == nullptr) return;
    // Taken without a parent, so the effect does not hang on the body that is dying; the ground
    // root only gives the position.
    if (IAutocompleteVisualEffect* effect = Take(deathTemplate_, nullptr)) effect->Activate(roots_.GroundEffectRoot->position());
}

}  // namespace Halvrek::Client::Battle
