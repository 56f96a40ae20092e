/*
 * Keeps an entity's blackboard entries in a frame-heap list that the first write creates. Reads by
 * key go through Find, a linear scan that treats an absent or dead list as empty. Set and Apply
 * both end in Write, which overwrites the entry with the same id or appends a new one, so an id is
 * held once. Matching uses the id alone; the key text serves the log messages.
 */
#include "platform/botai/AgentBlackboard.h"

#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/BotAiLog.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::BotAI {

using SimKit::Frame;

namespace {
constexpr int32_t InitialCapacity = 8;
constexpr uint32_t EntrySize = sizeof(BlackboardEntry);
}  // namespace

const BlackboardEntry* AgentBlackboard::Find(const Frame& frame, uint64_t keyId) const {
    const SimKit::FrameHeap& heap = frame.Heap();
    if (!heap.IsValid(Entries.Ref, EntrySize)) return nullptr;
    const auto* entries = reinterpret_cast<const BlackboardEntry*>(heap.Data(Entries.Ref));
    const uint32_t n = heap.Count(Entries.Ref);
    for (uint32_t i = 0; i < n; ++i)
        if (entries[i].Key == keyId) return &entries[i];
    return nullptr;
}

BlackboardValueType AgentBlackboard::TypeOf(const Frame& frame, std::string_view key) const {
    const BlackboardEntry* e = Find(frame, BlackboardKeyId(key));
    return e == nullptr ? BlackboardValueType::None : e->Type;
}

int32_t AgentBlackboard::Count(const Frame& frame) const {
    const SimKit::FrameHeap& heap = frame.Heap();
    return heap.IsValid(Entries.Ref, EntrySize) ? static_cast<int32_t>(heap.Count(Entries.Ref)) : 0;
}

const BlackboardEntry* AgentBlackboard::EntryAt(const Frame& frame, int32_t index) const {
    // Count gives 0 for an absent or dead list, so this range check also keeps Data from being
    // reached with an invalid reference.
    if (index < 0 || index >= Count(frame)) return nullptr;
    return reinterpret_cast<const BlackboardEntry*>(frame.Heap().Data(Entries.Ref)) + index;
}

void AgentBlackboard::LogWrongRead(std::string_view key, BlackboardValueType stored, BlackboardValueType asked) {
    SimKit::SimLog::Error(BotAiLog::Channel, "blackboard key '{}' holds a {}, read as {}: the default is used", key,
                          BlackboardValueTypeName(stored), BlackboardValueTypeName(asked));
}

bool AgentBlackboard::Write(Frame& frame, std::string_view key, uint64_t id, const BlackboardEntry& value, bool retype) {
    SimKit::FrameList<BlackboardEntry> list = frame.ResolveList(Entries);
    if (!list.IsValid()) {
        if (!Entries.IsNone())
            SimKit::SimLog::Error(BotAiLog::Channel, "blackboard entry list {} no longer exists; a new one is made",
                                  Entries.Ref.Value);
        list = frame.AllocateList<BlackboardEntry>(InitialCapacity);
        if (!list.IsValid()) {
            SimKit::SimLog::Error(BotAiLog::Channel, "no room in the frame heap for a blackboard (key '{}')", key);
            return false;
        }
        // The component has to keep the new reference, or the next write would allocate another
        // list and this entry would be lost.
        Entries = list.Ptr();
    }
    BlackboardEntry entry = value;
    // The id argument replaces the Key in the caller's value, which only needs to bring a type and
    // its content.
    entry.Key = id;
    for (BlackboardEntry& e : list) {
        if (e.Key != id) continue;
        // After SetInteger has created a key, SetBoolean on it stops here and the integer stays.
        // With retype the entry is overwritten in place and keeps its position in the list.
        if (e.Type != entry.Type && !retype) {
            SimKit::SimLog::Error(BotAiLog::Channel, "blackboard key '{}' holds a {}, a {} write is refused", key,
                                  BlackboardValueTypeName(e.Type), BlackboardValueTypeName(entry.Type));
            return false;
        }
        e = entry;
        return true;
    }
    if (!list.Add(entry)) {
        SimKit::SimLog::Error(BotAiLog::Channel, "no room in the frame heap for blackboard key '{}'", key);
        return false;
    }
    return true;
}

bool AgentBlackboard::Apply(Frame& frame, const BlackboardInitializer& initializer) {
    bool all = true;
    // Write stands left of && so that it still runs after an earlier entry has failed; the other
    // way round, the first failure would skip the rest.
    for (const BlackboardInitialValue& v : initializer.Entries())
        all = Write(frame, v.Key.Text(), v.Key.Id(), v.Value, true) && all;
    return all;
}

}  // namespace Halvrek::BotAI
