/*
 * Moves simulation records between memory and the snapshot bit stream by following a PlainLayout,
 * a flat list of ops with offsets, instead of walking fields by type. The pool functions handle an
 * entity index plus a record per component and hand records with lists to SerializePlain. That
 * function splits a record into runs of values, sent as batches, and lists, which go to
 * SerializePlainList and may come back to SerializePlain for their elements. When a batch read is
 * refused near the end of the stream, the same ops are read one by one, so both paths must agree
 * bit for bit. The mode, the buffer and the map of list handles already met are shared by all of
 * these calls.
 */
#include "platform/simkit/SnapshotSerializer.h"

#include <algorithm>
#include <bit>

namespace Halvrek::SimKit {

namespace {

// The value's bytes, zero-extended (little-endian: the low bytes); fixed-size copies only.
uint64_t Load(const std::byte* at, size_t size) {
    // Sizes other than 1, 2 and 4 take the 8-byte branch, so a caller must pass 8 for those or the
    // copy runs past the value. memcpy keeps the access legal whatever the alignment of the
    // address.
    switch (size) {
        case 1: return static_cast<uint64_t>(*at);
        case 2: {
            uint16_t v;
            std::memcpy(&v, at, 2);
            return v;
        }
        case 4: {
            uint32_t v;
            std::memcpy(&v, at, 4);
            return v;
        }
        default: {
            uint64_t v;
            std::memcpy(&v, at, 8);
            return v;
        }
    }
}

// The inverse of Load: the value is cut to its low bytes. 0xFFFFFFFF stored with size 1 leaves
// 0xFF.
void Store(std::byte* at, uint64_t v, size_t size) {
    switch (size) {
        case 1: *at = static_cast<std::byte>(v); break;
        case 2: {
            const auto x = static_cast<uint16_t>(v);
            std::memcpy(at, &x, 2);
            break;
        }
        case 4: {
            const auto x = static_cast<uint32_t>(v);
            std::memcpy(at, &x, 4);
            break;
        }
        default: std::memcpy(at, &v, 8); break;
    }
}

// Moves the value's top bit up to bit 63, then shifts back arithmetically to copy it downwards.
// For size 1 the shift is 56, so 0xFE becomes 0xFFFFFFFFFFFFFFFE, which is -2. Size must be 1 to
// 8, as 0 would shift by the full 64 bits.
uint64_t SignExtend(uint64_t v, size_t size) {
    const unsigned shift = 64 - 8 * static_cast<unsigned>(size);
    return static_cast<uint64_t>(static_cast<int64_t>(v << shift) >> shift);
}

// Every byte of the element is one of its values at full width, in memory order: a list of them is
// its elements' bytes in the stream.
bool WholeBytes(const PlainLayout& element) {
    // For a Bytes op, Index holds the byte count, so one op from offset 0 that covers Size leaves
    // no gap and no padding. A bool element fails this test, because it takes one bit in the
    // stream and not its byte.
    return element.Program.size() == 1 && element.Program[0].Kind == PlainLayout::OpKind::Bytes &&
           element.Program[0].Offset == 0 && element.Program[0].Index == element.Size;
}

// A record without lists, value by value into a batch (the bits SerializePlain writes).
[[gnu::always_inline]] inline void PutOps(BitBuffer::Sink& k, const std::byte* record, const PlainLayout::Op* op,
                                         const PlainLayout::Op* end) {
    using Kind = PlainLayout::OpKind;
    for (; op != end; ++op) {
        const std::byte* at = record + op->Offset;
        switch (op->Kind) {
            case Kind::Bytes: k.PutBytes(at, op->Index); break;
            case Kind::Bool: k.Put(*at != std::byte{0} ? 1 : 0, 1); break;
            // A FrameBool fills four bytes in memory but one bit in the stream. Testing for
            // nonzero means a stored 256 is written as 1 and reads back as 1.
            case Kind::FrameBool: k.Put(Load(at, 4) != 0 ? 1 : 0, 1); break;
            case Kind::Integer: k.Put(Load(at, op->Size), 8u * op->Size); break;
            case Kind::Enum: k.Put(Load(at, op->Size), 32); break;
            // Narrow signed enumerations are widened first, so that an 8-bit -1 gives the 32 bits
            // 0xFFFFFFFF, as the cast to int32_t in Serialize does. Plain zero extension would
            // give 0x000000FF.
            case Kind::SignedEnum: k.Put(SignExtend(Load(at, op->Size), op->Size), 32); break;
            case Kind::List: break;  // not in a record without lists
        }
    }
}

// The same, read back.
[[gnu::always_inline]] inline void TakeOps(BitBuffer::Source& k, std::byte* record, const PlainLayout::Op* op,
                                          const PlainLayout::Op* end) {
    using Kind = PlainLayout::OpKind;
    for (; op != end; ++op) {
        std::byte* at = record + op->Offset;
        switch (op->Kind) {
            case Kind::Bytes: k.TakeBytes(at, op->Index); break;
            case Kind::Bool: *at = std::byte{static_cast<uint8_t>(k.Take(1))}; break;
            case Kind::FrameBool: {
                const auto v = static_cast<int32_t>(k.Take(1));
                std::memcpy(at, &v, 4);
                break;
            }
            case Kind::Integer: Store(at, k.Take(8u * op->Size), op->Size); break;
            case Kind::Enum:
            // Signedness no longer matters on reading: Store keeps just the low bytes, which are
            // the same for both kinds.
            case Kind::SignedEnum: Store(at, k.Take(32), op->Size); break;
            case Kind::List: break;
        }
    }
}

void PutRecord(BitBuffer::Sink& k, const std::byte* record, const PlainLayout& layout) {
    PutOps(k, record, layout.Program.data(), layout.Program.data() + layout.Program.size());
}
void TakeRecord(BitBuffer::Source& k, std::byte* record, const PlainLayout& layout) {
    TakeOps(k, record, layout.Program.data(), layout.Program.data() + layout.Program.size());
}

}  // namespace

void SnapshotSerializer::WriteIndexedPlain(const Detail::ComponentPool& pool, const PlainLayout& layout) {
    auto& slots = const_cast<Detail::ComponentPool&>(pool);  // writing only reads
    const int32_t* sparse = pool.sparse.data();
    // Ascending entity index, by the presence bits.
    auto each = [&](auto&& f) {
        for (size_t w = 0; w < pool.present.size(); ++w) {
            // Clearing the lowest set bit each round visits just the entities present. In word 1,
            // a lowest set bit 3 gives entity 64 + 3 = 67, whose slot is then looked up in sparse.
            for (uint64_t bits = pool.present[w]; bits != 0; bits &= bits - 1) {
                const auto e = static_cast<int32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
                f(e, slots.SlotPtr(sparse[e]));
            }
        }
    };
    if (layout.Lists.empty()) {
        // The batch is sized from pool.count while the loop follows the presence bits, so the two
        // must agree. Ten records of 96 bits ask for 10 * (32 + 96) = 1280 bits.
        buffer_->WriteBatch(static_cast<size_t>(pool.count) * (32 + layout.MinBits), [&](BitBuffer::Sink& k) {
            each([&](int32_t e, const std::byte* record) {
                k.Put(static_cast<uint32_t>(e), 32);
                PutRecord(k, record, layout);
            });
        });
        return;
    }
    // With lists the record size varies, so there is no total to give a single batch.
    // SerializePlain makes its own batches between the lists.
    each([&](int32_t e, std::byte* record) {
        buffer_->WriteBits(static_cast<uint32_t>(e), 32);
        SerializePlain(record, layout);
    });
}

void SnapshotSerializer::ReadIndexedPlain(Detail::ComponentPool& pool, int32_t count, const PlainLayout& layout) {
    BitBuffer& b = *buffer_;
    int32_t* entity = pool.slotEntity.data();
    // Declared outside the batch so that both loops share it. After a batch that ran, k equals
    // count and the second loop does nothing; after a refused one it is still 0 and the second
    // loop reads them all.
    int32_t k = 0;
    if (layout.Lists.empty()) {
        b.ReadBatch(static_cast<size_t>(count) * (32 + layout.MinBits), [&](BitBuffer::Source& source) {
            for (; k < count; ++k) {
                entity[k] = static_cast<int32_t>(static_cast<uint32_t>(source.Take(32)));
                TakeRecord(source, pool.SlotPtr(k), layout);
            }
        });
    }
    // Records with lists, or near the end of the stream: record by record.
    for (; k < count; ++k) {
        entity[k] = static_cast<int32_t>(static_cast<uint32_t>(b.ReadBits(32)));
        SerializePlain(pool.SlotPtr(k), layout);
    }
}

// Any mode other than Write is treated as reading, so this is meant for those two modes only.
void SnapshotSerializer::SerializePlain(std::byte* record, const PlainLayout& layout) {
    using Kind = PlainLayout::OpKind;
    BitBuffer& b = *buffer_;
    if (layout.Lists.empty()) {
        if (mode_ == Mode::Write) {
            b.WriteBatch(layout.MinBits, [&](BitBuffer::Sink& k) { PutRecord(k, record, layout); });
            return;
        }
        // Falling through on false restarts at op 0, which relies on a refused batch having
        // consumed nothing.
        if (b.ReadBatch(layout.MinBits, [&](BitBuffer::Source& k) { TakeRecord(k, record, layout); })) return;
    } else {
        // The values between two lists in one batch each, the lists in between.
        const PlainLayout::Op* ops = layout.Program.data();
        const size_t n = layout.Program.size();
        size_t i = 0;
        while (i < n) {
            if (ops[i].Kind == Kind::List) {
                // A list goes outside any batch, since it does its own reads or writes on the same
                // buffer.
                SerializePlainList(record + ops[i].Offset, layout.Lists[ops[i].Index]);
                ++i;
                continue;
            }
            size_t j = i;
            while (j < n && ops[j].Kind != Kind::List) ++j;
            // ProgramBits holds running totals with one entry past the last op, so j may equal n.
            // A 32-bit integer and a Bool before a list give i = 0, j = 2 and 33 bits.
            const size_t bits = layout.ProgramBits[j] - layout.ProgramBits[i];
            if (mode_ == Mode::Write) {
                b.WriteBatch(bits, [&](BitBuffer::Sink& k) { PutOps(k, record, ops + i, ops + j); });
            } else if (!b.ReadBatch(bits, [&](BitBuffer::Source& k) { TakeOps(k, record, ops + i, ops + j); })) {
                break;  // near the end of the stream: value by value below, from op i on
            }
            i = j;
        }
        // Short of n only after a refused read. The ops before i are already filled, and the call
        // below reads the remaining ones, later lists included.
        if (i == n) return;
        SerializePlainOps(record, layout, i);
        return;
    }
    SerializePlainOps(record, layout, 0);
}

// The op cases here must match PutOps and TakeOps in width and order, because a stream written in
// batches may have its end read through this path.
void SnapshotSerializer::SerializePlainOps(std::byte* record, const PlainLayout& layout, size_t first) {
    using Kind = PlainLayout::OpKind;
    BitBuffer& b = *buffer_;
    const auto begin = layout.Program.begin() + static_cast<std::ptrdiff_t>(first);
    if (mode_ == Mode::Write) {
        for (auto it = begin; it != layout.Program.end(); ++it) {
            const PlainLayout::Op& op = *it;
            std::byte* at = record + op.Offset;
            switch (op.Kind) {
                case Kind::Bytes: b.WriteBytes(at, op.Index); break;
                case Kind::Bool: b.WriteBits(*at != std::byte{0} ? 1 : 0, 1); break;
                case Kind::FrameBool: b.WriteBits(Load(at, 4) != 0 ? 1 : 0, 1); break;
                case Kind::Integer: b.WriteBits(Load(at, op.Size), 8 * op.Size); break;
                case Kind::Enum: b.WriteBits(Load(at, op.Size), 32); break;
                case Kind::SignedEnum: b.WriteBits(SignExtend(Load(at, op.Size), op.Size), 32); break;
                case Kind::List: SerializePlainList(at, layout.Lists[op.Index]); break;
            }
        }
        return;
    }
    for (auto it = begin; it != layout.Program.end(); ++it) {
        const PlainLayout::Op& op = *it;
        std::byte* at = record + op.Offset;
        switch (op.Kind) {
            case Kind::Bytes: b.ReadBytes(at, op.Index); break;
            case Kind::Bool: *at = std::byte{static_cast<uint8_t>(b.ReadBits(1))}; break;
            case Kind::FrameBool: {
                const auto v = static_cast<int32_t>(b.ReadBits(1));
                std::memcpy(at, &v, 4);
                break;
            }
            case Kind::Integer: Store(at, b.ReadBits(8 * op.Size), op.Size); break;
            case Kind::Enum:
            case Kind::SignedEnum:
                Store(at, b.ReadBits(32), op.Size);  // the enumeration's own width, as a cast from int32 keeps
                break;
            case Kind::List: SerializePlainList(at, layout.Lists[op.Index]); break;
        }
    }
}

// The same bits as SerializeList<E> for a list of plain elements.
void SnapshotSerializer::SerializePlainList(std::byte* at, const PlainLayout::List& l) {
    BitBuffer& b = *buffer_;
    FrameHeap& heap = frame_->Heap();
    FrameHeapRef ref;
    // The handle is copied out as bytes because the record is untyped here.
    std::memcpy(&ref, at, sizeof ref);
    const PlainLayout& element = *l.Element;
    if (mode_ == Mode::Write) {
        // A handle that does not resolve is written as absent, so it comes back as None and not as
        // its old value.
        const bool present = heap.IsValid(ref, l.ElementSize);
        b.WriteBits(present ? 1 : 0, 1);
        if (!present) return;
        b.WriteBits(ref.Value, 32);
        // A repeated handle stops here, having cost 33 bits: the presence bit and the handle.
        if (!written_.Insert(ref.Value, ref.Value)) return;
        const uint32_t count = heap.Count(ref);
        auto signedCount = static_cast<int32_t>(count);
        b.SerializeCount(signedCount);
        std::byte* data = heap.Data(ref);
        if (WholeBytes(element)) {
            b.WriteBytes(data, static_cast<size_t>(count) * l.ElementSize);
            return;
        }
        if (element.Lists.empty()) {
            b.WriteBatch(static_cast<size_t>(count) * element.MinBits, [&](BitBuffer::Sink& k) {
                for (uint32_t i = 0; i < count; ++i) PutRecord(k, data + static_cast<size_t>(i) * l.ElementSize, element);
            });
            return;
        }
        for (uint32_t i = 0; i < count; ++i) SerializePlain(data + static_cast<size_t>(i) * l.ElementSize, element);
        return;
    }
    if (b.ReadBits(1) == 0) {
        const FrameHeapRef none = FrameHeapRef::None;
        std::memcpy(at, &none, sizeof none);
        return;
    }
    const auto handle = static_cast<uint32_t>(b.ReadBits(32));
    // While reading, the map goes from stream handle to local handle. If handle 5 led to a local
    // list 9, the next field holding 5 gets 9 and shares that list.
    if (uint32_t seen = 0; written_.Find(handle, seen)) {
        const FrameHeapRef mapped{seen};
        std::memcpy(at, &mapped, sizeof mapped);
        return;
    }
    int32_t count = 0;
    // The smallest element size bounds the count by what is left: 1000 elements of 96 bits need
    // 96000 bits. An element with no bits counts as one, so that the bound never vanishes.
    b.SerializeCount(count, std::max<size_t>(element.MinBits, 1));
    if (element.Lists.empty()) {
        // The count's elements are in the stream (checked above), so the list takes them all at
        // once, and they are read where they will lie (reading them allocates nothing).
        const FrameHeapRef list = heap.AllocateZeroed(l.ElementSize, static_cast<uint32_t>(count));
        if (list.IsNone()) throw BitBufferError("snapshot list does not fit in the frame heap");
        std::byte* data = heap.Data(list);
        const auto bits = static_cast<size_t>(count) * element.MinBits;
        const bool whole = WholeBytes(element);
        // Reading fills only the serialised values, so elements whose default is not all zero
        // bytes start from Initial. Whole-byte elements skip this because the read overwrites them
        // entirely.
        if (!whole && !element.ZeroInitial) {
            for (int32_t i = 0; i < count; ++i) std::memcpy(data + static_cast<size_t>(i) * l.ElementSize, element.Initial.data(), l.ElementSize);
        }
        if (whole) {
            b.ReadBytes(data, static_cast<size_t>(count) * l.ElementSize);
        } else if (!b.ReadBatch(bits, [&](BitBuffer::Source& k) {
                       for (int32_t i = 0; i < count; ++i) TakeRecord(k, data + static_cast<size_t>(i) * l.ElementSize, element);
                   })) {
            // SerializePlain tries a batch per element first, so only those close to the end are
            // read op by op.
            for (int32_t i = 0; i < count; ++i) SerializePlain(data + static_cast<size_t>(i) * l.ElementSize, element);
        }
        written_.Insert(handle, list.Value);
        std::memcpy(at, &list, sizeof list);
        return;
    }
    // Grow while reading rather than trusting the count for the capacity: the elements must
    // actually be in the stream before memory is spent on them.
    const FrameHeapRef list = heap.Allocate(l.ElementSize, static_cast<uint32_t>(std::min(count, 64)));
    if (list.IsNone()) throw BitBufferError("snapshot list does not fit in the frame heap");
    // Each element is read outside the heap (its own lists may move the arena), in a buffer of this
    // nesting depth kept for the whole restore.
    if (scratchDepth_ >= scratch_.size()) scratch_.emplace_back();
    // This reference may dangle once a nested list adds to scratch_, so only the data pointer
    // taken from it is used in the loop below.
    std::vector<std::byte>& held = scratch_[scratchDepth_];
    // The buffer only grows, so it may be longer than this element if a larger type used the same
    // depth earlier.
    if (held.size() < element.Initial.size()) held.resize(element.Initial.size());
    std::byte* scratch = held.data();  // stays put while deeper lists grow scratch_
    // Raised before the elements are read, so a list inside one takes the next buffer and does not
    // overwrite the element being filled.
    ++scratchDepth_;
    for (int32_t i = 0; i < count; ++i) {
        // Resets the buffer for each element; otherwise bytes the stream does not carry would keep
        // what the previous element left there.
        std::copy(element.Initial.begin(), element.Initial.end(), scratch);
        SerializePlain(scratch, element);
        if (!heap.Append(list, scratch)) throw BitBufferError("snapshot list does not fit in the frame heap");
    }
    --scratchDepth_;
    written_.Insert(handle, list.Value);
    // What is stored is the handle and not an address, so it stays usable when later allocations
    // move the arena.
    std::memcpy(at, &list, sizeof list);
}

}  // namespace Halvrek::SimKit
