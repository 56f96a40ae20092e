#pragma once
// Per battle mode: battle counters and the strength of the computer opponent.
#include <cstdint>
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Battle {

class BattleVariantStatisticsModel {
public:
    static constexpr int32_t MinBotStrength = -2;
    static constexpr int32_t MaxBotStrength = 7;
    static constexpr int32_t DeltaStrengthPerVictory = 1;
    static constexpr int32_t DeltaStrengthPerLose = -2;
    static constexpr int32_t DeltaStrengthPerDraw = -1;

    int32_t TotalBattles = 0;
    int32_t TotalVictories = 0;
    int32_t TotalDraw = 0;
    int32_t BotStrength = MinBotStrength;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"TotalBattles">(&BattleVariantStatisticsModel::TotalBattles),
                         Key<"TotalVictories">(&BattleVariantStatisticsModel::TotalVictories),
                         Key<"TotalDraw">(&BattleVariantStatisticsModel::TotalDraw),
                         Key<"BotStrength">(&BattleVariantStatisticsModel::BotStrength));
    }

    friend bool operator==(const BattleVariantStatisticsModel&, const BattleVariantStatisticsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Battle
