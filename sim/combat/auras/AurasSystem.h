#pragma once
// AurasSystem: position 29 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAuraToSquad.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"

namespace Halvrek::Systems {

class AurasSystem : public SimKit::FilteredSystem<PendingFilter>,
                    public ISignalApplyAuraToSquad,
                    public ISignalSpawnAuraScene {
public:
    static constexpr SystemId Id = SystemId::AurasSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void ApplyAuraToSquad(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, const std::string& /*code*/, int32_t /*idGrade*/) override {}
    void SpawnAuraScene(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, AssetRefCardSettings /*fromCardSettingsRef*/, SimKit::FixedVector3 /*position*/, const std::string& /*code*/, int32_t /*idGrade*/, SimKit::FixedPoint /*duration*/, SimKit::FrameBool /*isStatic*/) override {}
};

}  // namespace Halvrek::Systems
