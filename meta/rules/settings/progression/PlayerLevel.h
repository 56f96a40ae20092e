#pragma once
// One row of the player level table.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class PlayerLevel {
public:
    // Wire members, in order.
    int32_t levelIndex = 0;     // 0-based position of the level
    int32_t MinExperience = 0;  // total experience at which the level begins
    NullableString LevelRank;   // key of the rank shown for this level

    // The level number shown to players.
    [[nodiscard]] int32_t Level() const { return levelIndex + 1; }

    // Array form: the members by position.
    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return ArrayRecord(Index<0>(&PlayerLevel::levelIndex), Index<1>(&PlayerLevel::MinExperience),
                           Index<2>(&PlayerLevel::LevelRank));
    }

    friend bool operator==(const PlayerLevel&, const PlayerLevel&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
