#pragma once
// Prices and amounts of shop products as the shop rules read and compute them: whole-number price
// texts (read the same on every device, whatever its locale), 32-bit wrapping arithmetic, and the
// truncation of a scaled reward; and the shop's record lists, of which a missing one is a fault.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/shop/CurrencyType.h"
#include "meta/rules/commands/rewards/RewardCodeParser.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::ShopPrices {

// The in-game currencies: the ones a card offer's price is scaled for and a purchase pays in.
[[nodiscard]] inline bool IsGameCurrency(::Halvrek::SharedLogic::Shop::CurrencyType currency) {
    using ::Halvrek::SharedLogic::Shop::CurrencyType;
    return currency == CurrencyType::Gems || currency == CurrencyType::Gold ||
           currency == CurrencyType::TokenDoublers || currency == CurrencyType::Ads;
}

// A signed 32-bit decimal with optional sign and surrounding blanks; none for anything else.
[[nodiscard]] inline std::optional<int32_t> ParseWhole(const NullableString& text) {
    if (!text) return std::nullopt;
    return RewardCodeParser::TryParseInt32(*text);
}

[[nodiscard]] inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
[[nodiscard]] inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Toward zero; a value outside the 32-bit range (or not a number) gives the smallest 32-bit value.
[[nodiscard]] inline int32_t TruncateToInt32(float value) {
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

template <class T>
[[nodiscard]] std::vector<Box<T>>& Items(RecordArray<T>& list, const char* what) {
    if (!list) throw NullReferenceError(std::string("null ") + what);
    return *list;
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::ShopPrices
