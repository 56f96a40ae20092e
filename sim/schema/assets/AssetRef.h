#pragma once
// A typed asset reference: the 8-byte id of an asset of class TAsset (or a class derived from it);
// id 0 names none. Every member of the family behaves the same and differs only in its asset class
// and its hash seed. References of different classes are unrelated types: none converts to another.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/JsonTraits.h"
#include "platform/simkit/SimAsset.h"
#include "platform/simkit/SimAssetId.h"

namespace Halvrek::Systems {

template <class TAsset, int32_t Seed>
struct AssetRef {
    using AssetType = TAsset;
    static constexpr int32_t HashSeed = Seed;

    SimKit::SimAssetId Id;

    constexpr AssetRef() = default;
    constexpr explicit AssetRef(SimKit::SimAssetId id) : Id(id) {}
    // From the asset itself; no asset gives the none reference. A template so that the asset class
    // may stay incomplete wherever only the reference is used.
    template <class A>
    requires std::is_base_of_v<TAsset, A> AssetRef(
        const A* asset)  // NOLINT: implicit on purpose, as a reference stands for its asset
        : Id(asset != nullptr ? static_cast<const SimKit::SimAsset*>(asset)->Id : SimKit::SimAssetId{}) {}
    template <class A>
    requires std::is_base_of_v<TAsset, A> AssetRef(const A& asset)  // NOLINT
        : Id(static_cast<const SimKit::SimAsset&>(asset).Id) {}

    [[nodiscard]] constexpr bool Equals(const AssetRef& other) const { return Id == other.Id; }
    // Equality with a value of any type: only a reference of this very type with the same id.
    template <class Other>
    [[nodiscard]] constexpr bool Equals(const Other& other) const {
        if constexpr (std::is_same_v<Other, AssetRef>) {
            return Id == other.Id;
        } else {
            return false;
        }
    }
    friend constexpr bool operator==(const AssetRef& a, const AssetRef& b) { return a.Id == b.Id; }

    // seed * 31 + (low half XOR high half of the id), wrapping in 32 bits.
    [[nodiscard]] constexpr int32_t GetHashCode() const {
        const auto v = static_cast<uint64_t>(Id.Value);
        const uint32_t folded = static_cast<uint32_t>(v) ^ static_cast<uint32_t>(v >> 32);
        return static_cast<int32_t>(static_cast<uint32_t>(Seed) * 31u + folded);
    }
    // The name the record value hashes look for.
    [[nodiscard]] constexpr int32_t GetHash() const { return GetHashCode(); }

    // "Id: [" the id as sixteen upper-case hexadecimal digits of its two's complement "]".
    [[nodiscard]] std::string ToString() const {
        char text[32];
        std::snprintf(text, sizeof text, "Id: [%016llX]",
                      static_cast<unsigned long long>(static_cast<uint64_t>(Id.Value)));
        return text;
    }

    // The id as one signed 64-bit integer (low 32 bits, then high 32 bits), in place, through the
    // frame serializer (a template so that this header stays free of the frame).
    template <class TSerializer>
    static void Serialize(void* ptr, TSerializer& serializer) {
        serializer.Serialize(static_cast<AssetRef*>(ptr)->Id);
    }

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Id", &AssetRef::Id}};
};

template <class T>
struct IsAssetRef : std::false_type {};
template <class A, int32_t S>
struct IsAssetRef<AssetRef<A, S>> : std::true_type {};
template <class T>
inline constexpr bool IsAssetRefV = IsAssetRef<T>::value;

}  // namespace Halvrek::Systems

namespace Halvrek::SimKit {

// A reference reads as the integer id of its asset (or {"Id": n}); 0 names none.
template <class A, int32_t S>
struct JsonTraits<Systems::AssetRef<A, S>> {
    static bool Read(const nlohmann::json& j, Systems::AssetRef<A, S>& out, std::string& error) {
        return ReadAssetIdJson(j, out.Id.Value, error);
    }
};

}  // namespace Halvrek::SimKit

template <class A, int32_t S>
struct std::hash<Halvrek::Systems::AssetRef<A, S>> {
    size_t operator()(const Halvrek::Systems::AssetRef<A, S>& ref) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(ref.GetHashCode()));
    }
};
