#pragma once
// The frame serializer: every component, record and list goes through one Serialize(value) per
// field, in the record's field-table order, and the same walk writes a snapshot (BitBuffer), reads
// one back, or feeds the frame checksum.
//
// Forms: bool and FrameBool, 8/16/32/64-bit integers, FixedPoint, FixedVector2/3, EntityHandle as the
// BitBuffer writes them; enumerations as 32-bit signed integers; FixedQuaternion-like records
// (X, Y, Z, W) as four FixedPoints; SimAssetId and asset references (8-byte records with an `Id`) as
// one 64-bit integer; std::array and C arrays element by element; records with a field table field
// by field; empty records write nothing; a FrameListPtr<T> writes its list in place (below).
// Specialise SnapshotTraits<T> for any other form.
//
// A list in a snapshot: a presence bit; when present, the 32-bit handle, then (only the first time
// that handle appears in the stream) the element count and the elements. Readers allocate a new
// list per handle and map later occurrences to it, so lists shared by several components stay
// shared. In the checksum the elements are hashed at every occurrence and the handle is not:
// equal contents give equal checksums whatever the heap layout.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/FrameRandom.h"
#include "platform/simkit/PlainLayout.h"
#include "platform/simkit/SimAssetId.h"
#include "platform/simkit/SimHash.h"
#include "platform/simkit/SimulationContext.h"

namespace Halvrek::SimKit {

template <class T>
struct SnapshotTraits;  // specialise: static void Serialize(SnapshotSerializer&, T&)

class SnapshotSerializer {
public:
    enum class Mode { Write, Read, Hash, Dump, Layout };

    // frame: the frame whose heap the lists live in (needed for lists).
    static SnapshotSerializer ForWriting(BitBuffer& buffer, Frame* frame) { return {Mode::Write, &buffer, nullptr, frame}; }
    static SnapshotSerializer ForReading(BitBuffer& buffer, Frame* frame) { return {Mode::Read, &buffer, nullptr, frame}; }
    static SnapshotSerializer ForHashing(LaneHashGather& hash, Frame* frame) { return {Mode::Hash, nullptr, &hash, frame}; }
    // Human-readable lines "path = value", one per value, for diffing two frames after a desync.
    static SnapshotSerializer ForDumping(std::string& text, Frame* frame) {
        SnapshotSerializer s{Mode::Dump, nullptr, nullptr, frame};
        s.dump_ = &text;
        return s;
    }

    // The plain-value layout of T (built on first use; see PlainLayout.h).
    template <class T>
    [[nodiscard]] static const PlainLayout& LayoutOf() {
        static const PlainLayout layout = [] {
            PlainLayout l;
            alignas(T) std::byte storage[sizeof(T)] = {};
            T* object = ::new (storage) T{};
            l.Initial.assign(storage, storage + sizeof(T));
            SnapshotSerializer s{Mode::Layout, nullptr, nullptr, nullptr};
            s.layout_ = &l;
            s.base_ = storage;
            l.Size = sizeof(T);
            s.Serialize(*object);
            l.Finish();
            return l;
        }();
        return layout;
    }

    [[nodiscard]] Mode GetMode() const { return mode_; }
    [[nodiscard]] bool Writing() const { return mode_ != Mode::Read; }
    [[nodiscard]] bool Reading() const { return mode_ == Mode::Read; }
    [[nodiscard]] bool Hashing() const { return mode_ == Mode::Hash; }
    [[nodiscard]] bool Dumping() const { return mode_ == Mode::Dump; }
    // The snapshot buffer (nullptr while hashing).
    [[nodiscard]] BitBuffer* Buffer() const { return buffer_; }
    [[nodiscard]] Frame* GetFrame() const { return frame_; }

    // One value of any supported form (see the header comment).
    template <class T>
    void Serialize(T& value) {
        if constexpr (requires { SnapshotTraits<T>::Serialize(*this, value); }) {
            if constexpr (!requires { SnapshotTraits<T>::PlainLayout; }) {
                if (mode_ == Mode::Layout) {
                    layout_->Plain = false;
                    layout_->HashPlain = false;
                    return;
                }
            }
            SnapshotTraits<T>::Serialize(*this, value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, FrameBool>) {
            if (mode_ == Mode::Layout) {
                Record(&value, sizeof value, std::is_same_v<T, bool> ? PlainLayout::OpKind::Bool : PlainLayout::OpKind::FrameBool);
            } else if (mode_ == Mode::Hash) {
                hash_->AddWord(static_cast<bool>(value) ? 1u : 0u);
            } else if (mode_ == Mode::Dump) {
                DumpLine(static_cast<bool>(value) ? "true" : "false");
            } else {
                buffer_->Serialize(value);
            }
        } else if constexpr (std::is_integral_v<T>) {
            if (mode_ == Mode::Layout) {
                Record(&value, sizeof value, PlainLayout::OpKind::Integer);
            } else if (mode_ == Mode::Hash) {
                hash_->AddWord(static_cast<uint64_t>(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value)));
            } else if (mode_ == Mode::Dump) {
                DumpLine(std::to_string(value));
            } else if (mode_ == Mode::Write) {
                // The bits BitBuffer::Serialize gives (64-bit values are their low then high half,
                // the same stream as one 64-bit field), without its direction test per value.
                buffer_->WriteBits(static_cast<std::make_unsigned_t<T>>(value), static_cast<int>(8 * sizeof(T)));
            } else {
                value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(buffer_->ReadBits(static_cast<int>(8 * sizeof(T)))));
            }
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) <= 4, "enumerations are written as 32-bit integers");
            if (mode_ == Mode::Layout) {
                Record(&value, sizeof value,
                       std::is_signed_v<std::underlying_type_t<T>> ? PlainLayout::OpKind::SignedEnum : PlainLayout::OpKind::Enum);
                return;
            }
            auto v = static_cast<int32_t>(value);
            Serialize(v);
            if (mode_ == Mode::Read) value = static_cast<T>(v);
        } else if constexpr (std::is_same_v<T, FixedPoint>) {
            Serialize(value.RawValue);
        } else if constexpr (std::is_same_v<T, FixedVector2>) {
            Serialize("X", value.X.RawValue);
            Serialize("Y", value.Y.RawValue);
        } else if constexpr (std::is_same_v<T, FixedVector3>) {
            Serialize("X", value.X.RawValue);
            Serialize("Y", value.Y.RawValue);
            Serialize("Z", value.Z.RawValue);
        } else if constexpr (std::is_same_v<T, EntityHandle>) {
            Serialize("Index", value.Index);
            Serialize("Version", value.Version);
        } else if constexpr (std::is_same_v<T, FrameHeapRef>) {
            // A bare handle says nothing about the list's elements; give the field its element type
            // (FrameListPtr<T>) to have them written.
            Serialize(value.Value);
        } else if constexpr (std::is_same_v<T, SimAssetId>) {
            Serialize(value.Value);
        } else if constexpr (requires { typename T::ElementType; value.Ref; }) {
            SerializeList(value);
        } else if constexpr (HasFieldTable<T>) {
            if (mode_ != Mode::Dump) {
                ForEachFieldOf(value, [&](std::string_view, auto& field) { Serialize(field); });
            } else {
                int index = 0;
                ForEachFieldOf(value, [&](std::string_view name, auto& field) {
                    Serialize(name.empty() ? "#" + std::to_string(index) : std::string(name), field);
                    ++index;
                });
            }
        } else if constexpr (requires { value.X; value.Y; value.Z; value.W; }) {
            Serialize("X", value.X);
            Serialize("Y", value.Y);
            Serialize("Z", value.Z);
            Serialize("W", value.W);
        } else if constexpr (requires { value.Id.Value; } && sizeof(T) == sizeof(SimAssetId)) {
            Serialize(value.Id);
        } else if constexpr (std::is_array_v<T> || requires { std::tuple_size<T>::value; value[0]; }) {
            size_t i = 0;
            for (auto& element : value) {
                if (mode_ == Mode::Dump) {
                    Serialize("[" + std::to_string(i++) + "]", element);
                } else {
                    Serialize(element);
                }
            }
        } else if constexpr (std::is_empty_v<T>) {
            // a tag: nothing to write
        } else {
            static_assert(sizeof(T) == 0, "no serialisation form for this type: give it a field table or a SnapshotTraits");
        }
    }

    // A type-erased record (a registered component, the global record) under a name.
    void DumpComponent(std::string_view name, void (*serialize)(SnapshotSerializer&, void*), void* record) {
        if (mode_ != Mode::Dump) {
            serialize(*this, record);
            return;
        }
        const size_t mark = path_.size();
        if (!path_.empty()) path_ += '.';
        path_ += name;
        serialize(*this, record);
        path_.resize(mark);
    }

    // The same under a name (the name only shows in dumps).
    template <class T>
    void Serialize(std::string_view name, T& value) {
        if (mode_ != Mode::Dump) {
            Serialize(value);
            return;
        }
        const size_t mark = path_.size();
        if (!path_.empty() && name.front() != '[') path_ += '.';
        path_ += name;
        Serialize(value);
        path_.resize(mark);
    }

    // An element count that a list of elements follows; on reading, a count that cannot fit in
    // what is left fails before anything is allocated.
    void SerializeCount(int32_t& count, size_t minBitsPerElement = 1) {
        if (mode_ == Mode::Layout) {
            layout_->Plain = false;  // a variable part
            layout_->HashPlain = false;
        } else if (mode_ == Mode::Hash) {
            hash_->AddWord(static_cast<uint64_t>(static_cast<int64_t>(count)));
        } else if (mode_ == Mode::Dump) {
            DumpLine("count " + std::to_string(count));
        } else {
            buffer_->SerializeCount(count, minBitsPerElement);
        }
    }

    // A frame-heap list held by ptr (see the header comment).
    template <class E>
    void SerializeList(FrameListPtr<E>& ptr) {
        if (mode_ == Mode::Layout) {
            const auto at = reinterpret_cast<const std::byte*>(&ptr);
            if (at < base_ || at + sizeof ptr > base_ + layout_->Size) {
                layout_->Plain = false;
                layout_->HashPlain = false;
                return;
            }
            const auto offset = static_cast<uint32_t>(at - base_);
            if (!LayoutOf<E>().Plain) {
                // Elements with a variable form make the holder go through the serializer too; the
                // checksum can still take the list from the layout when the elements give their
                // hashed words themselves.
                layout_->Plain = false;
                if constexpr (requires(LaneHashGather& h, const E& e) { SnapshotTraits<E>::Hash(h, e); }) {
                    layout_->Lists.push_back({offset, static_cast<uint32_t>(sizeof(E)), &LayoutOf<E>(),
                                              &HashElementsOf<E>});
                } else {
                    layout_->HashPlain = false;
                }
                return;
            }
            layout_->Ops.push_back({offset, PlainLayout::OpKind::List, 0, static_cast<uint16_t>(layout_->Lists.size())});
            layout_->Lists.push_back({offset, static_cast<uint32_t>(sizeof(E)), &LayoutOf<E>()});
            return;
        }
        if (mode_ == Mode::Dump) {
            FrameList<E> list = frame_->ResolveList(ptr);
            if (!list.IsValid()) {
                DumpLine(ptr.IsNone() ? "none" : "invalid list handle");
                return;
            }
            DumpLine("list of " + std::to_string(list.Count()));
            for (int32_t i = 0; i < list.Count(); ++i) Serialize("[" + std::to_string(i) + "]", *list.GetPointer(i));
            return;
        }
        if (mode_ == Mode::Hash) {
            FrameList<E> list = frame_->ResolveList(ptr);
            if (!list.IsValid()) {
                hash_->AddWord(0xFFFFFFFFFFFFFFFFull);
                return;
            }
            hash_->AddWord(static_cast<uint64_t>(list.Count()));
            // A type may give the words its Serialize would hash directly (the same words, without
            // the per-value dispatch): lists of such elements are long and hashed every tick.
            if constexpr (requires(const E& e) { SnapshotTraits<E>::Hash(*hash_, e); }) {
                for (const E& element : list) SnapshotTraits<E>::Hash(*hash_, element);
            } else {
                for (E& element : list) Serialize(element);
            }
            return;
        }
        if (mode_ == Mode::Write) {
            FrameList<E> list = frame_->ResolveList(ptr);
            const bool present = list.IsValid();
            buffer_->WriteBits(present ? 1 : 0, 1);
            if (!present) return;
            const uint32_t handle = ptr.Ref.Value;
            buffer_->WriteBits(handle, 32);
            if (!written_.Insert(handle, handle)) return;
            int32_t count = list.Count();
            buffer_->SerializeCount(count);
            // A type may give the bits its Serialize writes and reads directly (Put, Take, at most
            // MaxBits an element): the list then goes in one batch, with no per-value dispatch.
            if constexpr (requires(BitBuffer::Sink& k, const E& e) { SnapshotTraits<E>::Put(k, e); }) {
                buffer_->WriteBatch(static_cast<size_t>(count) * SnapshotTraits<E>::MaxBits, [&](BitBuffer::Sink& k) {
                    for (const E& element : list) SnapshotTraits<E>::Put(k, element);
                });
            } else {
                for (E& element : list) Serialize(element);
            }
            return;
        }
        if (buffer_->ReadBits(1) == 0) {
            ptr = FrameListPtr<E>();
            return;
        }
        const auto handle = static_cast<uint32_t>(buffer_->ReadBits(32));
        if (uint32_t seen = 0; written_.Find(handle, seen)) {
            ptr = FrameListPtr<E>(FrameHeapRef{seen});
            return;
        }
        int32_t count = 0;
        buffer_->SerializeCount(count, 1);
        if constexpr (requires(BitBuffer::Source& k, E& e) { SnapshotTraits<E>::Take(k, e); }) {
            const size_t bits = static_cast<size_t>(count) * SnapshotTraits<E>::MaxBits;
            if (bits + 128 <= buffer_->RemainingBits()) {
                // Room for the most the elements can take: read in place, in one batch.
                FrameHeap& heap = frame_->Heap();
                const FrameHeapRef ref = heap.AllocateZeroed(sizeof(E), static_cast<uint32_t>(count));
                if (ref.IsNone()) throw BitBufferError("snapshot list does not fit in the frame heap");
                E* data = reinterpret_cast<E*>(heap.Data(ref));
                for (int32_t i = 0; i < count; ++i) ::new (data + i) E{};
                buffer_->ReadBatch(bits, [&](BitBuffer::Source& k) {
                    for (int32_t i = 0; i < count; ++i) SnapshotTraits<E>::Take(k, data[i]);
                });
                written_.Insert(handle, ref.Value);
                ptr = FrameListPtr<E>(ref);
                return;
            }
        }
        // Grow while reading rather than trusting the count for the capacity: the elements must
        // actually be in the stream before memory is spent on them.
        FrameList<E> list = frame_->AllocateList<E>(count < 64 ? count : 64);
        if (!list.IsValid()) throw BitBufferError("snapshot list does not fit in the frame heap");
        for (int32_t i = 0; i < count; ++i) {
            E element{};
            Serialize(element);
            if (!list.Add(element)) throw BitBufferError("snapshot list does not fit in the frame heap");
        }
        written_.Insert(handle, list.Ref().Value);
        ptr = list.Ptr();
    }

    // A record of a plain layout written or read from the layout's values in order: the same bits
    // as Serialize on the record, without walking its fields. Reading fills only the serialised
    // values (the caller gives the record its other bytes).
    void SerializePlain(std::byte* record, const PlainLayout& layout);
    // Every component of a pool of a plain layout, (entity index as 32 bits, record) by ascending
    // index: the bits of Serialize on each, records without lists in one batch.
    void WriteIndexedPlain(const Detail::ComponentPool& pool, const PlainLayout& layout);
    // The same read back into slots 0 .. count-1 of a pool that has them (cleared where the layout
    // leaves bytes unwritten); each slot's entity index goes to slotEntity unchecked, for the caller
    // to check and link.
    void ReadIndexedPlain(Detail::ComponentPool& pool, int32_t count, const PlainLayout& layout);

private:
    // The hashed words of count elements, for a list in a layout (PlainLayout::List::HashElements).
    // A type that can write its words at a pointer (HashTo, at most MaxHashBytes each) has them
    // written in runs with one check for room per run.
    template <class E>
    static void HashElementsOf(LaneHashGather& h, const std::byte* data, uint32_t count) {
        const E* elements = reinterpret_cast<const E*>(data);
        if constexpr (requires(std::byte* to, const E& e) { SnapshotTraits<E>::HashTo(to, e); }) {
            constexpr size_t Max = SnapshotTraits<E>::MaxHashBytes;
            constexpr size_t Run = LaneHashGather::BufferSize / Max;
            for (uint32_t i = 0; i < count;) {
                const size_t n = count - i < Run ? count - i : Run;
                std::byte* const start = h.Room(n * Max);
                std::byte* to = start;
                for (size_t k = 0; k < n; ++k) to = SnapshotTraits<E>::HashTo(to, elements[i + k]);
                h.Commit(static_cast<size_t>(to - start));
                i += static_cast<uint32_t>(n);
            }
        } else {
            for (uint32_t i = 0; i < count; ++i) SnapshotTraits<E>::Hash(h, elements[i]);
        }
    }

    // A value at this address: inside the record, a segment; anywhere else (a copy made by a
    // custom form) the record is not plain.
    void Record(const void* value, size_t size, PlainLayout::OpKind kind) {
        const auto at = static_cast<const std::byte*>(value);
        if (at < base_ || at + size > base_ + layout_->Size) {
            layout_->Plain = false;
            layout_->HashPlain = false;
            return;
        }
        layout_->Segments.push_back({static_cast<uint32_t>(at - base_), static_cast<uint32_t>(size)});
        layout_->Ops.push_back({static_cast<uint32_t>(at - base_), kind, static_cast<uint8_t>(size), 0});
    }
    void SerializePlainList(std::byte* at, const PlainLayout::List& list);
    // Program ops from first on, one checked read or write each.
    void SerializePlainOps(std::byte* record, const PlainLayout& layout, size_t first);

    // List handles seen in the stream and what they stand for here. Handles of a frame's heap are
    // small slot numbers: those are found by index, anything else in an ordered map.
    class HandleMap {
    public:
        bool Find(uint32_t key, uint32_t& value) const {
            const uint32_t low = key & 0xFFFFFFu;
            if (low < bySlot_.size() && bySlot_[low].first == key && key != 0) {
                value = bySlot_[low].second;
                return true;
            }
            if (rest_.empty()) return false;
            const auto it = rest_.find(key);
            if (it == rest_.end()) return false;
            value = it->second;
            return true;
        }
        // False when the key is there already.
        bool Insert(uint32_t key, uint32_t value) {
            const uint32_t low = key & 0xFFFFFFu;
            if (key != 0 && low < MaxSlots) {
                if (low >= bySlot_.size()) bySlot_.resize(std::max<size_t>({size_t{low} + 1, 2 * bySlot_.size(), 256}), {0, 0});
                const uint32_t held = bySlot_[low].first;
                if (held == key) return false;
                if (held == 0) {
                    // A key of a slot in use goes to rest_ only: it is not there either.
                    if (!rest_.empty() && rest_.count(key) != 0) return false;
                    bySlot_[low] = {key, value};
                    return true;
                }
            }
            return rest_.emplace(key, value).second;
        }

    private:
        static constexpr uint32_t MaxSlots = 1u << 20;
        std::vector<std::pair<uint32_t, uint32_t>> bySlot_;
        std::map<uint32_t, uint32_t> rest_;
    };

    void DumpLine(const std::string& value) {
        *dump_ += path_;
        *dump_ += " = ";
        *dump_ += value;
        *dump_ += '\n';
    }

    SnapshotSerializer(Mode mode, BitBuffer* buffer, LaneHashGather* hash, Frame* frame)
        : mode_(mode), buffer_(buffer), hash_(hash), frame_(frame) {}

    Mode mode_;
    BitBuffer* buffer_;
    LaneHashGather* hash_;
    Frame* frame_;
    PlainLayout* layout_ = nullptr;
    const std::byte* base_ = nullptr;
    HandleMap written_;  // list handle in the stream -> handle in this frame
    // Read buffers of list elements that hold lists, one per nesting depth.
    std::vector<std::vector<std::byte>> scratch_;
    size_t scratchDepth_ = 0;
    std::string* dump_ = nullptr;
    std::string path_;
};

// The random source is its 64-bit state.
template <>
struct SnapshotTraits<FrameRandom> {
    static constexpr bool PlainLayout = true;
    static void Serialize(SnapshotSerializer& s, FrameRandom& r) { s.Serialize(r.State); }
};

template <class G>
void SimulationContext::SetGlobals() {
    static_assert(std::is_trivially_copyable_v<G>, "the global record is a plain value record");
    static_assert(alignof(G) <= 8, "the global record is stored 8-byte aligned");
    globals_.Size = sizeof(G);
    globals_.Tag = &Detail::TypeTag<G>::Tag;
    globals_.Construct = [](void* at) { ::new (at) G{}; };
    globals_.Serialize = [](SnapshotSerializer& s, void* g) { s.Serialize(*static_cast<G*>(g)); };
    globals_.Layout = &SnapshotSerializer::LayoutOf<G>();
}

}  // namespace Halvrek::SimKit
