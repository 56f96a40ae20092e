#pragma once
// The complete state of a battle at one tick: entities and their components, the frame heap, the
// game's global record, the kit's own state (tick number, tick length, player count, enabled bit of
// every system). A frame is a value: copying it copies all of that, and the copy shares nothing
// mutable with the original. What frames share is the read-only SimulationContext.
//
// Handles come from peers inside commands, so every operation taking an EntityHandle checks index
// range and version and treats a bad handle as "no entity": no out-of-bounds access, no crash.
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameHeap.h"
#include "platform/simkit/FrameList.h"
#include "platform/simkit/ISessionInput.h"
#include "platform/simkit/SimEventList.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/SimulationContext.h"

namespace Halvrek::SimKit {

class EntityTemplate;
class MaterializationContext;
class SnapshotSerializer;
class Frame;

// Result of Frame::Set.
enum class SetResult : int32_t {
    EntityNotFound = 0,  // invalid handle, unregistered type, or a second singleton
    ComponentAdded = 1,
    ComponentReplaced = 2,
    ComponentExists = 3,  // from an Add that found one already there (nothing changed)
};

// Signal dispatch of one frame: frame.Signals().Raise(&ISignalX::X, args...).
class FrameSignals {
public:
    explicit FrameSignals(Frame& frame) : frame_(&frame) {}

    // Calls fn on every enabled system implementing I, in list order, inside this call. Arguments are
    // stored once as the raiser gave them and passed to each receiver as a fresh copy (parameters are
    // by value or by const reference), so a receiver changing its copy changes nothing for the next.
    // The enabled bit is read again before each receiver.
    template <class I, class... P, class... A>
    void Raise(void (I::*fn)(Frame&, P...), A&&... args);

private:
    Frame* frame_;
};

// Event raising of one frame: frame.Events().Raise<EventX>(fields in table order).
class FrameEvents {
public:
    explicit FrameEvents(Frame& frame) : frame_(&frame) {}

    // The raised event, or nullptr when the kind is synced and the frame is predicted.
    template <class T, class... A>
    T* Raise(A&&... fieldValues);

private:
    Frame* frame_;
};

// Asset lookup of one frame (the battle's shared database).
class FrameAssets {
public:
    explicit FrameAssets(const Frame& frame) : frame_(&frame) {}

    // Asset of class T (or derived) with this id. Id 0: nullptr, no message. Unknown id or another
    // class: nullptr and an error in the simulation log naming the id and the classes.
    template <class T>
    [[nodiscard]] const T* Find(SimAssetId id) const;
    // A typed reference (a record with an `Id` and an `AssetType` alias) resolved the same way.
    template <class TRef>
    [[nodiscard]] const typename TRef::AssetType* Resolve(const TRef& ref) const {
        return Find<typename TRef::AssetType>(ref.Id);
    }

private:
    const Frame* frame_;
};

template <class... Ts>
class FrameFilter;

// Derived data a system keeps in a frame for a while, as a cache of what it could compute again (not
// state: never copied, serialised or hashed). Valid only while the frame's StructureVersion and
// whatever else it was computed from stay the same.
struct FrameScratch {
    virtual ~FrameScratch() = default;
};

namespace Detail {
// Storage of one component type: slots in pages of 128, so a component's address stays the same
// for as long as it exists (adding other components never moves it).
struct ComponentPool {
    static constexpr int32_t PageShift = 7;
    static constexpr int32_t PageSize = 1 << PageShift;
    // Bytes after a page's last slot, zero: the checksum reads a record in whole 16s.
    static constexpr size_t PageSlack = 16;

    uint32_t elementSize = 0;
    int32_t count = 0;
    std::vector<FrameBytes> pages;
    std::vector<int32_t> slotEntity;  // entity index per slot, -1 when the slot is free
    std::vector<int32_t> freeSlots;
    std::vector<int32_t> sparse;  // slot per entity index, -1 when absent
    std::vector<uint64_t> present;  // bit per entity index: has this component (filters skip by it)

    [[nodiscard]] size_t PageBytes() const { return static_cast<size_t>(PageSize) * elementSize; }
    [[nodiscard]] std::byte* SlotPtr(int32_t slot) {
        return pages[static_cast<size_t>(slot >> PageShift)].data() + static_cast<size_t>(slot & (PageSize - 1)) * elementSize;
    }
    [[nodiscard]] int32_t SlotOf(int32_t entity) const {
        return static_cast<size_t>(entity) < sparse.size() ? sparse[static_cast<size_t>(entity)] : -1;
    }
    std::byte* Insert(int32_t entity);
    void Erase(int32_t entity);
    // An emptied pool about to be filled with count components in slots 0 .. count-1 (a restore):
    // their slots and pages, the slots' bytes cleared when asked.
    void TakeSlots(int32_t count, bool clear);

    ComponentPool() = default;
    ComponentPool(const ComponentPool& other);
    ComponentPool& operator=(const ComponentPool& other);
    ComponentPool(ComponentPool&&) noexcept = default;
    ComponentPool& operator=(ComponentPool&&) noexcept = default;
    ~ComponentPool() = default;

private:
    // Pages as large as the other's, holding its slots that were ever taken: a slot past those
    // is cleared when Insert takes it, so its bytes are not state.
    void CopyPages(const ComponentPool& other);
};
}  // namespace Detail

class Frame {
public:
    // A new frame: kit state from the context's configuration, every system that starts enabled
    // switched on, the context's initializer, then every system's OnInit in list order.
    explicit Frame(std::shared_ptr<const SimulationContext> context);
    Frame(const Frame& other);
    Frame& operator=(const Frame& other);
    Frame(Frame&&) noexcept = default;
    Frame& operator=(Frame&&) noexcept = default;
    ~Frame();

    // ---- kit state ----
    [[nodiscard]] int32_t Number() const { return number_; }
    void SetNumber(int32_t tick) { number_ = tick; }
    // Verified frames run on confirmed input only; the flag is the session's and is not serialised.
    [[nodiscard]] bool IsVerified() const { return verified_; }
    [[nodiscard]] bool IsPredicted() const { return !verified_; }
    void SetVerified(bool verified) { verified_ = verified; }
    [[nodiscard]] FixedPoint DeltaTime() const { return deltaTime_; }
    void SetDeltaTime(FixedPoint dt) { deltaTime_ = dt; }
    // No session has more players (the snapshot reader refuses more).
    static constexpr int32_t MaxPlayers = 64;
    [[nodiscard]] int32_t PlayerCount() const { return playerCount_; }
    void SetPlayerCount(int32_t count) { playerCount_ = count; }
    // Input of the tick being simulated (set by the session); without one every player is not present.
    void SetInput(const ISessionInput* input) { input_ = input; }
    [[nodiscard]] const ISessionInput* Input() const { return input_; }
    [[nodiscard]] uint32_t GetPlayerInputFlags(int32_t player) const;
    [[nodiscard]] const SimulationCommand* GetPlayerCommand(int32_t player) const;

    [[nodiscard]] const SimulationContext& Context() const { return *context_; }
    [[nodiscard]] const std::shared_ptr<const SimulationContext>& ContextPtr() const { return context_; }
    [[nodiscard]] const SimulationConfig& Config() const { return context_->Config(); }
    template <class R>
    [[nodiscard]] const R* RuntimeConfig() const {
        return context_->RuntimeConfig<R>();
    }
    // The game's global record (the type given to SimulationContext::SetGlobals).
    template <class G>
    [[nodiscard]] G& Global() {
        return *static_cast<G*>(GlobalsFor(&Detail::TypeTag<G>::Tag));
    }
    template <class G>
    [[nodiscard]] const G& Global() const {
        return *static_cast<const G*>(const_cast<Frame*>(this)->GlobalsFor(&Detail::TypeTag<G>::Tag));
    }

    // Moves on whenever an entity's components come or go, a component is replaced by Set, an entity
    // starts being destroyed, or the frame is assigned or restored: a cache of derived data computed
    // at one value may be reused while the value stays the same.
    [[nodiscard]] uint64_t StructureVersion() const { return structureVersion_; }
    // The same, counting of the components only those of type T: moves on when a T comes, goes or
    // is replaced by Set, an entity starts being destroyed, or the frame is assigned or restored.
    template <class T>
    [[nodiscard]] uint64_t StructureVersionOf() const {
        const int32_t id = ComponentId<T>::Value;
        const uint64_t own = id > 0 && static_cast<size_t>(id) < typeVersions_.size() ? typeVersions_[static_cast<size_t>(id)] : 0;
        return entityVersion_ + own;
    }
    // This frame's scratch of type T (derived from FrameScratch), made on first use; a copy of the
    // frame starts without any.
    template <class T>
    [[nodiscard]] T& Scratch() {
        std::unique_ptr<FrameScratch>& slot = ScratchSlot(&Detail::TypeTag<T>::Tag);
        if (slot == nullptr) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

    // ---- entities ----
    // A new entity; the none handle (and a logged error) when the entity capacity is reached.
    EntityHandle Create();
    // A new entity with the template's components (each added by its ComponentTemplate). Every
    // component is stored first; then, by ascending type id, each added component's OnAdded and
    // added reactions run, so a reaction sees the whole entity and a component it adds itself is
    // never replaced by a later template value.
    EntityHandle Create(const EntityTemplate& entityTemplate, const MaterializationContext* context = nullptr);
    // Removes every component (reactions and handlers run as for Remove, by ascending type id),
    // then frees the slot; the slot's version moves on, so old handles go stale.
    bool Destroy(EntityHandle entity);
    [[nodiscard]] bool Exists(EntityHandle entity) const {
        return entity.Index >= 0 && entity.Index < static_cast<int32_t>(entities_.size()) && entity.Version != 0 &&
               entities_[static_cast<size_t>(entity.Index)].version == entity.Version &&
               entities_[static_cast<size_t>(entity.Index)].alive != 0;
    }
    [[nodiscard]] int32_t EntityCount() const { return liveEntities_; }
    // Number of entity slots (live or free); valid indexes run from 0 to this minus one.
    [[nodiscard]] int32_t EntitySlotCount() const { return static_cast<int32_t>(entities_.size()); }
    // The live entity at this index, or none.
    [[nodiscard]] EntityHandle HandleAt(int32_t index) const;

    // ---- components ----
    template <class T>
    [[nodiscard]] bool Has(EntityHandle entity) const {
        return const_cast<Frame*>(this)->FindRaw(ComponentId<T>::Value, entity) != nullptr;
    }
    // A copy of the component; a default value (and a logged error) when the entity lacks it.
    template <class T>
    [[nodiscard]] T Get(EntityHandle entity) const {
        const T* p = TryGetPointer<T>(entity);
        if (p == nullptr) {
            MissingComponent(ComponentId<T>::Value, entity);
            return T{};
        }
        return *p;
    }
    template <class T>
    [[nodiscard]] bool TryGet(EntityHandle entity, T& out) const {
        const T* p = TryGetPointer<T>(entity);
        if (p == nullptr) return false;
        out = *p;
        return true;
    }
    // The stored component for changes in place; nullptr (and a logged error) when absent.
    // Valid while the component exists.
    template <class T>
    [[nodiscard]] T* GetPointer(EntityHandle entity) {
        T* p = TryGetPointer<T>(entity);
        if (p == nullptr) MissingComponent(ComponentId<T>::Value, entity);
        return p;
    }
    template <class T>
    [[nodiscard]] T* TryGetPointer(EntityHandle entity) {
        return reinterpret_cast<T*>(FindRaw(ComponentId<T>::Value, entity));
    }
    template <class T>
    [[nodiscard]] const T* TryGetPointer(EntityHandle entity) const {
        return reinterpret_cast<const T*>(const_cast<Frame*>(this)->FindRaw(ComponentId<T>::Value, entity));
    }
    // Adds the component when the entity has none of this type; never overwrites. True when added.
    template <class T>
    bool Add(EntityHandle entity, const T& value = T{}) {
        return AddRaw(ComponentId<T>::Value, entity, &value, false) == SetResult::ComponentAdded;
    }
    // Adds or replaces. Replacing runs no handler and no reaction.
    template <class T>
    SetResult Set(EntityHandle entity, const T& value) {
        return AddRaw(ComponentId<T>::Value, entity, &value, true);
    }
    // Removal: first the systems reacting to the removal (they still see the data), then the type's
    // removal handler, then the component is gone. False when the entity lacks it.
    template <class T>
    bool Remove(EntityHandle entity) {
        return RemoveRaw(ComponentId<T>::Value, entity);
    }
    template <class T>
    [[nodiscard]] int32_t ComponentCount() const {
        const Detail::ComponentPool* pool = PoolIfAny(ComponentId<T>::Value);
        return pool == nullptr ? 0 : pool->count;
    }
    // The one component of a singleton type, whichever entity holds it.
    template <class T>
    [[nodiscard]] T* TryGetSingletonPointer() {
        const EntityHandle e = SingletonEntity(ComponentId<T>::Value);
        return e.IsNone() ? nullptr : TryGetPointer<T>(e);
    }
    template <class T>
    [[nodiscard]] bool TryGetSingleton(T& out) const {
        const T* p = const_cast<Frame*>(this)->TryGetSingletonPointer<T>();
        if (p == nullptr) return false;
        out = *p;
        return true;
    }
    template <class T>
    [[nodiscard]] EntityHandle GetSingletonEntity() const {
        return SingletonEntity(ComponentId<T>::Value);
    }

    // Entities having all of Ts, ascending by index (see FrameFilter).
    template <class... Ts>
    [[nodiscard]] FrameFilter<Ts...> Filter();

    // ---- frame heap ----
    template <class T>
    [[nodiscard]] FrameList<T> AllocateList(int32_t capacity = 0) {
        return FrameList<T>(&heap_, heap_.Allocate(sizeof(T), capacity < 0 ? 0u : static_cast<uint32_t>(capacity)));
    }
    // The list named by ref; check IsValid() (none, freed and wrongly typed handles are invalid).
    template <class T>
    [[nodiscard]] FrameList<T> ResolveList(FrameHeapRef ref) {
        return FrameList<T>(&heap_, ref);
    }
    template <class T>
    [[nodiscard]] FrameList<T> ResolveList(FrameListPtr<T> ptr) {
        return FrameList<T>(&heap_, ptr.Ref);
    }
    template <class T>
    [[nodiscard]] bool TryResolveList(FrameHeapRef ref, FrameList<T>& out) {
        out = FrameList<T>(&heap_, ref);
        return out.IsValid();
    }
    // A new list with the same elements; an invalid view when ref names no list of T.
    template <class T>
    [[nodiscard]] FrameList<T> CopyList(FrameHeapRef ref) {
        if (!heap_.IsValid(ref, sizeof(T))) return FrameList<T>(&heap_, FrameHeapRef::None);
        return FrameList<T>(&heap_, heap_.Copy(ref));
    }
    bool FreeList(FrameHeapRef ref) { return heap_.Free(ref); }
    [[nodiscard]] FrameHeap& Heap() { return heap_; }
    [[nodiscard]] const FrameHeap& Heap() const { return heap_; }

    // ---- systems ----
    // By type (the first system of that type in the list). Enabling a disabled system sets its bit
    // and calls its OnEnabled at once; disabling calls OnDisabled. False when the list has no such system.
    template <class S>
    bool SystemEnable() {
        return SystemEnable(context_->Systems().IndexOf<S>());
    }
    template <class S>
    bool SystemDisable() {
        return SystemDisable(context_->Systems().IndexOf<S>());
    }
    template <class S>
    [[nodiscard]] bool SystemIsEnabledSelf() const {
        return SystemIsEnabledSelf(context_->Systems().IndexOf<S>());
    }
    template <class S>
    [[nodiscard]] bool SystemIsEnabledInHierarchy() const {
        return SystemIsEnabledInHierarchy(context_->Systems().IndexOf<S>());
    }
    bool SystemEnable(int32_t runtimeIndex);
    bool SystemDisable(int32_t runtimeIndex);
    [[nodiscard]] bool SystemIsEnabledSelf(int32_t runtimeIndex) const;
    // Its own bit and the bit of every system above it.
    [[nodiscard]] bool SystemIsEnabledInHierarchy(int32_t runtimeIndex) const;

    // Runs one tick: the Schedule of every enabled system, in list order (the bit is read just
    // before each system). Does not change the tick number.
    void Update();
    // Advances the tick number and runs Update: one simulated tick.
    void Simulate() {
        ++number_;
        Update();
    }

    // ---- signals, events, assets ----
    [[nodiscard]] FrameSignals Signals() { return FrameSignals(*this); }
    [[nodiscard]] FrameEvents Events() { return FrameEvents(*this); }
    [[nodiscard]] FrameAssets Assets() const { return FrameAssets(*this); }
    template <class T>
    [[nodiscard]] const T* FindAsset(SimAssetId id) const {
        return Assets().Find<T>(id);
    }
    // Where raised events go: the session's list, or the frame's own (a copy starts with its own, empty).
    void SetEventList(SimEventList* list) { externalEvents_ = list; }
    [[nodiscard]] SimEventList& EventList() { return externalEvents_ != nullptr ? *externalEvents_ : *ownEvents_; }

    // ---- serialisation ----
    // Writes (or reads) the whole frame state in its serialisation order.
    void Serialize(SnapshotSerializer& serializer);
    // 64-bit checksum of the serialised frame: equal frames give equal checksums, any serialised
    // difference changes it.
    [[nodiscard]] uint64_t CalculateChecksum() const;
    // The serialised state as text, one "path = value" line per value, for diffing frames.
    [[nodiscard]] std::string Dump() const;
    // Snapshot bytes (BitBuffer) of the frame, and their restore into this frame. Restore returns
    // false and leaves the frame reset when the bytes are not a valid snapshot of this context.
    [[nodiscard]] std::vector<uint8_t> Snapshot() const;
    bool RestoreSnapshot(const std::vector<uint8_t>& bytes);

    // ---- raw, type-id level (used by templates and the serializer) ----
    [[nodiscard]] void* FindRaw(int32_t typeId, EntityHandle entity) {
        if (!Exists(entity) || typeId <= 0 || static_cast<size_t>(typeId) >= pools_.size()) return nullptr;
        Detail::ComponentPool& pool = pools_[static_cast<size_t>(typeId)];
        const int32_t slot = pool.SlotOf(entity.Index);
        return slot < 0 ? nullptr : pool.SlotPtr(slot);
    }
    SetResult AddRaw(int32_t typeId, EntityHandle entity, const void* value, bool replace);
    bool RemoveRaw(int32_t typeId, EntityHandle entity);
    [[nodiscard]] bool EntityHasType(int32_t entityIndex, int32_t typeId) const {
        const auto bit = static_cast<uint32_t>(typeId);
        const size_t w = static_cast<size_t>(entityIndex) * maskWords_ + (bit >> 6);
        return (bit >> 6) < maskWords_ && (masks_[w] >> (bit & 63)) & 1u;
    }
    [[nodiscard]] const std::vector<uint64_t>& SystemBits() const { return systemBits_; }

private:
    template <class... Ts>
    friend class FrameFilter;
    friend class FrameSignals;

    struct EntityRecord {
        int32_t version = 0;
        int32_t alive = 0;  // 1 live, 2 being destroyed, 0 free
    };

    void* GlobalsFor(const void* tag);
    std::unique_ptr<FrameScratch>& ScratchSlot(const void* tag);
    void MissingComponent(int32_t typeId, EntityHandle entity) const;
    [[nodiscard]] const Detail::ComponentPool* PoolIfAny(int32_t typeId) const {
        return typeId > 0 && static_cast<size_t>(typeId) < pools_.size() ? &pools_[static_cast<size_t>(typeId)] : nullptr;
    }
    Detail::ComponentPool* EnsurePool(int32_t typeId);
    void EnsureMaskWords(int32_t typeId);
    void SetMaskBit(int32_t entityIndex, int32_t typeId, bool on);
    void TypeChanged(int32_t typeId) {
        ++structureVersion_;
        if (static_cast<size_t>(typeId) >= typeVersions_.size()) typeVersions_.resize(static_cast<size_t>(typeId) + 1, 0);
        ++typeVersions_[static_cast<size_t>(typeId)];
    }
    [[nodiscard]] EntityHandle SingletonEntity(int32_t typeId) const;
    void ResetState();
    void SerializeEntities(SnapshotSerializer& s);
    void SerializeComponents(SnapshotSerializer& s);

    std::shared_ptr<const SimulationContext> context_;
    // Kit state (serialised).
    int32_t number_ = 0;
    FixedPoint deltaTime_;
    int32_t playerCount_ = 0;
    std::vector<uint64_t> systemBits_;
    std::vector<EntityRecord> entities_;
    std::vector<int32_t> freeEntities_;
    int32_t liveEntities_ = 0;
    uint32_t maskWords_ = 1;
    std::vector<uint64_t> masks_;  // maskWords_ words per entity slot, bit = type id
    std::vector<Detail::ComponentPool> pools_;  // by type id (0 unused)
    FrameHeap heap_;
    std::vector<uint64_t> globals_;  // the game's record, 8-byte aligned
    // Session state (not serialised).
    bool verified_ = false;
    const ISessionInput* input_ = nullptr;
    std::unique_ptr<SimEventList> ownEvents_;
    SimEventList* externalEvents_ = nullptr;
    // Removals in progress (type id, entity index), so a reaction removing the same component again
    // does not run the reactions twice.
    std::vector<std::pair<int32_t, int32_t>> removing_;
    // While a template materialises: its entity's index and the type ids added so far, whose
    // handlers and added reactions run once every component is in place.
    int32_t materializingEntity_ = -1;
    std::vector<int32_t>* materializedTypes_ = nullptr;
    // Derived caches (no state: neither copied nor serialised).
    uint64_t structureVersion_ = 0;
    uint64_t entityVersion_ = 0;  // destroys, assignments and restores
    std::vector<uint64_t> typeVersions_;  // by type id
    std::vector<std::pair<const void*, std::unique_ptr<FrameScratch>>> scratch_;
    // Scratch of CalculateChecksum (no state: neither copied nor serialised).
    mutable std::vector<std::byte> checksumBuffer_;
};

// Iteration of a filter: ascending entity index over the slots that existed when it was made.
// An entity is visited when it has all of Ts at the moment the cursor reaches it, so entities
// destroyed (or losing a component) during the loop are skipped, and entities created during the
// loop are visited only if they land in a slot ahead of the cursor.
template <class... Ts>
class FrameFilter {
public:
    using FilterType = SimKit::Filter<Ts...>;

    explicit FrameFilter(Frame& frame) : frame_(&frame), end_(frame.EntitySlotCount()), ids_{ComponentId<Ts>::Value...} {
        int32_t leadCount = INT32_MAX;
        for (int32_t id : ids_) {
            if (id <= 0) {
                end_ = 0;  // a type that was never registered: nothing has it
                return;
            }
            // The rarest type leads: only entities holding it are looked at.
            const Detail::ComponentPool* pool = frame.PoolIfAny(id);
            const int32_t count = pool == nullptr ? 0 : pool->count;
            if (count < leadCount) {
                leadCount = count;
                lead_ = id;
            }
            const auto w = static_cast<uint32_t>(id) >> 6;
            if (w < MaxWords) {
                required_[w] |= uint64_t{1} << (id & 63);
                if (w + 1 > usedWords_) usedWords_ = w + 1;
            } else {
                slowPath_ = true;
            }
        }
    }

    // Fills out with the next match; false at the end.
    bool Next(FilterType& out) {
        // The mask stride can grow while the loop runs (a type registered later gets its first
        // component), so it is read again at every call.
        const uint64_t* masks = frame_->masks_.data();
        const uint32_t words = frame_->maskWords_;
        for (;;) {
            ++cursor_;
            if (!SkipToLead()) return false;
            if (frame_->entities_[static_cast<size_t>(cursor_)].alive != 1) continue;
            if (!Matches(masks + static_cast<size_t>(cursor_) * words, words)) continue;
            out.Entity = EntityHandle{cursor_, frame_->entities_[static_cast<size_t>(cursor_)].version};
            Fill(out, std::index_sequence_for<Ts...>{});
            return true;
        }
    }

    class Iterator {
    public:
        Iterator(FrameFilter* owner, bool atEnd) : owner_(owner), atEnd_(atEnd) {
            if (!atEnd_) atEnd_ = !owner_->Next(current_);
        }
        FilterType& operator*() { return current_; }
        FilterType* operator->() { return &current_; }
        Iterator& operator++() {
            atEnd_ = !owner_->Next(current_);
            return *this;
        }
        bool operator!=(const Iterator& o) const { return atEnd_ != o.atEnd_; }

    private:
        FrameFilter* owner_;
        bool atEnd_;
        FilterType current_{};
    };
    Iterator begin() { return Iterator(this, false); }
    Iterator end() { return Iterator(this, true); }

private:
    template <size_t... I>
    void Fill(FilterType& out, std::index_sequence<I...>) {
        ((std::get<I>(out.Pointers) = reinterpret_cast<Ts*>(frame_->pools_[static_cast<size_t>(ids_[I])].SlotPtr(
              frame_->pools_[static_cast<size_t>(ids_[I])].SlotOf(cursor_)))),
         ...);
    }

    static constexpr uint32_t MaxWords = 4;

    // Moves the cursor to the first entity at or after it that holds the leading type (having every
    // type implies having that one, so nothing that matches is skipped); false at the end.
    bool SkipToLead() {
        if (cursor_ >= end_) return false;
        const Detail::ComponentPool* pool = frame_->PoolIfAny(lead_);
        if (pool == nullptr) {
            cursor_ = end_;
            return false;
        }
        const std::vector<uint64_t>& present = pool->present;
        auto w = static_cast<size_t>(cursor_) >> 6;
        if (w >= present.size()) {
            cursor_ = end_;
            return false;
        }
        uint64_t bits = present[w] & (~uint64_t{0} << (cursor_ & 63));
        while (bits == 0) {
            if (++w >= present.size()) {
                cursor_ = end_;
                return false;
            }
            bits = present[w];
        }
        cursor_ = static_cast<int32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
        if (cursor_ >= end_) {
            cursor_ = end_;
            return false;
        }
        return true;
    }

    [[nodiscard]] bool Matches(const uint64_t* mask, uint32_t words) const {
        if (slowPath_ || words < usedWords_) {
            for (int32_t id : ids_) {
                if (!frame_->EntityHasType(cursor_, id)) return false;
            }
            return true;
        }
        for (uint32_t w = 0; w < usedWords_; ++w) {
            if ((mask[w] & required_[w]) != required_[w]) return false;
        }
        return true;
    }

    Frame* frame_;
    int32_t cursor_ = -1;
    int32_t end_;
    int32_t ids_[sizeof...(Ts)];
    int32_t lead_ = 0;
    bool slowPath_ = false;
    uint32_t usedWords_ = 0;
    uint64_t required_[MaxWords] = {};
};

template <class... Ts>
FrameFilter<Ts...> Frame::Filter() {
    return FrameFilter<Ts...>(*this);
}

// A system updated once per tick for every entity matching its filter. Stops visiting entities
// for this tick as soon as it is disabled.
template <class TFilter>
class FilteredSystem : public SimulationSystem {
public:
    using FilterType = TFilter;
    using Base = typename Detail::FilterFor<typename TFilter::Components>::Type;

    void Schedule(Frame& frame) final {
        BeforeEntities(frame);
        Run(frame, typename TFilter::Components{});
        AfterEntities(frame);
    }
    void Update(Frame& /*frame*/) final {}
    virtual void Update(Frame& frame, TFilter& filter) = 0;
    // Around the tick's visits (also when the system is disabled on the way).
    virtual void BeforeEntities(Frame& /*frame*/) {}
    virtual void AfterEntities(Frame& /*frame*/) {}

private:
    template <class... Ts>
    void Run(Frame& frame, ComponentTypeList<Ts...>) {
        FrameFilter<Ts...> it(frame);
        TFilter f{};
        const int32_t self = RuntimeIndex();
        while (it.Next(static_cast<Base&>(f))) {
            if (!frame.SystemIsEnabledInHierarchy(self)) return;
            Update(frame, f);
        }
    }
};

// ---- template bodies of the companions ----

template <class I, class... P, class... A>
void FrameSignals::Raise(void (I::*fn)(Frame&, P...), A&&... args) {
    static_assert(sizeof...(P) == sizeof...(A), "wrong number of signal arguments");
    static_assert(((!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>) && ...),
                  "signal parameters are passed by value or by const reference");
    std::tuple<std::decay_t<P>...> values(std::forward<A>(args)...);
    const auto& receivers = frame_->context_->Systems().ReceiversOf<I>();
    for (const SignalReceiver& r : receivers) {
        if (!frame_->SystemIsEnabledInHierarchy(r.RuntimeIndex)) continue;
        I* target = static_cast<I*>(r.Target);
        std::apply([&](auto&... v) { (target->*fn)(*frame_, v...); }, values);
    }
}

namespace Detail {
template <class T, class Tuple, size_t... I>
void AssignFields(T& object, Tuple& values, std::index_sequence<I...>) {
    ((object.*(Detail::MemberOf(FieldAt<I>(T::Fields))) = std::move(std::get<I>(values))), ...);
}
}  // namespace Detail

template <class T, class... A>
T* FrameEvents::Raise(A&&... fieldValues) {
    static_assert(T::ID >= 0, "event ids are not negative");
    if (HasFlag(T::Flags, SimEventFlags::Synced) && !frame_->IsVerified()) return nullptr;
    SimEventList& list = frame_->EventList();
    std::unique_ptr<T> e = list.template Take<T>();
    if constexpr (sizeof...(A) > 0) {
        static_assert(HasFieldTable<T> && sizeof...(A) == FieldCount<T>, "give every field of the event, in table order");
        std::tuple<std::decay_t<A>...> values(std::forward<A>(fieldValues)...);
        Detail::AssignFields(*e, values, std::index_sequence_for<A...>{});
    }
    return static_cast<T*>(list.Append(std::move(e), frame_->Number()));
}

template <class T>
const T* FrameAssets::Find(SimAssetId id) const {
    if (id.IsNone()) return nullptr;
    const AssetDatabase* db = frame_->Context().Assets();
    if (db == nullptr) {
        SimLog::Error(SimLog::Assets, "asset {} of class {} requested, but the battle has no asset database", id.Value,
                      T::ClassName);
        return nullptr;
    }
    return db->Find<T>(id);
}

}  // namespace Halvrek::SimKit
