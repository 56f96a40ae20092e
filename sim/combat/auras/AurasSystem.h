#pragma once
// AurasSystem: position 29 of the battle's system list, a filtered system. Places auras on squads
// (from their card's effects) and on aura entities of their own (map auras, spells, the aura-spawn
// perk), and ends the timed ones. The kind systems (positions 113-119) apply the effects.
#include <string_view>

#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAuraToSquad.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"

namespace Halvrek::Systems {

using AurasFilter = SimKit::Filter<SimKit::EntityTransform, AuraHolder>;

class AurasSystem : public SimKit::FilteredSystem<AurasFilter>,
                    public ISignalApplyAuraToSquad,
                    public ISignalSpawnAuraScene {
public:
    static constexpr SystemId Id = SystemId::AurasSystem;
    void Update(SimKit::Frame& frame, AurasFilter& filter) override;
    void ApplyAuraToSquad(SimKit::Frame& frame, SimKit::EntityHandle entityRef, const std::string& code, int32_t idGrade) override;
    void SpawnAuraScene(SimKit::Frame& frame, int32_t playerIndex, AssetRefCardSettings fromCardSettingsRef, SimKit::FixedVector3 position,
                        const std::string& code, int32_t idGrade, SimKit::FixedPoint duration, SimKit::FrameBool isStatic) override;

    // Places the aura of the effect key on entity (replacing its aura); false when the key names no
    // aura of the battle's group, or the aura has no grade for it.
    static bool TryApplyToEntity(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefCardSettings cardSettings, std::string_view code,
                                 int32_t idGrade, SimKit::FixedPoint timer, bool isStatic);
};

}  // namespace Halvrek::Systems
