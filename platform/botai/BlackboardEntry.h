#pragma once
// One typed value of an AgentBlackboard, as stored in the frame heap: a plain record, so a frame copy
// copies it bit for bit.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/SnapshotSerializer.h"

namespace Halvrek::BotAI {

enum class BlackboardValueType : int32_t {
    None = 0,
    Boolean = 1,
    Integer = 2,
    FixedPoint = 3,
    Vector2 = 4,
    Vector3 = 5,
    Entity = 6,
};

[[nodiscard]] constexpr std::string_view BlackboardValueTypeName(BlackboardValueType t) {
    switch (t) {
        case BlackboardValueType::None: return "None";
        case BlackboardValueType::Boolean: return "Boolean";
        case BlackboardValueType::Integer: return "Integer";
        case BlackboardValueType::FixedPoint: return "FixedPoint";
        case BlackboardValueType::Vector2: return "Vector2";
        case BlackboardValueType::Vector3: return "Vector3";
        case BlackboardValueType::Entity: return "Entity";
    }
    return "Unknown";
}

// The value type stored for each C++ type a blackboard accepts.
template <class T>
inline constexpr BlackboardValueType BlackboardTypeOf = BlackboardValueType::None;
template <>
inline constexpr BlackboardValueType BlackboardTypeOf<bool> = BlackboardValueType::Boolean;
template <>
inline constexpr BlackboardValueType BlackboardTypeOf<int32_t> = BlackboardValueType::Integer;
template <>
inline constexpr BlackboardValueType BlackboardTypeOf<SimKit::FixedPoint> = BlackboardValueType::FixedPoint;
template <>
inline constexpr BlackboardValueType BlackboardTypeOf<SimKit::FixedVector2> = BlackboardValueType::Vector2;
template <>
inline constexpr BlackboardValueType BlackboardTypeOf<SimKit::FixedVector3> = BlackboardValueType::Vector3;
template <>
inline constexpr BlackboardValueType BlackboardTypeOf<SimKit::EntityHandle> = BlackboardValueType::Entity;

template <class T>
concept BlackboardValue = BlackboardTypeOf<T> != BlackboardValueType::None;

struct BlackboardEntry {
    uint64_t Key = 0;  // BlackboardKeyId of the key text
    BlackboardValueType Type = BlackboardValueType::None;
    int32_t Reserved = 0;  // keeps the value 8-aligned; always 0
    // Booleans and integers in [0]; FixedPoint raw in [0]; vectors' raw components in [0..2];
    // an entity as index in [0] and version in [1].
    int64_t Value[3] = {0, 0, 0};

    // The stored value read as T; only meaningful when Type is BlackboardTypeOf<T>.
    template <BlackboardValue T>
    [[nodiscard]] T As() const {
        if constexpr (std::is_same_v<T, bool>) {
            return Value[0] != 0;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return static_cast<int32_t>(Value[0]);
        } else if constexpr (std::is_same_v<T, SimKit::FixedPoint>) {
            return SimKit::FixedPoint::FromRaw(Value[0]);
        } else if constexpr (std::is_same_v<T, SimKit::FixedVector2>) {
            return {SimKit::FixedPoint::FromRaw(Value[0]), SimKit::FixedPoint::FromRaw(Value[1])};
        } else if constexpr (std::is_same_v<T, SimKit::FixedVector3>) {
            return {SimKit::FixedPoint::FromRaw(Value[0]), SimKit::FixedPoint::FromRaw(Value[1]),
                    SimKit::FixedPoint::FromRaw(Value[2])};
        } else {
            return SimKit::EntityHandle{static_cast<int32_t>(Value[0]), static_cast<int32_t>(Value[1])};
        }
    }

    // Stores v and its type; the unused value slots become 0 so equal entries have equal bytes.
    template <BlackboardValue T>
    void Assign(const T& v) {
        Type = BlackboardTypeOf<T>;
        Value[0] = Value[1] = Value[2] = 0;
        if constexpr (std::is_same_v<T, bool>) {
            Value[0] = v ? 1 : 0;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            Value[0] = v;
        } else if constexpr (std::is_same_v<T, SimKit::FixedPoint>) {
            Value[0] = v.RawValue;
        } else if constexpr (std::is_same_v<T, SimKit::FixedVector2>) {
            Value[0] = v.X.RawValue;
            Value[1] = v.Y.RawValue;
        } else if constexpr (std::is_same_v<T, SimKit::FixedVector3>) {
            Value[0] = v.X.RawValue;
            Value[1] = v.Y.RawValue;
            Value[2] = v.Z.RawValue;
        } else {
            Value[0] = v.Index;
            Value[1] = v.Version;
        }
    }
};

static_assert(std::is_trivially_copyable_v<BlackboardEntry>);

}  // namespace Halvrek::BotAI

// In snapshots and checksums: key id, type, then only the value slots that type uses.
template <>
struct Halvrek::SimKit::SnapshotTraits<Halvrek::BotAI::BlackboardEntry> {
    static void Serialize(SnapshotSerializer& s, BotAI::BlackboardEntry& e) {
        using BotAI::BlackboardValueType;
        s.Serialize(e.Key);
        s.Serialize(e.Type);
        int used = 0;
        switch (e.Type) {
            case BlackboardValueType::None: used = 0; break;
            case BlackboardValueType::Boolean:
            case BlackboardValueType::Integer: {
                // 32-bit values stay 32 bits on the wire.
                auto v = static_cast<int32_t>(e.Value[0]);
                s.Serialize(v);
                if (s.Reading()) e.Value[0] = e.Type == BlackboardValueType::Boolean ? (v != 0 ? 1 : 0) : v;
                return;
            }
            case BlackboardValueType::FixedPoint: used = 1; break;
            case BlackboardValueType::Vector2: used = 2; break;
            case BlackboardValueType::Vector3: used = 3; break;
            case BlackboardValueType::Entity: {
                auto index = static_cast<int32_t>(e.Value[0]);
                auto version = static_cast<int32_t>(e.Value[1]);
                s.Serialize(index);
                s.Serialize(version);
                if (s.Reading()) {
                    e.Value[0] = index;
                    e.Value[1] = version;
                }
                return;
            }
            default:
                if (s.Reading()) throw BitBufferError("blackboard entry of unknown value type in a snapshot");
                used = 0;
                break;
        }
        for (int i = 0; i < used; ++i) s.Serialize(e.Value[i]);
    }

    // The bits Serialize writes and reads, in a batch (SerializeList): key, type, the used values.
    static constexpr size_t MaxBits = 64 + 32 + 3 * 64;
    static void Put(BitBuffer::Sink& k, const BotAI::BlackboardEntry& e) {
        using BotAI::BlackboardValueType;
        k.Put(e.Key, 64);
        k.Put(static_cast<uint32_t>(static_cast<int32_t>(e.Type)), 32);
        int used = 0;
        switch (e.Type) {
            case BlackboardValueType::Boolean:
            case BlackboardValueType::Integer: k.Put(static_cast<uint32_t>(static_cast<int32_t>(e.Value[0])), 32); return;
            case BlackboardValueType::Entity:
                k.Put(static_cast<uint32_t>(static_cast<int32_t>(e.Value[0])), 32);
                k.Put(static_cast<uint32_t>(static_cast<int32_t>(e.Value[1])), 32);
                return;
            case BlackboardValueType::FixedPoint: used = 1; break;
            case BlackboardValueType::Vector2: used = 2; break;
            case BlackboardValueType::Vector3: used = 3; break;
            default: return;
        }
        for (int i = 0; i < used; ++i) k.Put(static_cast<uint64_t>(e.Value[i]), 64);
    }
    static void Take(BitBuffer::Source& k, BotAI::BlackboardEntry& e) {
        using BotAI::BlackboardValueType;
        auto narrow = [&k] { return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(k.Take(32)))); };
        e.Key = k.Take(64);
        e.Type = static_cast<BlackboardValueType>(static_cast<int32_t>(static_cast<uint32_t>(k.Take(32))));
        int used = 0;
        switch (e.Type) {
            case BlackboardValueType::None: return;
            case BlackboardValueType::Boolean: e.Value[0] = narrow() != 0 ? 1 : 0; return;
            case BlackboardValueType::Integer: e.Value[0] = narrow(); return;
            case BlackboardValueType::Entity:
                e.Value[0] = narrow();
                e.Value[1] = narrow();
                return;
            case BlackboardValueType::FixedPoint: used = 1; break;
            case BlackboardValueType::Vector2: used = 2; break;
            case BlackboardValueType::Vector3: used = 3; break;
            default: throw BitBufferError("blackboard entry of unknown value type in a snapshot");
        }
        for (int i = 0; i < used; ++i) e.Value[i] = static_cast<int64_t>(k.Take(64));
    }

    // The words Serialize hashes (every value widened to 64 bits), written at once and without a
    // branch on the type: per type, how many value words follow and whether they are 32-bit values.
    // Writes at most MaxHashBytes at `to` and returns the end of the words that count.
    static constexpr size_t MaxHashBytes = 5 * sizeof(uint64_t);
    static std::byte* HashTo(std::byte* to, const BotAI::BlackboardEntry& e) {
        // None, Boolean, Integer, FixedPoint, Vector2, Vector3, Entity, then any unknown type.
        static constexpr uint8_t Used[8] = {0, 1, 1, 1, 2, 3, 2, 0};
        static constexpr bool Narrow[8] = {false, true, true, false, false, false, true, false};
        const auto type = static_cast<uint32_t>(e.Type);
        const uint32_t k = type < 7 ? type : 7;
        const bool narrow = Narrow[k];
        // Straight into the buffer word by word (a copy through a local array would read back
        // 8-byte stores as one wider load, which stalls).
        const auto typeWord = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(e.Type)));
        std::memcpy(to, &e.Key, 8);
        std::memcpy(to + 8, &typeWord, 8);
        for (size_t i = 0; i < 3; ++i) {
            const auto wide = static_cast<uint64_t>(e.Value[i]);
            const auto low = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(e.Value[i])));
            const uint64_t word = narrow ? low : wide;
            std::memcpy(to + 16 + 8 * i, &word, 8);
        }
        // Always the five words written, so the copy has a fixed size; only the used ones count.
        return to + (2 + size_t{Used[k]}) * sizeof(uint64_t);
    }
    static void Hash(LaneHashGather& h, const BotAI::BlackboardEntry& e) {
        std::byte* to = h.Room(MaxHashBytes);
        h.Commit(static_cast<size_t>(HashTo(to, e) - to));
    }
};
