#pragma once
// Value hashes of the schema's components and records: the type's seed, then h = h * 31 + the hash
// of each field in ordinal order of the field names (wrapping 32-bit). Extends the per-field hashes
// of ValueHash.h to the kit's handles, vectors, rotations and list handles. Used for equality-keyed
// lookups only; never part of a checksum, snapshot, command or event.
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/SimHash.h"
#include "sim/schema/components/ValueHash.h"

namespace Halvrek::Systems {

template <class T>
[[nodiscard]] int32_t SchemaValueHash(const T& v);

template <class T>
[[nodiscard]] int32_t SchemaRecordHash(const T& record, int32_t seed) {
    constexpr size_t n = SimKit::FieldCount<T>;
    if constexpr (n == 0) {
        return seed;
    } else {
        constexpr auto ranks = Detail::FieldRanks<T>(std::make_index_sequence<n>{});
        std::array<int32_t, n> hashes{};
        size_t i = 0;
        SimKit::ForEachFieldOf(record, [&](std::string_view, const auto& value) { hashes[ranks[i++]] = SchemaValueHash(value); });
        int32_t h = seed;
        for (int32_t fh : hashes) h = SimKit::SimHash::Combine(h, fh);
        return h;
    }
}

template <class T>
int32_t SchemaValueHash(const T& v) {
    using SimKit::SimHash;
    if constexpr (requires { v.GetHashCode(); }) {
        return static_cast<int32_t>(v.GetHashCode());
    } else if constexpr (std::is_same_v<T, SimKit::EntityHandle>) {
        return SimHash::Of(v);
    } else if constexpr (requires { typename T::ElementType; v.Ref; }) {
        return SimHash::Of(v.Ref);
    } else if constexpr (std::is_same_v<T, SimKit::FixedVector2>) {
        return SimHash::Combine(SimHash::Of(v.X), SimHash::Of(v.Y));
    } else if constexpr (std::is_same_v<T, SimKit::FixedVector3>) {
        return SimHash::Combine(SimHash::Combine(SimHash::Of(v.X), SimHash::Of(v.Y)), SimHash::Of(v.Z));
    } else if constexpr (std::is_same_v<T, SimKit::FixedQuaternion>) {
        int32_t h = SimHash::Combine(SimHash::Of(v.X), SimHash::Of(v.Y));
        h = SimHash::Combine(h, SimHash::Of(v.Z));
        return SimHash::Combine(h, SimHash::Of(v.W));
    } else if constexpr (requires { v.Id.Value; } && sizeof(T) == 8) {
        return SimHash::Of(v.Id.Value);  // the kit's own typed references
    } else {
        return FieldValueHash(v);
    }
}

}  // namespace Halvrek::Systems
