/*
 * Shows a squad's radius ring under the module's transform while the debug switch is on. Each view
 * update hands the verified frame to Refresh, which compares the switch with isOn and creates or
 * destroys the ring only when the two differ.
 */
#include "client/battle/debug/SquadDebugNav.h"

#include "client/shell/cheats/CheatDirectors.h"
#include "platform/engine/World.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Client::Battle::Debug {

bool BattleDebugNavSettings::SquadDebugEnabled() const { return director_.SquadDebugEnabled(); }

void DebugRadius::SetRadius(float r) {
    // The vertical scale is kept, so only the ring's footprint changes.
    const Engine::Vector3 scale = transform().localScale();
    transform().SetLocalScale({r, scale.y, r});
}

void SquadDebugNavModule::ResolveDependency(DI::DiContainer& container) { settings_ = container.Resolve<ISquadDebugNavSettings>(); }

void SquadDebugNavModule::OnUpdateView(SimKit::SimulationSession& game) { Refresh(game.VerifiedFrame()); }

void SquadDebugNavModule::Refresh(const SimKit::Frame& frame) {
    if (!settings_) return;
    const bool enabled = settings_->SquadDebugEnabled();
    if (enabled != isOn) {
        isOn = enabled;
        if (isOn && _ringTemplate) {
            Engine::GameObject& object = world().Instantiate(*_ringTemplate, &transform());
            object.transform().SetLocalPosition({});
            object.transform().SetLocalRotation(Engine::Matrix3{});
            object.transform().SetLocalScale({1, 1, 1});
            ring = object.GetComponent<DebugRadius>();
            const SimKit::EntityHandle entity = Entity();
            const auto* troop = entity.IsNone() ? nullptr : frame.TryGetPointer<Systems::Troop>(entity);
            // The radius is fixed point with 16 fractional bits: a raw value of 98304 gives 1.5.
            // It is read once, as the ring is created.
            if (DebugRadius* r = ring.Get(); r && troop) r->SetRadius(static_cast<float>(troop->Radius.RawValue) / 65536.0f);
        } else if (DebugRadius* r = ring.Get()) {
            world().Destroy(r->gameObject());
            ring = nullptr;
        }
    }
    // The colour is written on every update, so a changed setting shows without recreating the
    // ring.
    if (DebugRadius* r = ring.Get(); r && isOn) r->color = settings_->SquadRadiusColor();
}

}  // namespace Halvrek::Client::Battle::Debug
