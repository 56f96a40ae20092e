#pragma once
// The one rule for the meta model's counters (currencies, trophies, card copies and experience,
// book and rune stacks), shared by the client and the server: a sum that leaves the 32-bit range is
// refused, never wrapped, and a command's currency amount must lie in the range a rule can produce.
// A refusal throws CounterRangeError, which ends the command: the client's executor drops it and
// the server rejects its transaction.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

class CounterRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most of one currency or stack (gold, gems, token doublers, books, runes) a player may hold, and
// so the most one command may add or spend: far above any reward, price or pack of the settings.
inline constexpr int32_t MaxCurrencyAmount = 100'000'000;

// a + b, refused when it leaves the 32-bit range.
[[nodiscard]] inline int32_t CheckedAdd32(int64_t a, int64_t b) {
    const int64_t sum = a + b;  // both come from 32-bit values: no 64-bit overflow
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
        throw CounterRangeError("a counter would leave the 32-bit range (" + std::to_string(a) + " + " + std::to_string(b) + ")");
    return static_cast<int32_t>(sum);
}

// A command's currency amount: 0 to MaxCurrencyAmount.
inline void CheckCurrencyAmount(int64_t amount) {
    if (amount < 0 || amount > MaxCurrencyAmount)
        throw CounterRangeError("a currency amount of " + std::to_string(amount) + " is outside 0 to " +
                                std::to_string(MaxCurrencyAmount));
}

// held + amount for a currency: the amount and the new balance both within 0 to MaxCurrencyAmount
// (an older balance above it only ever goes down).
[[nodiscard]] inline int32_t CheckedCurrencyAdd(int32_t held, int32_t amount) {
    CheckCurrencyAmount(amount);
    const int32_t sum = CheckedAdd32(held, amount);
    if (sum > MaxCurrencyAmount && amount > 0)
        throw CounterRangeError("a balance of " + std::to_string(sum) + " would pass " + std::to_string(MaxCurrencyAmount));
    return sum;
}

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
