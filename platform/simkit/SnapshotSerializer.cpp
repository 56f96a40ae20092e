#include "platform/simkit/SnapshotSerializer.h"

#include <algorithm>

namespace Halvrek::SimKit {

namespace {

// The value's bytes, zero-extended (little-endian: the low bytes); fixed-size copies only.
uint64_t Load(const std::byte* at, size_t size) {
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

uint64_t SignExtend(uint64_t v, size_t size) {
    const unsigned shift = 64 - 8 * static_cast<unsigned>(size);
    return static_cast<uint64_t>(static_cast<int64_t>(v << shift) >> shift);
}

}  // namespace

void SnapshotSerializer::SerializePlain(std::byte* record, const PlainLayout& layout) {
    using Kind = PlainLayout::OpKind;
    BitBuffer& b = *buffer_;
    if (mode_ == Mode::Write) {
        for (const PlainLayout::Op& op : layout.Ops) {
            std::byte* at = record + op.Offset;
            switch (op.Kind) {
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
    for (const PlainLayout::Op& op : layout.Ops) {
        std::byte* at = record + op.Offset;
        switch (op.Kind) {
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
    std::memcpy(&ref, at, sizeof ref);
    const PlainLayout& element = *l.Element;
    if (mode_ == Mode::Write) {
        const bool present = heap.IsValid(ref, l.ElementSize);
        b.WriteBits(present ? 1 : 0, 1);
        if (!present) return;
        b.WriteBits(ref.Value, 32);
        if (!written_.Insert(ref.Value, ref.Value)) return;
        const uint32_t count = heap.Count(ref);
        auto signedCount = static_cast<int32_t>(count);
        b.SerializeCount(signedCount);
        std::byte* data = heap.Data(ref);
        for (uint32_t i = 0; i < count; ++i) SerializePlain(data + static_cast<size_t>(i) * l.ElementSize, element);
        return;
    }
    if (b.ReadBits(1) == 0) {
        const FrameHeapRef none = FrameHeapRef::None;
        std::memcpy(at, &none, sizeof none);
        return;
    }
    const auto handle = static_cast<uint32_t>(b.ReadBits(32));
    if (uint32_t seen = 0; written_.Find(handle, seen)) {
        const FrameHeapRef mapped{seen};
        std::memcpy(at, &mapped, sizeof mapped);
        return;
    }
    int32_t count = 0;
    b.SerializeCount(count, 1);
    // Grow while reading rather than trusting the count for the capacity: the elements must
    // actually be in the stream before memory is spent on them.
    const FrameHeapRef list = heap.Allocate(l.ElementSize, static_cast<uint32_t>(std::min(count, 64)));
    if (list.IsNone()) throw BitBufferError("snapshot list does not fit in the frame heap");
    std::vector<std::byte> scratch(element.Initial);
    for (int32_t i = 0; i < count; ++i) {
        std::copy(element.Initial.begin(), element.Initial.end(), scratch.begin());
        SerializePlain(scratch.data(), element);
        if (!heap.Append(list, scratch.data())) throw BitBufferError("snapshot list does not fit in the frame heap");
    }
    written_.Insert(handle, list.Value);
    std::memcpy(at, &list, sizeof list);
}

}  // namespace Halvrek::SimKit
