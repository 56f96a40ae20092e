#pragma once
// Component: an entity's blackboard, typed values by text key kept in a frame-heap list, so they
// copy, roll back and checksum with the frame.
//
// Reading a missing key gives the type's default (false, 0, zero, the zero vector, none), silently.
// Reading a key that holds another type gives the default too, and logs an error. Writing a missing
// key appends an entry; writing a key that holds another type is refused and logged (an entry keeps
// the type it was created with; only BlackboardInitializer::Apply may change it).
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/botai/BlackboardEntry.h"
#include "platform/botai/BlackboardKey.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FrameHeapRef.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::BotAI {

class BlackboardInitializer;

struct AgentBlackboard {
    SimKit::FrameListPtr<BlackboardEntry> Entries;

    static constexpr std::string_view TypeName = "AgentBlackboard";
    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Entries", &AgentBlackboard::Entries}};
    // Removal handler: the list reference goes; AiAgentSystem has freed the list by then.
    static void OnRemoved(SimKit::Frame&, SimKit::EntityHandle, AgentBlackboard* c) { c->Entries = {}; }

    template <BlackboardValue T>
    [[nodiscard]] T Get(const SimKit::Frame& frame, std::string_view key) const {
        return Read<T>(frame, key, BlackboardKeyId(key));
    }
    template <BlackboardValue T>
    [[nodiscard]] T Get(const SimKit::Frame& frame, const BlackboardKey& key) const {
        return Read<T>(frame, key.Text(), key.Id());
    }
    // False, silently, when the key is missing or holds another type.
    template <BlackboardValue T>
    [[nodiscard]] bool TryGet(const SimKit::Frame& frame, std::string_view key, T& out) const {
        const BlackboardEntry* e = Find(frame, BlackboardKeyId(key));
        if (e == nullptr || e->Type != BlackboardTypeOf<T>) return false;
        out = e->template As<T>();
        return true;
    }
    // False when refused (another type stored, or no room in the frame heap).
    template <BlackboardValue T>
    bool Set(SimKit::Frame& frame, std::string_view key, const T& value) {
        BlackboardEntry e;
        e.Assign(value);
        return Write(frame, key, BlackboardKeyId(key), e);
    }
    template <BlackboardValue T>
    bool Set(SimKit::Frame& frame, const BlackboardKey& key, const T& value) {
        BlackboardEntry e;
        e.Assign(value);
        return Write(frame, key.Text(), key.Id(), e);
    }

    // The same by type name, for call sites where the literal's type would be unclear.
    [[nodiscard]] bool GetBoolean(const SimKit::Frame& f, std::string_view key) const { return Get<bool>(f, key); }
    [[nodiscard]] int32_t GetInteger(const SimKit::Frame& f, std::string_view key) const { return Get<int32_t>(f, key); }
    [[nodiscard]] SimKit::FixedPoint GetFixedPoint(const SimKit::Frame& f, std::string_view key) const {
        return Get<SimKit::FixedPoint>(f, key);
    }
    [[nodiscard]] SimKit::FixedVector2 GetVector2(const SimKit::Frame& f, std::string_view key) const {
        return Get<SimKit::FixedVector2>(f, key);
    }
    [[nodiscard]] SimKit::FixedVector3 GetVector3(const SimKit::Frame& f, std::string_view key) const {
        return Get<SimKit::FixedVector3>(f, key);
    }
    [[nodiscard]] SimKit::EntityHandle GetEntity(const SimKit::Frame& f, std::string_view key) const {
        return Get<SimKit::EntityHandle>(f, key);
    }
    bool SetBoolean(SimKit::Frame& f, std::string_view key, bool v) { return Set(f, key, v); }
    bool SetInteger(SimKit::Frame& f, std::string_view key, int32_t v) { return Set(f, key, v); }
    bool SetFixedPoint(SimKit::Frame& f, std::string_view key, SimKit::FixedPoint v) { return Set(f, key, v); }
    bool SetVector2(SimKit::Frame& f, std::string_view key, SimKit::FixedVector2 v) { return Set(f, key, v); }
    bool SetVector3(SimKit::Frame& f, std::string_view key, SimKit::FixedVector3 v) { return Set(f, key, v); }
    bool SetEntity(SimKit::Frame& f, std::string_view key, SimKit::EntityHandle v) { return Set(f, key, v); }

    [[nodiscard]] bool Has(const SimKit::Frame& frame, std::string_view key) const {
        return Find(frame, BlackboardKeyId(key)) != nullptr;
    }
    // None when the key is missing.
    [[nodiscard]] BlackboardValueType TypeOf(const SimKit::Frame& frame, std::string_view key) const;
    [[nodiscard]] int32_t Count(const SimKit::Frame& frame) const;
    // The entry at a position (insertion order), or nullptr.
    [[nodiscard]] const BlackboardEntry* EntryAt(const SimKit::Frame& frame, int32_t index) const;

    // Writes every entry of the initializer, in its order, type and value included.
    bool Apply(SimKit::Frame& frame, const BlackboardInitializer& initializer);

    [[nodiscard]] const BlackboardEntry* Find(const SimKit::Frame& frame, uint64_t keyId) const;

private:
    template <BlackboardValue T>
    [[nodiscard]] T Read(const SimKit::Frame& frame, std::string_view key, uint64_t id) const {
        const BlackboardEntry* e = Find(frame, id);
        if (e == nullptr) return T{};
        if (e->Type != BlackboardTypeOf<T>) {
            LogWrongRead(key, e->Type, BlackboardTypeOf<T>);
            return T{};
        }
        return e->template As<T>();
    }
    static void LogWrongRead(std::string_view key, BlackboardValueType stored, BlackboardValueType asked);
    // Appends or overwrites; with `retype` an existing entry may change its type.
    bool Write(SimKit::Frame& frame, std::string_view key, uint64_t id, const BlackboardEntry& value, bool retype = false);
};

}  // namespace Halvrek::BotAI
