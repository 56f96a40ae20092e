/*
 * Holds one tick's whole simulation state: entity records, a component pool per type, per-entity
 * type masks, system bits and the global record. Components live in paged slots; sparse,
 * slotEntity, present and the masks index them and have to change together. Frame's add and remove
 * calls update these tables and then run reactions, which may call back into the frame. One
 * Serialize routine writes, reads and dumps the state in a fixed order, while the checksum hashes
 * the same state mostly straight from memory, by ascending entity index. Every restore begins with
 * ResetState, and one refused midway ends with it too.
 */
#include "platform/simkit/Frame.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/SnapshotSerializer.h"

namespace Halvrek::SimKit {

namespace Detail {

// Gives the entity a zeroed slot and links it in all tables. The entity must be non-negative and
// not in the pool yet: a second insert would count it twice and leave its old slot marked as
// taken. The caller still has to set the type's bit in the frame's masks.
std::byte* ComponentPool::Insert(int32_t entity) {
    int32_t slot = 0;
    if (!freeSlots.empty()) {
        // The slot freed last is reused first; only when none is free does the pool grow by one
        // slot, and by a page when that slot is the first of a new one.
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<int32_t>(slotEntity.size());
        slotEntity.push_back(-1);
        if ((static_cast<size_t>(slot) >> PageShift) >= pages.size()) {
            pages.emplace_back(PageBytes() + PageSlack);
        }
    }
    slotEntity[static_cast<size_t>(slot)] = entity;
    if (static_cast<size_t>(entity) >= sparse.size()) sparse.resize(static_cast<size_t>(entity) + 1, -1);
    sparse[static_cast<size_t>(entity)] = slot;
    const auto word = static_cast<size_t>(entity) >> 6;
    if (word >= present.size()) present.resize(word + 1, 0);
    // One bit per entity, 64 to a word: entity 70 is bit 6 of word 1. Walking these words gives
    // the entities in ascending order whatever slots they hold.
    present[word] |= uint64_t{1} << (entity & 63);
    ++count;
    std::byte* p = SlotPtr(slot);
    // A reused slot still holds the erased component's bytes, since Erase leaves them, so the
    // clearing belongs here.
    std::memset(p, 0, elementSize);
    return p;
}

ComponentPool::ComponentPool(const ComponentPool& other)
    : elementSize(other.elementSize),
      count(other.count),
      slotEntity(other.slotEntity),
      freeSlots(other.freeSlots),
      sparse(other.sparse),
      present(other.present) {
    CopyPages(other);
}

ComponentPool& ComponentPool::operator=(const ComponentPool& other) {
    if (this == &other) return *this;
    // The element size has to be in place before CopyPages runs, because the page size in bytes
    // depends on it.
    elementSize = other.elementSize;
    count = other.count;
    slotEntity = other.slotEntity;
    freeSlots = other.freeSlots;
    sparse = other.sparse;
    present = other.present;
    CopyPages(other);
    return *this;
}

void ComponentPool::CopyPages(const ComponentPool& other) {
    pages.resize(other.pages.size());
    // Counts every slot handed out so far, erased ones included, since live components may lie
    // between them. Pages past that point are sized but not filled: their old content doesn't
    // matter, as a slot is cleared or fully written when it is taken.
    size_t used = other.slotEntity.size() * elementSize;
    for (size_t i = 0; i < pages.size(); ++i) {
        const FrameBytes& from = other.pages[i];
        FrameBytes& to = pages[i];
        // Same size as the other's page: a kept page keeps its buffer (and its address).
        if (to.size() != from.size()) to.resize(from.size());
        const size_t take = std::min(used, PageBytes());
        if (take > 0) std::memcpy(to.data(), from.data(), take);
        used -= take;
    }
}

// Prepares slots 0 to n - 1 for a restore, all without an entity; the caller fills slotEntity and
// the other tables. It leaves freeSlots alone, so that list must already be empty, as it is after
// ResetState. Passing clear as false is only right when the caller overwrites every byte of each
// record.
void ComponentPool::TakeSlots(int32_t n, bool clear) {
    slotEntity.assign(static_cast<size_t>(n), -1);
    const size_t pageBytes = PageBytes();
    // Rounds up to whole pages: one slot more than a full page needs a second page. Surplus pages
    // from earlier use stay.
    const size_t needed = (static_cast<size_t>(n) + PageSize - 1) >> PageShift;
    while (pages.size() < needed) pages.emplace_back(pageBytes + PageSlack);
    if (!clear) return;
    size_t left = static_cast<size_t>(n) * elementSize;
    for (size_t i = 0; left > 0; ++i) {
        const size_t take = std::min(left, pageBytes);
        std::memset(pages[i].data(), 0, take);
        left -= take;
    }
}

// Unlinks the entity and queues its slot for reuse; an entity without this component is left as it
// is. The frame's mask bit is not touched here, so callers follow up with SetMaskBit.
void ComponentPool::Erase(int32_t entity) {
    const int32_t slot = SlotOf(entity);
    if (slot < 0) return;
    sparse[static_cast<size_t>(entity)] = -1;
    slotEntity[static_cast<size_t>(slot)] = -1;
    present[static_cast<size_t>(entity) >> 6] &= ~(uint64_t{1} << (entity & 63));
    freeSlots.push_back(slot);
    --count;
}

}  // namespace Detail

// Sets up an empty frame for the context, then lets the context's initializer and the systems fill
// it. Everything they may use (pools, masks, globals, system bits) is ready before the first of
// those calls.
Frame::Frame(std::shared_ptr<const SimulationContext> context)
    : context_(std::move(context)), ownEvents_(std::make_unique<SimEventList>()) {
    if (!context_) {
        std::fprintf(stderr, "Frame created without a SimulationContext\n");
        std::abort();
    }
    const SimulationConfig& config = context_->Config();
    deltaTime_ = config.DeltaTime;
    playerCount_ = config.PlayerCount;
    verified_ = true;
    const int32_t systemCount = context_->Systems().Count();
    // Rounded up to whole words: 64 systems take one word, 65 take two.
    systemBits_.assign(static_cast<size_t>((systemCount + 63) / 64), 0);
    // Type ids start at 1, so id 64 is bit 0 of the second word; that is why 64 types already need
    // 64 / 64 + 1 = 2 words. The pools likewise have one entry more than there are types, and
    // entry 0 stays unused.
    maskWords_ = static_cast<uint32_t>(ComponentRegistry::Count() / 64 + 1);
    pools_.resize(static_cast<size_t>(ComponentRegistry::Count()) + 1);
    for (int32_t id = 1; id <= ComponentRegistry::Count(); ++id) {
        pools_[static_cast<size_t>(id)].elementSize = ComponentRegistry::Get(id).Size;
    }
    const GlobalsType& g = context_->Globals();
    if (g.Size > 0) {
        // Stored as 64-bit words, which keeps the record 8-byte aligned; a 12-byte record takes
        // (12 + 7) / 8 = 2 words. The zeros go in before Construct so that bytes it doesn't set
        // have a defined value.
        globals_.assign((g.Size + 7) / 8, 0);
        g.Construct(globals_.data());
    }
    for (int32_t i = 0; i < systemCount; ++i) {
        // Only the bit is set at the start; OnEnabled is not called for it. OnInit below runs for
        // each system in list order, including those that start disabled.
        if (context_->Systems().At(i).StartEnabled()) systemBits_[static_cast<size_t>(i) >> 6] |= uint64_t{1} << (i & 63);
    }
    if (context_->Initializer()) context_->Initializer()(*this);
    for (int32_t i = 0; i < systemCount; ++i) context_->Systems().At(i).OnInit(*this);
}

// Copies the simulation state only. The copy gets an event list of its own, and the input, the
// scratch slots and the list of removals in progress are not taken over.
Frame::Frame(const Frame& other)
    : context_(other.context_),
      number_(other.number_),
      deltaTime_(other.deltaTime_),
      playerCount_(other.playerCount_),
      systemBits_(other.systemBits_),
      entities_(other.entities_),
      freeEntities_(other.freeEntities_),
      liveEntities_(other.liveEntities_),
      maskWords_(other.maskWords_),
      masks_(other.masks_),
      pools_(other.pools_),
      heap_(other.heap_),
      globals_(other.globals_),
      verified_(other.verified_),
      ownEvents_(std::make_unique<SimEventList>()) {}

Frame& Frame::operator=(const Frame& other) {
    if (this == &other) return *this;
    // Vector assignment keeps this frame's buffers where they are large enough: a session that
    // copies the verified frame into its predicted one every tick allocates next to nothing.
    context_ = other.context_;
    number_ = other.number_;
    deltaTime_ = other.deltaTime_;
    playerCount_ = other.playerCount_;
    systemBits_ = other.systemBits_;
    entities_ = other.entities_;
    freeEntities_ = other.freeEntities_;
    liveEntities_ = other.liveEntities_;
    maskWords_ = other.maskWords_;
    masks_ = other.masks_;
    pools_ = other.pools_;
    heap_ = other.heap_;
    globals_ = other.globals_;
    verified_ = other.verified_;
    removing_.clear();
    // The versions are advanced, not copied from the other frame, so a value noted from this frame
    // before the assignment no longer matches.
    ++structureVersion_;
    ++entityVersion_;
    return *this;
}

Frame::~Frame() = default;

uint32_t Frame::GetPlayerInputFlags(int32_t player) const {
    // Without input for the tick, or with a player number outside 0 to playerCount_ - 1, the
    // player simply counts as not present. GetPlayerCommand answers null in the same cases.
    if (input_ == nullptr || player < 0 || player >= playerCount_) return static_cast<uint32_t>(PlayerInputFlags::PlayerNotPresent);
    return input_->GetPlayerInputFlags(player);
}

const SimulationCommand* Frame::GetPlayerCommand(int32_t player) const {
    if (input_ == nullptr || player < 0 || player >= playerCount_) return nullptr;
    return input_->GetPlayerCommand(player);
}

void* Frame::GlobalsFor(const void* tag) {
    // The tag is compared by address, so it identifies the type without any type information at
    // run time.
    if (tag != context_->Globals().Tag || globals_.empty()) {
        // A programming error (the game asked for a record type it did not set), never a peer's input.
        std::fprintf(stderr, "Frame::Global: the type asked for is not the context's global record\n");
        std::abort();
    }
    return globals_.data();
}

// ---- entities ----

EntityHandle Frame::Create() {
    int32_t index = 0;
    if (!freeEntities_.empty()) {
        // Indexes come back in last-freed, first-used order. That order decides which index the
        // next entity gets, which is why the free list is part of both snapshot and checksum. The
        // capacity is checked only for a new index, so a full frame can still reuse freed ones.
        index = freeEntities_.back();
        freeEntities_.pop_back();
    } else {
        if (static_cast<int32_t>(entities_.size()) >= context_->Config().EntityCapacity) {
            SimLog::Error(SimLog::Frame, "entity capacity {} reached", context_->Config().EntityCapacity);
            return EntityHandle::None;
        }
        index = static_cast<int32_t>(entities_.size());
        // A new index gets a record and a row of maskWords_ zero words together; masks_ must hold
        // exactly one row per record. A reused index needs neither, as Destroy has cleared its
        // bits and moved its version on.
        entities_.push_back(EntityRecord{1, 0});
        masks_.resize(masks_.size() + maskWords_, 0);
    }
    EntityRecord& rec = entities_[static_cast<size_t>(index)];
    rec.alive = 1;
    ++liveEntities_;
    return EntityHandle{index, rec.version};
}

// Builds the entity in two phases: first all components are added silently, then their reactions
// run by ascending type id. A reaction therefore sees the complete entity, and the order doesn't
// depend on how the template lists its components. A reaction may also destroy the entity, in
// which case the returned handle no longer resolves.
EntityHandle Frame::Create(const EntityTemplate& entityTemplate, const MaterializationContext* context) {
    const EntityHandle e = Create();
    if (e.IsNone()) return e;
    static const MaterializationContext empty;
    const MaterializationContext& ctx = context != nullptr ? *context : empty;
    std::vector<int32_t> added;
    // The outer values are saved because adding a component may itself create an entity from a
    // template. They are put back before the reactions run: AddRaw collects into the local list
    // through this pointer, and components that reactions add must react at once.
    const int32_t outerEntity = materializingEntity_;
    std::vector<int32_t>* outerTypes = materializedTypes_;
    materializingEntity_ = e.Index;
    materializedTypes_ = &added;
    for (const auto& component : entityTemplate.Components) {
        if (component) component->AddToEntity(*this, e, ctx);
    }
    materializingEntity_ = outerEntity;
    materializedTypes_ = outerTypes;
    std::sort(added.begin(), added.end());
    for (const int32_t typeId : added) {
        void* p = FindRaw(typeId, e);
        if (p == nullptr) continue;  // an earlier reaction removed it, or destroyed the entity
        const ComponentTypeInfo* info = ComponentRegistry::Find(typeId);
        if (info->OnAdded != nullptr) info->OnAdded(*this, e, p);
        // OnAdded may have removed the component or destroyed the entity, so the address is looked
        // up again before the second reaction gets it.
        if (info->RaiseAdded != nullptr && FindRaw(typeId, e) == p) info->RaiseAdded(*this, e, p);
    }
    return e;
}

// Removes every component with its reactions, then retires the index. During the reactions the
// entity still exists, marked by alive = 2, so they can read its other components. Returns false
// for a handle that is stale or already being destroyed.
bool Frame::Destroy(EntityHandle entity) {
    if (!Exists(entity)) return false;
    const auto index = static_cast<size_t>(entity.Index);
    if (entities_[index].alive == 2) return false;  // already being destroyed (a reaction asked again)
    entities_[index].alive = 2;
    ++structureVersion_;
    ++entityVersion_;
    // Reactions may add components back; a few passes catch those, the rest is dropped below.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
        for (int32_t id = 1; id < static_cast<int32_t>(pools_.size()); ++id) {
            if (EntityHasType(entity.Index, id)) {
                any = true;
                RemoveRaw(id, entity);
            }
        }
        if (!any) break;
    }
    // Whatever reactions keep adding back after four passes goes without any reaction, which
    // guarantees an end. This also drops a component whose own removal is running further up the
    // call stack, since RemoveRaw refuses that one.
    for (int32_t id = 1; id < static_cast<int32_t>(pools_.size()); ++id) {
        if (EntityHasType(entity.Index, id)) {
            pools_[static_cast<size_t>(id)].Erase(entity.Index);
            SetMaskBit(entity.Index, id, false);
        }
    }
    // The record is looked up only now, because reactions may have created entities and so moved
    // the records in memory.
    EntityRecord& rec = entities_[index];
    rec.alive = 0;
    // The new version makes old handles to this index stale. After INT32_MAX it starts again at 1,
    // so it stays positive, as the snapshot reader requires.
    rec.version = rec.version == INT32_MAX ? 1 : rec.version + 1;
    freeEntities_.push_back(entity.Index);
    --liveEntities_;
    return true;
}

EntityHandle Frame::HandleAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(entities_.size())) return EntityHandle::None;
    const EntityRecord& rec = entities_[static_cast<size_t>(index)];
    // An entity in the middle of its destruction (alive = 2) still gets a handle.
    return rec.alive != 0 ? EntityHandle{index, rec.version} : EntityHandle::None;
}

// ---- components ----

void Frame::EnsureMaskWords(int32_t typeId) {
    const auto needed = static_cast<uint32_t>(typeId / 64 + 1);
    if (needed <= maskWords_) return;
    std::vector<uint64_t> wider(entities_.size() * needed, 0);
    for (size_t e = 0; e < entities_.size(); ++e) {
        for (uint32_t w = 0; w < maskWords_; ++w) wider[e * needed + w] = masks_[e * maskWords_ + w];
    }
    masks_ = std::move(wider);
    maskWords_ = needed;
}

std::unique_ptr<FrameScratch>& Frame::ScratchSlot(const void* tag) {
    // A linear search by tag address. For a tag not seen before, the slot returned holds a null
    // pointer that the caller has to fill.
    for (auto& [t, slot] : scratch_)
        if (t == tag) return slot;
    return scratch_.emplace_back(tag, nullptr).second;
}

void Frame::SetMaskBit(int32_t entityIndex, int32_t typeId, bool on) {
    TypeChanged(typeId);
    // The rows may be moved by this call, so the reference to the word is taken only after it.
    // Type 70 is then bit 6 of the row's word 1.
    EnsureMaskWords(typeId);
    const auto bit = static_cast<uint32_t>(typeId);
    uint64_t& word = masks_[static_cast<size_t>(entityIndex) * maskWords_ + (bit >> 6)];
    if (on) {
        word |= uint64_t{1} << (bit & 63);
    } else {
        word &= ~(uint64_t{1} << (bit & 63));
    }
}

// Returns the type's pool, or null for an id that isn't registered. Types registered after the
// frame was made get their pools here. That growth may move all pools, so a pool pointer must not
// be kept across code that can call this, such as a reaction.
Detail::ComponentPool* Frame::EnsurePool(int32_t typeId) {
    if (typeId <= 0 || typeId > ComponentRegistry::Count()) return nullptr;
    if (static_cast<size_t>(typeId) >= pools_.size()) {
        const size_t old = pools_.size();
        pools_.resize(static_cast<size_t>(ComponentRegistry::Count()) + 1);
        for (size_t id = std::max<size_t>(old, 1); id < pools_.size(); ++id) {
            pools_[id].elementSize = ComponentRegistry::Get(static_cast<int32_t>(id)).Size;
        }
    }
    return &pools_[static_cast<size_t>(typeId)];
}

void Frame::MissingComponent(int32_t typeId, EntityHandle entity) const {
    const ComponentTypeInfo* info = ComponentRegistry::Find(typeId);
    const std::string_view name = info != nullptr && !info->Name.empty() ? info->Name : std::string_view("component");
    if (!Exists(entity)) {
        SimLog::Error(SimLog::Frame, "{} of entity {}:{} requested, but the entity does not exist", name, entity.Index,
                      entity.Version);
    } else {
        SimLog::Error(SimLog::Frame, "entity {}:{} has no {} (type {})", entity.Index, entity.Version, name, typeId);
    }
}

// Adds a component or, with replace, overwrites it. Value must hold info->Size bytes. Overwriting
// marks the type as changed but runs no reactions. EntityNotFound is also the answer for an
// unregistered type and for a second singleton, so the log tells these cases apart.
SetResult Frame::AddRaw(int32_t typeId, EntityHandle entity, const void* value, bool replace) {
    const ComponentTypeInfo* info = ComponentRegistry::Find(typeId);
    if (info == nullptr) {
        SimLog::Error(SimLog::Frame, "component type {} is not registered", typeId);
        return SetResult::EntityNotFound;
    }
    if (!Exists(entity)) return SetResult::EntityNotFound;
    Detail::ComponentPool* pool = EnsurePool(typeId);
    const int32_t slot = pool->SlotOf(entity.Index);
    if (slot >= 0) {
        if (!replace) return SetResult::ComponentExists;
        TypeChanged(typeId);
        // The value may be the stored component itself or overlap it, which memmove allows and
        // memcpy does not.
        std::memmove(pool->SlotPtr(slot), value, info->Size);
        return SetResult::ComponentReplaced;
    }
    if (HasFlag(info->Flags, ComponentFlags::Singleton) && pool->count > 0) {
        SimLog::Error(SimLog::Frame, "second {} refused: the type is a singleton", info->Name.empty() ? "component" : info->Name);
        return SetResult::EntityNotFound;
    }
    std::byte* p = pool->Insert(entity.Index);
    std::memcpy(p, value, info->Size);
    // Pool and mask must agree before any reaction runs, since Destroy finds an entity's
    // components through the masks.
    SetMaskBit(entity.Index, typeId, true);
    // While a template is building this very entity, the type is only noted and the reactions are
    // left to Create. Components added to other entities in the meantime react right away.
    if (materializedTypes_ != nullptr && entity.Index == materializingEntity_) {
        materializedTypes_->push_back(typeId);
        return SetResult::ComponentAdded;
    }
    if (info->OnAdded != nullptr) info->OnAdded(*this, entity, p);
    if (info->RaiseAdded != nullptr && FindRaw(typeId, entity) == p) info->RaiseAdded(*this, entity, p);
    return SetResult::ComponentAdded;
}

// Runs the removal reactions while the component is still readable, then erases it. The order
// mirrors AddRaw: RaiseRemoved comes first and OnRemoved second. True means the removal was
// carried out, even if a reaction had already dropped the component.
bool Frame::RemoveRaw(int32_t typeId, EntityHandle entity) {
    const ComponentTypeInfo* info = ComponentRegistry::Find(typeId);
    if (info == nullptr || !Exists(entity) || static_cast<size_t>(typeId) >= pools_.size()) return false;
    const int32_t slot = pools_[static_cast<size_t>(typeId)].SlotOf(entity.Index);
    if (slot < 0) return false;
    const std::pair<int32_t, int32_t> key{typeId, entity.Index};
    // A reaction that asks to remove the same component again gets false here; without this guard
    // the two would call each other endlessly.
    if (std::find(removing_.begin(), removing_.end(), key) != removing_.end()) return false;
    removing_.push_back(key);
    std::byte* p = pools_[static_cast<size_t>(typeId)].SlotPtr(slot);
    if (info->RaiseRemoved != nullptr) info->RaiseRemoved(*this, entity, p);
    // A reaction may have destroyed the entity meanwhile (which dropped the component).
    const bool stillThere = Exists(entity) && pools_[static_cast<size_t>(typeId)].SlotOf(entity.Index) == slot;
    if (stillThere && info->OnRemoved != nullptr) info->OnRemoved(*this, entity, p);
    // Searched again by value, because nested removals may have added and taken out entries since
    // the push.
    removing_.erase(std::find(removing_.begin(), removing_.end(), key));
    // Checked a second time because OnRemoved, too, may have destroyed the entity. The handle's
    // version keeps a new entity on the same index from being mistaken for this one.
    if (Exists(entity) && pools_[static_cast<size_t>(typeId)].SlotOf(entity.Index) == slot) {
        pools_[static_cast<size_t>(typeId)].Erase(entity.Index);
        SetMaskBit(entity.Index, typeId, false);
    }
    return true;
}

EntityHandle Frame::SingletonEntity(int32_t typeId) const {
    const Detail::ComponentPool* pool = PoolIfAny(typeId);
    if (pool == nullptr || pool->count == 0) return EntityHandle::None;
    // Erased slots hold -1, so the live component isn't necessarily in slot 0.
    for (int32_t e : pool->slotEntity) {
        if (e >= 0) return HandleAt(e);
    }
    return EntityHandle::None;
}

// ---- systems ----

bool Frame::SystemEnable(int32_t runtimeIndex) {
    if (runtimeIndex < 0 || runtimeIndex >= context_->Systems().Count()) {
        SimLog::Error(SimLog::Systems, "enable: no such system in the list");
        return false;
    }
    uint64_t& word = systemBits_[static_cast<size_t>(runtimeIndex) >> 6];
    const uint64_t bit = uint64_t{1} << (runtimeIndex & 63);
    if ((word & bit) == 0) {
        // The bit is set before the callback, so OnEnabled finds its system already enabled.
        // Enabling an enabled system returns true without a callback, and SystemDisable works the
        // same way round.
        word |= bit;
        context_->Systems().At(runtimeIndex).OnEnabled(*this);
    }
    return true;
}

bool Frame::SystemDisable(int32_t runtimeIndex) {
    if (runtimeIndex < 0 || runtimeIndex >= context_->Systems().Count()) {
        SimLog::Error(SimLog::Systems, "disable: no such system in the list");
        return false;
    }
    uint64_t& word = systemBits_[static_cast<size_t>(runtimeIndex) >> 6];
    const uint64_t bit = uint64_t{1} << (runtimeIndex & 63);
    if ((word & bit) != 0) {
        word &= ~bit;
        context_->Systems().At(runtimeIndex).OnDisabled(*this);
    }
    return true;
}

bool Frame::SystemIsEnabledSelf(int32_t runtimeIndex) const {
    if (runtimeIndex < 0 || runtimeIndex >= context_->Systems().Count()) return false;
    return (systemBits_[static_cast<size_t>(runtimeIndex) >> 6] >> (runtimeIndex & 63)) & 1u;
}

bool Frame::SystemIsEnabledInHierarchy(int32_t runtimeIndex) const {
    const SystemList& list = context_->Systems();
    // Walks from the system up through its parents until ParentOf gives a negative index; one
    // disabled ancestor is enough for false. A negative start skips the loop and is caught by the
    // return.
    for (int32_t i = runtimeIndex; i >= 0; i = list.ParentOf(i)) {
        if (!SystemIsEnabledSelf(i)) return false;
    }
    return runtimeIndex >= 0;
}

void Frame::Update() {
    const SystemList& list = context_->Systems();
    for (int32_t i = 0; i < list.Count(); ++i) {
        // Asked just before each system's turn, so a system switched off earlier in the same pass
        // is skipped, while one switched on behind the current position waits for the next pass.
        if (SystemIsEnabledInHierarchy(i)) list.At(i).Schedule(*this);
    }
}

// ---- serialisation ----

void Frame::ResetState() {
    ++structureVersion_;
    ++entityVersion_;
    entities_.clear();
    freeEntities_.clear();
    liveEntities_ = 0;
    masks_.clear();
    // The pools keep their pages (a slot is cleared when it is taken), so a restore into a frame
    // that held a battle allocates next to nothing.
    for (auto& pool : pools_) {
        pool.count = 0;
        pool.slotEntity.clear();
        pool.freeSlots.clear();
        pool.sparse.clear();
        pool.present.clear();
    }
    heap_.Reset();
    const GlobalsType& g = context_->Globals();
    if (g.Size > 0) {
        std::fill(globals_.begin(), globals_.end(), 0);
        g.Construct(globals_.data());
    }
}

void Frame::SerializeEntities(SnapshotSerializer& s) {
    int32_t count = static_cast<int32_t>(entities_.size());
    // One record takes 33 bits: 32 for the version and one for alive.
    s.SerializeCount(count, 33);
    if (s.Reading()) {
        // Checked before the tables are sized from the count, so a count beyond the capacity
        // doesn't allocate them.
        if (count > context_->Config().EntityCapacity) throw BitBufferError("snapshot has more entities than the capacity");
        entities_.assign(static_cast<size_t>(count), EntityRecord{});
        masks_.assign(static_cast<size_t>(count) * maskWords_, 0);
    }
    // Version and alive bit of every record in one batch (the bits of the loop below).
    const size_t recordBits = 33 * entities_.size();
    BitBuffer* b = s.Buffer();
    bool batched = false;
    if (s.GetMode() == SnapshotSerializer::Mode::Write) {
        b->WriteBatch(recordBits, [&](BitBuffer::Sink& k) {
            for (const EntityRecord& rec : entities_) {
                k.Put(static_cast<uint32_t>(rec.version), 32);
                k.Put(rec.alive != 0 ? 1 : 0, 1);
            }
        });
        batched = true;
    } else if (s.Reading()) {
        // ReadBatch may decline, and then the loop below reads the same bits one value at a time.
        // Versions are checked after the batch, so the batch does nothing but unpack.
        batched = b->ReadBatch(recordBits, [&](BitBuffer::Source& k) {
            for (EntityRecord& rec : entities_) {
                rec.version = static_cast<int32_t>(static_cast<uint32_t>(k.Take(32)));
                rec.alive = k.Take(1) != 0 ? 1 : 0;
            }
        });
        if (batched) {
            for (const EntityRecord& rec : entities_) {
                if (rec.version <= 0) throw BitBufferError("snapshot entity version out of range");
            }
        }
    }
    for (size_t i = 0; !batched && i < entities_.size(); ++i) {
        EntityRecord& rec = entities_[i];
        bool alive = rec.alive != 0;
        if (s.Dumping()) {
            const std::string name = "Entity[" + std::to_string(i) + "]";
            s.Serialize(name + ".Version", rec.version);
            s.Serialize(name + ".Alive", alive);
            continue;
        }
        s.Serialize(rec.version);
        s.Serialize(alive);
        if (s.Reading()) {
            if (rec.version <= 0) throw BitBufferError("snapshot entity version out of range");
            rec.alive = alive ? 1 : 0;
        }
    }
    int32_t freeCount = static_cast<int32_t>(freeEntities_.size());
    s.SerializeCount(freeCount, 32);
    if (s.Reading()) freeEntities_.assign(static_cast<size_t>(freeCount), 0);
    for (int32_t& index : freeEntities_) {
        s.Serialize("FreeEntity", index);
        // A free index must lie within the records and point to a dead one, or Create would hand
        // out an entity that is in use.
        if (s.Reading() && (index < 0 || index >= count || entities_[static_cast<size_t>(index)].alive != 0)) {
            throw BitBufferError("snapshot free-entity list is inconsistent");
        }
    }
    if (s.Reading()) {
        liveEntities_ = 0;
        for (const auto& rec : entities_) liveEntities_ += rec.alive != 0 ? 1 : 0;
        // Every record is either alive or free: of 5 records with 3 alive, the free list must hold
        // 2.
        if (liveEntities_ + freeCount != count) throw BitBufferError("snapshot free-entity list is inconsistent");
    }
}

void Frame::SerializeComponents(SnapshotSerializer& s) {
    int32_t types = ComponentRegistry::Count();
    s.Serialize("ComponentTypes", types);
    if (s.Reading() && types != ComponentRegistry::Count()) throw BitBufferError("snapshot of another component registry");
    // For each type the stream holds a count, then pairs of entity index and record by ascending
    // index. Slot numbers are not written, so a restored pool may be packed differently from its
    // source and still be equal.
    for (int32_t id = 1; id <= types; ++id) {
        const ComponentTypeInfo& info = ComponentRegistry::Get(id);
        Detail::ComponentPool* pool = EnsurePool(id);
        int32_t count = pool->count;
        if (s.Dumping() && count == 0) continue;
        s.SerializeCount(count, 32);
        // Plain records go value by value from their layout: the bits Serialize would give.
        const bool plain = !s.Dumping() && info.Layout != nullptr && info.Layout->Plain;
        if (plain && !s.Reading()) {
            s.WriteIndexedPlain(*pool, *info.Layout);
            continue;
        }
        if (!s.Reading()) {
            for (int32_t e = 0; e < static_cast<int32_t>(pool->sparse.size()); ++e) {
                const int32_t slot = pool->sparse[static_cast<size_t>(e)];
                if (slot < 0) continue;
                int32_t index = e;
                if (s.Dumping()) {
                    const std::string name = (info.Name.empty() ? "Component" + std::to_string(id) : std::string(info.Name)) + "@" +
                                             std::to_string(e);
                    s.Serialize(name, index);
                    s.DumpComponent(name, info.Serialize, pool->SlotPtr(slot));
                    continue;
                }
                s.Serialize(index);
                info.Serialize(s, pool->SlotPtr(slot));
            }
            continue;
        }
        if (count == 0) continue;
        // Every record into its slot in stream order, then each checked and linked to its entity.
        if (static_cast<size_t>(count) > entities_.size()) throw BitBufferError("snapshot component of a missing entity");
        pool->sparse.assign(entities_.size(), -1);
        pool->present.assign((entities_.size() + 63) / 64, 0);
        // Records go into slots 0, 1, 2 and so on in stream order: entities 2, 5 and 9 land in
        // slots 0, 1 and 2. Clearing can be skipped only for dense plain records, which the read
        // fills completely; otherwise padding would keep bytes of earlier components.
        pool->TakeSlots(count, !plain || !info.Layout->Dense);
        if (plain) {
            s.ReadIndexedPlain(*pool, count, *info.Layout);
        } else {
            for (int32_t k = 0; k < count; ++k) {
                s.Serialize(pool->slotEntity[static_cast<size_t>(k)]);
                info.Serialize(s, pool->SlotPtr(k));
            }
        }
        TypeChanged(id);
        EnsureMaskWords(id);
        const size_t word = static_cast<size_t>(id) >> 6;
        const uint64_t bit = uint64_t{1} << (id & 63);
        int32_t previous = -1;
        for (int32_t k = 0; k < count; ++k) {
            const int32_t index = pool->slotEntity[static_cast<size_t>(k)];
            // Indexes must rise strictly. Starting from -1, this single comparison refuses
            // negative, repeated and unordered indexes alike.
            if (index <= previous || index >= static_cast<int32_t>(entities_.size()) ||
                entities_[static_cast<size_t>(index)].alive == 0) {
                throw BitBufferError("snapshot component of a missing entity");
            }
            previous = index;
            pool->sparse[static_cast<size_t>(index)] = k;
            pool->present[static_cast<size_t>(index) >> 6] |= uint64_t{1} << (index & 63);
            masks_[static_cast<size_t>(index) * maskWords_ + word] |= bit;
        }
        pool->count = count;
        if (HasFlag(info.Flags, ComponentFlags::Singleton) && pool->count > 1) throw BitBufferError("snapshot has a second singleton");
    }
}

// The same sequence of calls serves writing, reading and dumping, so a value added here changes
// all three at once. CalculateChecksum lists its state separately and needs the matching change.
// When reading, bad input leaves by BitBufferError, which RestoreSnapshot catches.
void Frame::Serialize(SnapshotSerializer& s) {
    if (s.Reading()) ResetState();
    int32_t format = 1;
    s.Serialize(format);
    if (s.Reading() && format != 1) throw BitBufferError("unknown snapshot format");
    s.Serialize("Number", number_);
    s.Serialize("DeltaTime", deltaTime_);
    s.Serialize("PlayerCount", playerCount_);
    // Peers' bytes: a negative clock or tick, or a player count beyond any session, would reach
    // every loop and per-player table.
    if (s.Reading() && (number_ < 0 || deltaTime_.RawValue < 0 || playerCount_ < 0 || playerCount_ > MaxPlayers))
        throw BitBufferError("snapshot with a negative tick or tick length, or an impossible player count");
    int32_t words = static_cast<int32_t>(systemBits_.size());
    s.Serialize("SystemWords", words);
    if (s.Reading() && words != static_cast<int32_t>(systemBits_.size())) throw BitBufferError("snapshot of another system list");
    for (uint64_t& w : systemBits_) s.Serialize("SystemBits", w);
    // Entities come before components because the component reader checks every index against the
    // entity records.
    SerializeEntities(s);
    const GlobalsType& g = context_->Globals();
    int32_t globalsSize = static_cast<int32_t>(g.Size);
    s.Serialize("GlobalsSize", globalsSize);
    if (s.Reading() && globalsSize != static_cast<int32_t>(g.Size)) throw BitBufferError("snapshot of another global record");
    if (g.Size > 0 && g.Serialize != nullptr) s.DumpComponent("Globals", g.Serialize, globals_.data());
    SerializeComponents(s);
}

namespace {

using Gather = LaneHashGather;

// Two words, for 16-byte copies (one vector load and store where the target has them).
using WordPair = uint64_t __attribute__((vector_size(16)));

WordPair LoadPair(const void* from) {
    WordPair v;
    // Copying through memcpy allows any address; a direct vector load would need 16-byte
    // alignment.
    std::memcpy(&v, from, sizeof v);
    return v;
}
void StorePair(void* to, WordPair v) { std::memcpy(to, &v, sizeof v); }

// The gather buffer's free part as locals: a store into the buffer may alias anything, so the
// gather's own pointers would be read again after each one. Hand the cursor back before anything
// else adds to the gather, take it again after.
struct Out {
    Gather& Hash;
    std::byte* At;
    std::byte* Limit;

    [[gnu::always_inline]] explicit Out(Gather& hash) : Hash(hash), At(hash.Cursor()), Limit(hash.Limit()) {}
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    // Space for size bytes at At.
    [[gnu::always_inline]] std::byte* Room(size_t size) {
        // When the space left is too small, the gather gets its cursor back, makes room, and both
        // pointers are taken anew. Room doesn't move At: the caller advances it by the bytes that
        // count, so bytes written beyond them are overwritten by the next write.
        if (static_cast<size_t>(Limit - At) < size) [[unlikely]] {
            Hash.SetCursor(At);
            At = Hash.Room(size);
            Limit = Hash.Limit();
        }
        return At;
    }
    [[gnu::always_inline]] void Word(uint64_t w) {
        std::memcpy(Room(sizeof w), &w, sizeof w);
        At += sizeof w;
    }
    void Hand() const { Hash.SetCursor(At); }
    void Take() {
        At = Hash.Cursor();
        Limit = Hash.Limit();
    }
};

// A plain record's own bytes in the checksum: its size in bytes as they lie with everything
// outside its layout's mask zeroed, written with up to 16 bytes of scratch after them. Read once
// from the layout into locals, so stores into the gather buffer (which may alias anything) do not
// make the walk load the layout again.
struct RecordCopy {
    const uint64_t* Mask = nullptr;
    size_t Size = 0;
    size_t Pairs = 0;    // whole 16 bytes of the record
    WordPair Last = {};  // the mask of the 16 bytes from 16 * Pairs on (zero past the record)
    bool Dense = false;  // the mask is all ones

    [[gnu::always_inline]] explicit RecordCopy(const PlainLayout& layout)
        : Mask(layout.Mask.data()), Size(layout.Size), Pairs(layout.Size / 16), Dense(layout.Unmasked) {
        // For a 40-byte record Pairs is 2 and these two words mask bytes 32 to 47, of which the
        // last 8 lie past the record and are zero.
        Last[0] = layout.Tail[0];
        Last[1] = layout.Tail[1];
    }

    void Whole(std::byte* to, const std::byte* from) const {
        if (Dense) {
            for (size_t i = 0; i < Pairs; ++i) StorePair(to + 16 * i, LoadPair(from + 16 * i));
        } else {
            // The mask is in 8-byte words, so the i-th 16 bytes use words 2i and 2i + 1.
            for (size_t i = 0; i < Pairs; ++i) StorePair(to + 16 * i, LoadPair(from + 16 * i) & LoadPair(Mask + 2 * i));
        }
    }
    // A record with no padding, read in whole 16s (a component page has slack after its last slot).
    void DenseFromPage(std::byte* to, const std::byte* from) const {
        // A 24-byte record is read and written as 32 bytes, so both sides need room past its end.
        for (size_t at = 0; at < Size; at += 16) StorePair(to + at, LoadPair(from + at));
    }
    // Reads exactly the record's bytes (the global record ends right after it).
    void To(std::byte* to, const std::byte* from) const {
        Whole(to, from);
        // The tail goes in steps of 8, 4 and 1 bytes. With 29 bytes, Whole copies 16, the first
        // step takes bytes 16 to 23, the second 24 to 27, and the loop copies byte 28.
        size_t at = 16 * Pairs;
        if (Size - at >= 8) {
            uint64_t w;
            std::memcpy(&w, from + at, 8);
            w &= Last[0];
            std::memcpy(to + at, &w, 8);
            at += 8;
        }
        // Picks the mask word for what is left: the second if the 8-byte step was taken, otherwise
        // the first. For byte 28 the shift is 8 * (28 % 8) = 32, which selects that byte's part of
        // the word.
        const uint64_t rest = Size - 16 * Pairs >= 8 ? Last[1] : Last[0];
        if (Size - at >= 4) {
            uint32_t w;
            std::memcpy(&w, from + at, 4);
            w &= static_cast<uint32_t>(rest);
            std::memcpy(to + at, &w, 4);
            at += 4;
        }
        for (; at < Size; ++at) to[at] = from[at] & std::byte{static_cast<uint8_t>(rest >> (8 * (at % 8)))};
    }
    // Reads whole 16 bytes, past the record's end up to the next multiple of 16 from `from`: for
    // list elements, whose heap block is 16-byte aligned and a multiple of 16 long, and components,
    // whose page has slack after its last slot.
    void ToFromBlock(std::byte* to, const std::byte* from) const {
        Whole(to, from);
        // The mask turns the bytes past the record's end into zeros, so what lies behind it never
        // shows in the buffer.
        if (16 * Pairs < Size) StorePair(to + 16 * Pairs, LoadPair(from + 16 * Pairs) & Last);
    }
};

void HashNestedLists(Gather& hash, const FrameHeap::View& heap, const std::byte* record, const PlainLayout& layout);

// Each list a record holds: its count and elements (a list that does not resolve as all-ones),
// never the handle. The count and a short list's elements go into the buffer in one stretch.
template <int Inline = 1>
[[gnu::always_inline]] inline void HashLists(Out& out, const FrameHeap::View& heap, const std::byte* record,
                                             const PlainLayout& layout) {
    for (const PlainLayout::List& l : layout.Lists) {
        FrameHeapRef ref;
        // The handle is only used to find the elements. Equal lists may sit at different places in
        // two frames' heaps, so hashing the handle would make equal states differ.
        std::memcpy(&ref, record + l.Offset, sizeof ref);
        uint32_t count = 0;
        const std::byte* data = heap.Find(ref, l.ElementSize, count);
        if (data == nullptr) {
            // A 32-bit count widened to 64 bits can't take this value, so an unresolved list never
            // looks like an empty or a long one.
            out.Word(0xFFFFFFFFFFFFFFFFull);
            continue;
        }
        const uint64_t countWord = count;
        const size_t size = l.ElementSize;
        const size_t bytes = static_cast<size_t>(count) * size;
        switch (l.Hashed) {
            case PlainLayout::List::Form::Dense: {
                // A long list goes to the gather directly instead of through the buffer, so the
                // local cursor is handed over before the call and taken back after it.
                if (bytes >= Gather::DirectSize) {
                    out.Word(countWord);
                    out.Hand();
                    out.Hash.Add(data, bytes);
                    out.Take();
                    break;
                }
                std::byte* to = out.Room(sizeof countWord + bytes + 16);
                std::memcpy(to, &countWord, sizeof countWord);
                to += sizeof countWord;
                for (size_t i = 0; i < bytes; i += 16) StorePair(to + i, LoadPair(data + i));
                // Only the real bytes count. Three 12-byte elements are 36 bytes, copied as 48;
                // the cursor stops after 36, and the next write covers the 12 extra.
                out.At = to + bytes;
                break;
            }
            case PlainLayout::List::Form::Masked: {
                const RecordCopy copy(*l.Element);
                if (bytes + sizeof countWord + 16 <= Gather::BufferSize) {
                    std::byte* to = out.Room(sizeof countWord + bytes + 16);
                    std::memcpy(to, &countWord, sizeof countWord);
                    to += sizeof countWord;
                    // Elements must go in ascending order, because each copy may spill past its
                    // end into the space of the next one, which then overwrites the spill.
                    for (uint32_t i = 0; i < count; ++i) copy.ToFromBlock(to + i * size, data + i * size);
                    out.At = to + bytes;
                    break;
                }
                // A list too big for one stretch asks for room element by element; the bytes added
                // are the same as in the short form.
                out.Word(countWord);
                for (uint32_t i = 0; i < count; ++i) {
                    copy.ToFromBlock(out.Room(size + 16), data + i * size);
                    out.At += size;
                }
                break;
            }
            case PlainLayout::List::Form::Nested: {
                out.Word(countWord);
                const RecordCopy copy(*l.Element);
                for (uint32_t i = 0; i < count; ++i) {
                    const std::byte* from = data + static_cast<size_t>(i) * size;
                    copy.ToFromBlock(out.Room(size + 16), from);
                    out.At += size;
                    // Each element is followed directly by its own lists. The first level is
                    // expanded in place and deeper ones go through HashNestedLists, which ends the
                    // template recursion while still allowing any depth at run time.
                    if constexpr (Inline > 0) {
                        HashLists<Inline - 1>(out, heap, from, *l.Element);
                    } else {
                        out.Hand();
                        HashNestedLists(out.Hash, heap, from, *l.Element);
                        out.Take();
                    }
                }
                break;
            }
            case PlainLayout::List::Form::Custom:
                out.Word(countWord);
                if (count > 0) {
                    out.Hand();
                    l.HashElements(out.Hash, data, count);
                    out.Take();
                }
                break;
        }
    }
}

// The lists of a list element (out of line: lists in elements are rare and may nest).
void HashNestedLists(Gather& hash, const FrameHeap::View& heap, const std::byte* record, const PlainLayout& layout) {
    Out out(hash);
    HashLists<0>(out, heap, record, layout);
    out.Hand();
}

// One record by its plain-value layout: its bytes (padding as zeros), then its lists.
void HashRecord(Gather& hash, const FrameHeap::View& heap, const std::byte* record, const PlainLayout& layout) {
    Out out(hash);
    const RecordCopy copy(layout);
    // This uses the exact copy, as the global record has no slack behind it that a 16-byte read
    // could run into.
    copy.To(out.Room(static_cast<size_t>(layout.Size) + 16), record);
    out.At += layout.Size;
    HashLists(out, heap, record, layout);
    out.Hand();
}

// Every component of a pool of a plain layout, by ascending entity index (the presence bits): the
// index and the record in one stretch of the gather buffer, then the record's lists. One loop per
// kind of record, so each keeps only what it needs in registers.
template <bool Dense, bool Bytes, bool Lists>
void HashPool(Gather& hash, const FrameHeap::View& heap, const Detail::ComponentPool& pool, const PlainLayout& layout) {
    const RecordCopy copy(layout);
    // The pool's tables in locals: the buffer's stores could alias the pool's fields.
    const uint64_t* present = pool.present.data();
    const size_t presentWords = pool.present.size();
    const int32_t* sparse = pool.sparse.data();
    const FrameBytes* pages = pool.pages.data();
    const size_t size = pool.elementSize;
    // Four bytes for the entity index, the record if its bytes are wanted, and 16 bytes for the
    // copy's overshoot.
    const size_t need = 4 + (Bytes ? size : 0) + 16;
    Out out(hash);
    for (size_t w = 0; w < presentWords; ++w) {
        // Takes the lowest set bit each time and then clears it: with bits 3 and 5 set in word 1,
        // the entities are 67 and 69.
        for (uint64_t bits = present[w]; bits != 0; bits &= bits - 1) {
            const auto e = static_cast<int32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
            const int32_t slot = sparse[static_cast<size_t>(e)];
            const std::byte* record = pages[static_cast<size_t>(slot >> Detail::ComponentPool::PageShift)].data() +
                                      static_cast<size_t>(slot & (Detail::ComponentPool::PageSize - 1)) * size;
            std::byte* at = out.Room(need);
            std::memcpy(at, &e, 4);
            if constexpr (Bytes) {
                if constexpr (Dense) {
                    copy.DenseFromPage(at + 4, record);
                } else {
                    copy.ToFromBlock(at + 4, record);
                }
                at += size;
            }
            out.At = at + 4;
            if constexpr (Lists) HashLists(out, heap, record, layout);
        }
    }
    out.Hand();
}

}  // namespace

uint64_t Frame::CalculateChecksum() const {
    // The serialised state, hashed from where it lies: kit state, entity records, the global record,
    // then every component type in id order with its components by ascending entity index. Records
    // whose layout is not plain go through the serializer.
    static_assert(sizeof(EntityRecord) == 8, "entity records are hashed as they lie");
    LaneHash64 lanes;
    // The gather works in a buffer that belongs to the frame, so two checksums of the same frame
    // must not be computed at the same time, even though the method is const.
    Gather hash(lanes, checksumBuffer_);
    const FrameHeap::View heap = heap_.Tables();
    auto* self = const_cast<Frame*>(this);  // hashing only reads
    // Writes into the same gather as the fast paths, so records of both kinds join one stream in
    // order.
    SnapshotSerializer slow = SnapshotSerializer::ForHashing(hash, self);
    // The counts go in ahead of the data, so the boundaries between the tables that follow are
    // part of the hash.
    const int64_t head[] = {1, number_, deltaTime_.RawValue, playerCount_, static_cast<int64_t>(systemBits_.size()),
                            static_cast<int64_t>(entities_.size()), static_cast<int64_t>(freeEntities_.size())};
    hash.Add(head, sizeof head);
    hash.Add(systemBits_.data(), systemBits_.size() * sizeof(uint64_t));
    hash.Add(entities_.data(), entities_.size() * sizeof(EntityRecord));
    hash.Add(freeEntities_.data(), freeEntities_.size() * sizeof(int32_t));
    const GlobalsType& g = context_->Globals();
    hash.AddWord(g.Size);
    if (g.Size > 0 && g.Serialize != nullptr) {
        if (g.Layout != nullptr && g.Layout->Plain) {
            HashRecord(hash, heap, reinterpret_cast<const std::byte*>(globals_.data()), *g.Layout);
        } else {
            g.Serialize(slow, self->globals_.data());
        }
    }
    const int32_t types = ComponentRegistry::Count();
    hash.AddValue(static_cast<uint64_t>(types));
    for (int32_t id = 1; id <= types; ++id) {
        if (static_cast<size_t>(id) >= pools_.size()) {
            // An empty pool adds the same zero count, so a frame with the pool and one without it
            // agree.
            hash.AddWord(0);  // a type registered after this frame was made: none of it here
            continue;
        }
        const Detail::ComponentPool& pool = pools_[static_cast<size_t>(id)];
        hash.AddWord(static_cast<uint64_t>(pool.count));
        if (pool.count == 0) continue;
        const ComponentTypeInfo& info = ComponentRegistry::Get(id);
        const PlainLayout* layout = info.Layout;
        if (layout != nullptr && layout->Plain) {
            // The layout picks one of three loops: bytes without padding, masked bytes, or masked
            // bytes followed by lists.
            if (layout->Dense) {
                HashPool<true, true, false>(hash, heap, pool, *layout);
            } else if (layout->Lists.empty()) {
                HashPool<false, true, false>(hash, heap, pool, *layout);
            } else {
                HashPool<false, true, true>(hash, heap, pool, *layout);
            }
            continue;
        }
        if (layout != nullptr && layout->HashPlain) {
            // Nothing but lists of elements that give their own words.
            HashPool<false, false, true>(hash, heap, pool, *layout);
            continue;
        }
        auto& mutablePool = const_cast<Detail::ComponentPool&>(pool);
        for (size_t w = 0; w < pool.present.size(); ++w) {
            for (uint64_t bits = pool.present[w]; bits != 0; bits &= bits - 1) {
                const auto e = static_cast<int32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
                hash.AddValue(e);
                info.Serialize(slow, mutablePool.SlotPtr(pool.sparse[static_cast<size_t>(e)]));
            }
        }
    }
    // Bytes still waiting in the buffer must reach the lanes before the result is taken.
    hash.Flush();
    return lanes.Finish();
}

std::string Frame::Dump() const {
    std::string text;
    // Serialize is not const because it also reads into the frame; in dump mode it changes
    // nothing, which makes the cast acceptable.
    auto* self = const_cast<Frame*>(this);  // dumping only reads
    SnapshotSerializer s = SnapshotSerializer::ForDumping(text, self);
    self->Serialize(s);
    return text;
}

std::vector<uint8_t> Frame::Snapshot() const {
    BitBuffer buffer = BitBuffer::ForWriting();
    // About the stored bytes: a snapshot is rarely larger, so the bytes seldom move while written.
    size_t estimate = heap_.ArenaBytes() + entities_.size() * sizeof(EntityRecord) + 1024;
    // Each pool adds its live components only; the estimate affects how often the buffer grows,
    // not the result.
    for (const Detail::ComponentPool& pool : pools_) estimate += static_cast<size_t>(pool.count) * pool.elementSize;
    buffer.Reserve(estimate);
    auto* self = const_cast<Frame*>(this);  // writing only reads
    SnapshotSerializer s = SnapshotSerializer::ForWriting(buffer, self);
    self->Serialize(s);
    return buffer.TakeBytes();
}

// Replaces the frame's state with the snapshot's. On bad bytes it logs, empties the frame and
// returns false; the state from before the call is not brought back, so a caller that needs it
// must keep a copy.
bool Frame::RestoreSnapshot(const std::vector<uint8_t>& bytes) {
    ++structureVersion_;
    ++entityVersion_;
    try {
        BitBuffer buffer = BitBuffer::ForReadingView(bytes.data(), bytes.size());
        SnapshotSerializer s = SnapshotSerializer::ForReading(buffer, this);
        Serialize(s);
        // Up to 7 unused bits are normal, since the last byte is filled up: 13 bits take 2 bytes
        // and leave 3. A whole byte left over means the data doesn't match this layout.
        if (buffer.RemainingBits() >= 8) throw BitBufferError("trailing bytes after the snapshot");
        return true;
    } catch (const BitBufferError& e) {
        SimLog::Error(SimLog::Frame, "snapshot refused: {}", e.what());
        ResetState();
        return false;
    }
}

// ---- templates ----

EntityHandle MaterializationContext::ResolveMapEntity(const Frame& frame, int32_t mapEntityRef) const {
    // References count from 1, so reference 3 reads entry 2. Zero, negative or too large
    // references give None without a log line; only an entry whose entity no longer exists is
    // reported.
    if (mapEntityRef <= 0 || static_cast<size_t>(mapEntityRef) > mapEntities_.size()) return EntityHandle::None;
    const EntityHandle e = mapEntities_[static_cast<size_t>(mapEntityRef - 1)];
    if (!frame.Exists(e)) {
        SimLog::Error(SimLog::Frame, "map entity {} does not resolve to a live entity", mapEntityRef);
        return EntityHandle::None;
    }
    return e;
}

}  // namespace Halvrek::SimKit
