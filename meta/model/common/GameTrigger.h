/*
 * Pairs a trigger id with a date for the wire and builds id texts for arenas, rewards and
 * products. The builders are static and only return text; storing it in triggerId is left to the
 * caller.
 */
#pragma once
// A named moment of the player's game and when it happened.
#include <cstdint>
#include <string>
#include <string_view>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Common {

class GameTrigger {
public:
    NullableString triggerId;
    Wire::DateTime activationDate;

    [[nodiscard]] static std::string GetArenaUnlockTrigger(int32_t arenaLevel) {
        return "Arena" + std::to_string(arenaLevel) + "_Unlock";
    }
    // Level 3 with reward 2 gives "Arena3_Reward2_Unlock"; the numbers are written without
    // padding.
    [[nodiscard]] static std::string GetArenaRewardUnlockTrigger(int32_t arenaLevel, int32_t rewardId) {
        return "Arena" + std::to_string(arenaLevel) + "_Reward" + std::to_string(rewardId) + "_Unlock";
    }
    // The product id goes in unchanged, so "gems" gives "Shop_gems_NotBought".
    [[nodiscard]] static std::string GetNotBoughtProductTrigger(std::string_view productId) {
        return "Shop_" + std::string(productId) + "_NotBought";
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"triggerId">(&GameTrigger::triggerId),
                         Key<"activationDate">(&GameTrigger::activationDate));
    }

    friend bool operator==(const GameTrigger&, const GameTrigger&) = default;
};

}  // namespace Halvrek::SharedLogic::Common
