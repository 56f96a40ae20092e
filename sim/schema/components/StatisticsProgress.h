/*
 * Pairs a count with its total as a small value that can be compared and hashed.
 */
#pragma once
// One figure of the end-of-battle statistics: Current out of Total.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "sim/schema/components/ValueHash.h"

namespace Halvrek::Systems {

struct StatisticsProgress {
    int32_t Current = 0;
    int32_t Total = 0;

    constexpr StatisticsProgress() = default;
    // Takes both numbers as given, so Total may be 0; check it before dividing.
    constexpr StatisticsProgress(int32_t current, int32_t total) : Current(current), Total(total) {}

    // Compares both members, not the ratio: 3 of 10 differs from 6 of 20.
    bool operator==(const StatisticsProgress&) const = default;
    [[nodiscard]] int32_t GetHash() const { return RecordValueHash(*this, 1201); }

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Current", &StatisticsProgress::Current},
                                                      SimKit::Field{"Total", &StatisticsProgress::Total}};
};

}  // namespace Halvrek::Systems
