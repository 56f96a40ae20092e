#pragma once
// The frame's single global record (frame.Global<FrameGlobals>()), serialised for snapshots and
// checksums in declaration order.
//
// Two fields of the record's published order are state of the kit's frame itself and are not held a
// second time here: DeltaTime, the tick length (between PlayerLastConnectionState and PauseTime), is
// Frame::DeltaTime(); Systems, one enabled bit per system (between BattleController and
// PhysicsSettings), is the frame's system bit set. The frame serialises and rolls back both with
// the rest of its state.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameRandom.h"
#include "platform/simkit/SimAssetId.h"
#include "sim/schema/components/BattleController.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/components/FrameBitSet.h"
#include "sim/schema/components/FrameFixedArray.h"
#include "sim/schema/components/ValueHash.h"
#include "sim/schema/frame/FrameMetaData.h"
#include "sim/schema/frame/Input.h"
#include "sim/schema/frame/PhysicsSceneSettings.h"

namespace Halvrek::Systems {

struct FrameGlobals {
    static constexpr int32_t MaxInputPlayers = 6;
    static constexpr uint32_t AllNavMeshRegions = 0xFFFFFFFFu;

    Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;  // set when the battle starts
    FrameFixedArray<Input, MaxInputPlayers> input;                      // the kit's per-player input slots
    SimKit::FrameBool IsPaused;                                         // between PauseBattle and ResumeBattle
    SimKit::FrameBool IsTutorial;                                       // copy of RuntimeConfig.IsTutorial
    SimKit::SimAssetId Map;                                             // the kit's current map
    BitSet6 PlayerLastConnectionState;                                  // the kit's per-player connection bits
    SimKit::FixedPoint PauseTime;                                       // seconds of the current pause
    uint32_t NavMeshRegions = AllNavMeshRegions;                        // the kit's enabled navigation regions
    SimKit::FrameRandom RngSession;                                     // the battle's only random source
    Systems::FrameMetaData FrameMetaData;
    Systems::BattleController BattleController;
    Systems::PhysicsSceneSettings PhysicsSettings;

    [[nodiscard]] int32_t GetHash() const { return RecordValueHash(*this, 1289); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"BattleMode", &FrameGlobals::BattleMode},
        SimKit::Field{"input", &FrameGlobals::input},
        SimKit::Field{"IsPaused", &FrameGlobals::IsPaused},
        SimKit::Field{"IsTutorial", &FrameGlobals::IsTutorial},
        SimKit::Field{"Map", &FrameGlobals::Map},
        SimKit::Field{"PlayerLastConnectionState", &FrameGlobals::PlayerLastConnectionState},
        SimKit::Field{"PauseTime", &FrameGlobals::PauseTime},
        SimKit::Field{"NavMeshRegions", &FrameGlobals::NavMeshRegions},
        SimKit::Field{"RngSession", &FrameGlobals::RngSession},
        SimKit::Field{"FrameMetaData", &FrameGlobals::FrameMetaData},
        SimKit::Field{"BattleController", &FrameGlobals::BattleController},
        SimKit::Field{"PhysicsSettings", &FrameGlobals::PhysicsSettings},
    };
};

}  // namespace Halvrek::Systems
