#pragma once
// A bought supply pack that pays out daily: one claim flag per payout day, keyed by the day's
// midnight, in insertion order (the last key is the pack's last day).
#include <optional>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/OrderedMap.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/TimeSpan.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Shop {

class SupplyPackState {
public:
    using ClaimDays = Wire::OrderedMap<Wire::DateTime, bool>;

    NullableString productId;
    Wire::DateTime boughtDate;
    std::optional<ClaimDays> claimDays;

    // There is an unclaimed entry for the calendar date of `time`.
    [[nodiscard]] bool IsClaimAvailableToday(Wire::DateTime time) const {
        if (!claimDays) return false;
        const bool* claimed = claimDays->TryGet(time.Date());
        return claimed != nullptr && !*claimed;
    }
    // Position of the calendar date of `time` among the claim days; 0 when it is not one of them
    // (the same as for the first day).
    [[nodiscard]] int GetCurrentDayIndex(Wire::DateTime time) const {
        if (!claimDays) return 0;
        const Wire::DateTime day = time.Date();
        int i = 0;
        for (const auto& entry : *claimDays) {
            if (entry.first == day) return i;
            ++i;
        }
        return 0;
    }
    // The span to the start of the next day when both today and tomorrow are claim days; else zero.
    [[nodiscard]] Wire::TimeSpan GetTimeToNextDay(Wire::DateTime time) const {
        if (!claimDays) return Wire::TimeSpan::Zero;
        const Wire::DateTime today = time.Date();
        if (today.Ticks() > Wire::DateTime::MaxTicks - Wire::TimeSpan::TicksPerDay) return Wire::TimeSpan::Zero;
        const Wire::DateTime tomorrow = today.AddTicks(Wire::TimeSpan::TicksPerDay);
        if (!claimDays->ContainsKey(today) || !claimDays->ContainsKey(tomorrow)) return Wire::TimeSpan::Zero;
        return tomorrow - time;
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"productId">(&SupplyPackState::productId),
                         Key<"boughtDate">(&SupplyPackState::boughtDate),
                         Key<"claimDays">(&SupplyPackState::claimDays));
    }

    friend bool operator==(const SupplyPackState&, const SupplyPackState&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Shop
