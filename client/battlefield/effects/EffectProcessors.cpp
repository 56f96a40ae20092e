/*
 * Turns conditions read from the simulation frame into status effects that start and stop. Update
 * asks the derived class's IsProceed and calls Play or Stop accordingly, so both must tolerate
 * being called repeatedly in the same state. The derived conditions only read the frame, and they
 * answer false when the view, its entity or a needed component is absent, which also ends an
 * effect already showing.
 */
#include "client/battlefield/effects/EffectProcessors.h"

#include "platform/botai/AgentBlackboard.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/components/TroopBerserk.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Effects {

using namespace Halvrek::Systems;

EffectProcessor::EffectProcessor(BaseVisualEffect* vfxTemplate, Client::BaseSceneObjectsPool& battlePool,
                                 const Client::Battle::SimEntityView& entityView, Engine::Transform* root)
    : entityView(&entityView), root(root), vfxTemplate(vfxTemplate), battlePool(battlePool) {}

SimKit::EntityHandle EffectProcessor::Entity() const {
    const auto* view = entityView.Get();
    return view == nullptr ? SimKit::EntityHandle{} : view->EntityRef;
}

void EffectProcessor::Update(const SimKit::Frame& frame) {
    if (vfxTemplate == nullptr) return;
    if (IsProceed(frame))
        Play();
    else
        Stop();
}

void EffectProcessor::Play() {
    // Update calls this on every pass while the condition holds, so an instance already shown is
    // kept and no second one is taken from the pool.
    if (vfxTemplate == nullptr || vfx) return;
    BaseVisualEffect* instance = battlePool.GetSceneObject(*vfxTemplate, root.Get());
    // With no instance from the pool, vfx stays empty and the next Update whose condition holds
    // tries again.
    if (instance == nullptr) return;
    vfx = Engine::Ref<BaseVisualEffect>(instance);
    instance->Activate();
}

void EffectProcessor::Stop() {
    BaseVisualEffect* instance = vfx.Get();
    // The reference is dropped before Deactivate, so an instance still playing its end no longer
    // counts as shown and a new Play can take another.
    vfx = {};
    if (instance != nullptr) instance->Deactivate();
}

bool BerserkVFXProcessor::IsProceed(const SimKit::Frame& frame) const {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone() || !frame.Exists(entity)) return false;
    if (frame.Has<TroopBerserk>(entity)) return true;
    const auto* unit = frame.TryGetPointer<Unit>(entity);
    return unit != nullptr && frame.Exists(unit->SquadOwner) && frame.Has<TroopBerserk>(unit->SquadOwner);
}

bool FearVFXProcessor::IsProceed(const SimKit::Frame& frame) const {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone() || !frame.Exists(entity)) return false;
    const auto* unit = frame.TryGetPointer<Unit>(entity);
    if (unit == nullptr || !frame.Exists(unit->SquadOwner)) return false;
    const auto* blackboard = frame.TryGetPointer<BotAI::AgentBlackboard>(unit->SquadOwner);
    // The flag starts false, and a blackboard without the key counts as no fear.
    bool fear = false;
    return blackboard != nullptr && blackboard->TryGet<bool>(frame, FearKey, fear) && fear;
}

bool StunVFXProcessor::IsProceed(const SimKit::Frame& frame) const {
    const SimKit::EntityHandle entity = Entity();
    return !entity.IsNone() && frame.Exists(entity) && frame.Has<StunEffect>(entity);
}

bool ThrowVFXProcessor::IsProceed(const SimKit::Frame& frame) const {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone() || !frame.Exists(entity)) return false;
    const auto* attack = frame.TryGetPointer<UnitAttack>(entity);
    return attack != nullptr && static_cast<bool>(attack->IsAttack);
}

bool AuraVFXProcessor::IsProceed(const SimKit::Frame& frame) const {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone() || !frame.Exists(entity)) return false;
    const auto* unit = frame.TryGetPointer<Unit>(entity);
    const auto* body = frame.TryGetPointer<Body>(entity);
    // A dead unit loses the effect even while its AuraEffectType still matches.
    return unit != nullptr && body != nullptr && body->IsAlive() && unit->AuraEffectType == auraEffectType;
}

}  // namespace Halvrek::Effects
