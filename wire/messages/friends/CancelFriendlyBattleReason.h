#pragma once
// Why a friendly-battle invitation was cancelled. The names also form text keys
// ("Friends/ErrorFriendlyBattle/" + name), so they are spelled exactly.
#include <array>
#include <cstdint>
#include <string_view>

namespace Halvrek::SharedLogic::Messages {

enum class CancelFriendlyBattleReason : int32_t {
    Success = 0,
    UserCancelled = 1,
    InBattle = 2,
    TimeOut = 3,
};

inline constexpr std::array<std::string_view, 4> CancelFriendlyBattleReasonNames{"Success", "UserCancelled", "InBattle",
                                                                                 "TimeOut"};

// The member name of a value; empty for a value that names no member.
[[nodiscard]] constexpr std::string_view EnumName(CancelFriendlyBattleReason value) {
    const auto i = static_cast<int64_t>(value);
    return i >= 0 && i < static_cast<int64_t>(CancelFriendlyBattleReasonNames.size())
               ? CancelFriendlyBattleReasonNames[static_cast<size_t>(i)]
               : std::string_view{};
}

}  // namespace Halvrek::SharedLogic::Messages
