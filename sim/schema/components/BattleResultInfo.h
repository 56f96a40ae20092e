#pragma once
// The outcome of a battle. A rule reports the battle as ended exactly when it has set IdWinner to
// 0 or more (0 or 1 = that player, 2 = draw).
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/BattleFinishType.h"
#include "sim/schema/components/ValueHash.h"

namespace Halvrek::Systems {

struct BattleResultInfo {
    static constexpr int32_t NoWinner = -1;
    static constexpr int32_t Draw = 2;

    BattleFinishType FinishType = BattleFinishType::Error;
    int32_t IdWinner = 0;
    SimKit::FrameBool BattleNotStartedCorrectly;

    // What a rule starts from before it decides: no finish type, no winner.
    [[nodiscard]] static constexpr BattleResultInfo Undecided() {
        BattleResultInfo r;
        r.IdWinner = NoWinner;
        return r;
    }
    [[nodiscard]] constexpr bool IsDecided() const { return IdWinner >= 0; }

    bool operator==(const BattleResultInfo&) const = default;
    [[nodiscard]] int32_t GetHash() const { return RecordValueHash(*this, 1213); }

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"FinishType", &BattleResultInfo::FinishType},
                                                      SimKit::Field{"IdWinner", &BattleResultInfo::IdWinner},
                                                      SimKit::Field{"BattleNotStartedCorrectly", &BattleResultInfo::BattleNotStartedCorrectly}};
};

}  // namespace Halvrek::Systems
