/*
 * Computes 32-bit hashes by visiting a record's fields in table order, then folding the results in
 * name order. RecordValueHash and FieldValueHash call each other, so nested records and arrays are
 * hashed recursively. The name ranks are worked out at compile time, which leaves no sorting at
 * run time.
 */
#pragma once
// Value hashes of schema records: start from the type's constant, then for each field in ordinal
// order of the field names, h = h * 31 + hash(field); arrays fold their elements the same way.
// They serve equality-keyed lookups only and never reach a checksum, snapshot, command or event.
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameRandom.h"
#include "platform/simkit/SimHash.h"

namespace Halvrek::Systems {

// Declared early because RecordValueHash calls it; for built-in types such as int32_t,
// argument-dependent lookup would not find a later definition.
template <class T>
[[nodiscard]] int32_t FieldValueHash(const T& v);

namespace Detail {
// Gives each field its position in name order by counting the names that sort before it. Among
// UnitMotor's names, FormationIndex gets 2, after ClampedTargetPosition and DefaultMaxSpeed.
template <class T, size_t... I>
constexpr std::array<size_t, sizeof...(I)> FieldRanks(std::index_sequence<I...>) {
    constexpr std::array<std::string_view, sizeof...(I)> names{SimKit::Detail::NameOf(SimKit::FieldAt<I>(T::Fields))...};
    std::array<size_t, sizeof...(I)> rank{};
    for (size_t a = 0; a < names.size(); ++a) {
        for (size_t b = 0; b < names.size(); ++b) {
            // Equal names are ranked by index, which keeps ranks distinct; otherwise two fields
            // would share one slot of the hash array.
            if (names[b] < names[a] || (names[b] == names[a] && b < a)) ++rank[a];
        }
    }
    return rank;
}
}  // namespace Detail

template <class T>
[[nodiscard]] int32_t RecordValueHash(const T& record, int32_t seed) {
    constexpr size_t n = SimKit::FieldCount<T>;
    constexpr auto ranks = Detail::FieldRanks<T>(std::make_index_sequence<n>{});
    std::array<int32_t, n> hashes{};
    size_t i = 0;
    // The counter i follows table order, the same order the ranks are indexed by, so each hash
    // lands in its name's slot.
    SimKit::ForEachFieldOf(record, [&](std::string_view, const auto& value) { hashes[ranks[i++]] = FieldValueHash(value); });
    int32_t h = seed;
    // Seed 7 with field hashes 1 and 2 gives 7 * 31 + 1 = 218, then 218 * 31 + 2 = 6760. A record
    // without fields returns the seed.
    for (int32_t fh : hashes) h = SimKit::SimHash::Combine(h, fh);
    return h;
}

template <class T>
int32_t FieldValueHash(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int32_t>(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Tested before the integral branch, which would otherwise take bool as well.
        return v ? 1 : 0;
    } else if constexpr (std::is_same_v<T, SimKit::FrameBool>) {
        return v.Value;
    } else if constexpr (std::is_integral_v<T>) {
        // Widening first makes equal signed values hash alike whatever their width.
        return SimKit::SimHash::Of(static_cast<int64_t>(v));
    } else if constexpr (std::is_same_v<T, SimKit::FixedPoint>) {
        return SimKit::SimHash::Of(v);
    } else if constexpr (std::is_same_v<T, SimKit::FrameRandom>) {
        return SimKit::SimHash::Of(static_cast<int64_t>(v.State));
    } else if constexpr (requires { v.GetHash(); }) {
        // A type's own GetHash takes precedence over the wrapper, array and field-table branches
        // below.
        return static_cast<int32_t>(v.GetHash());
    } else if constexpr (requires { v.Value; } && sizeof(T) == 8) {
        return SimKit::SimHash::Of(static_cast<int64_t>(v.Value));
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        int32_t h = 0;
        for (const auto& e : v) h = SimKit::SimHash::Combine(h, FieldValueHash(e));
        // The fold starts at 0, so an empty array hashes to 0.
        return h;
    } else if constexpr (SimKit::HasFieldTable<T>) {
        return RecordValueHash(v, 0);
    } else {
        // Only empty types compile here; a type with data that matches no branch above stops the
        // build.
        static_assert(std::is_empty_v<T>, "give the type a GetHash()");
        return 0;
    }
}

}  // namespace Halvrek::Systems
