#pragma once
// The battle token pool. Built in memory (or from spreadsheet JSON that leaves members out) it holds
// the defaults below; the wire reader sets every member, so an absent one reads as 0.
#include <cstdint>

#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels::WarPass {

class TokenPoolSettings {
public:
    // Wire members, in order.
    int32_t BattleTokenPool = 200;  // capacity of the pool
    int32_t TokensForWin = 20;
    int32_t TokensForLose = 7;
    int32_t TokensForDraw = 10;
    int32_t PartsOfAccrual = 20;                     // tokens returned per recovery step
    int32_t TimeToAllTokenPoolRecoveryInHours = 24;  // hours to refill an empty pool

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(
            Key<"BattleTokenPool">(&TokenPoolSettings::BattleTokenPool),
            Key<"TokensForWin">(&TokenPoolSettings::TokensForWin),
            Key<"TokensForLose">(&TokenPoolSettings::TokensForLose),
            Key<"TokensForDraw">(&TokenPoolSettings::TokensForDraw),
            Key<"PartsOfAccrual">(&TokenPoolSettings::PartsOfAccrual),
            Key<"TimeToAllTokenPoolRecoveryInHours">(&TokenPoolSettings::TimeToAllTokenPoolRecoveryInHours));
    }

    friend bool operator==(const TokenPoolSettings&, const TokenPoolSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels::WarPass
