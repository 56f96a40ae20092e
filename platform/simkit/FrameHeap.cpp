/*
 * Carves lists out of one growing byte arena and names them by handles, keeping offsets instead of
 * addresses. A list is a header in headers_ plus a block of 16 << k bytes; allocation first tries
 * a freed block of that class, then extends the arena. Free queues the block and slot for reuse
 * and advances the slot's generation to retire old handles, while growth moves a list to a bigger
 * block under the same handle. Calls that allocate can move the arena, so raw pointers must be
 * fetched again after them.
 */
#include "platform/simkit/FrameHeap.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/simkit/SimLog.h"

namespace Halvrek::SimKit {

// Sizes round up: 100 bytes give bit_width(99) = 7, so k = 3 and a 128-byte block. A request of
// MaxBlockBytes gives k = 24, the last index of freeBlocks_.
bool FrameHeap::AllocateBlock(uint32_t bytes, uint32_t& offset, uint8_t& sizeClass, bool* fresh) {
    if (bytes > MaxBlockBytes) return false;
    // The smallest class whose block (16 << k bytes) holds them.
    const auto k = static_cast<uint8_t>(bytes <= 16 ? 0 : std::bit_width(bytes - 1) - 4);
    sizeClass = k;
    // Pops the head of the class's free list. The link to the next free block sits in the block
    // itself, so it is read before the caller can overwrite it.
    if (freeBlocks_[k] != 0) {
        offset = freeBlocks_[k] - 1;
        uint32_t next = 0;
        std::memcpy(&next, arena_.data() + offset, sizeof next);
        freeBlocks_[k] = next;
        if (fresh != nullptr) *fresh = false;
        return true;
    }
    const uint64_t end = static_cast<uint64_t>(arena_.size()) + BlockBytes(k);
    // Keeps offset + 1, the form the free list stores, within 32 bits.
    if (end >= 0xFFFFFFFFull) return false;
    offset = static_cast<uint32_t>(arena_.size());
    if (end > arena_.capacity()) arena_.reserve(std::max<size_t>(static_cast<size_t>(end), arena_.capacity() * 2));
    arena_.resize(static_cast<size_t>(end));
    if (fresh != nullptr) *fresh = true;
    return true;
}

// Pushes the block on its class's list, overwriting its first 4 bytes, so data still needed must
// be copied out before this call.
void FrameHeap::FreeBlock(uint32_t offset, uint8_t sizeClass) {
    std::memcpy(arena_.data() + offset, &freeBlocks_[sizeClass], sizeof(uint32_t));
    freeBlocks_[sizeClass] = offset + 1;
}

FrameHeapRef FrameHeap::Allocate(uint32_t elementSize, uint32_t capacity) { return NewList(elementSize, capacity, nullptr); }

FrameHeapRef FrameHeap::AllocateZeroed(uint32_t elementSize, uint32_t count) {
    // A heap being filled (a restore): no freed slot or block to reuse, the block goes at the end
    // of the arena, which zeroes it.
    const uint64_t bytes = static_cast<uint64_t>(elementSize) * (count == 0 ? 4 : count);
    if (elementSize != 0 && freeSlots_.empty() && bytes <= MaxBlockBytes && headers_.size() < MaxLists) {
        const auto k = static_cast<uint8_t>(bytes <= 16 ? 0 : std::bit_width(bytes - 1) - 4);
        const uint64_t end = static_cast<uint64_t>(arena_.size()) + BlockBytes(k);
        if (freeBlocks_[k] == 0 && end < 0xFFFFFFFFull) {
            const auto offset = static_cast<uint32_t>(arena_.size());
            if (end > arena_.capacity()) arena_.reserve(std::max<size_t>(static_cast<size_t>(end), arena_.capacity() * 2));
            arena_.resize(static_cast<size_t>(end));
            Header& h = headers_.emplace_back();
            h.offset = offset;
            h.count = count;
            h.elementSize = elementSize;
            h.sizeClass = k;
            h.live = 1;
            ++liveLists_;
            // After the emplace, size() is already slot + 1: the first list of an empty heap gets
            // 0x01000001.
            return FrameHeapRef{(static_cast<uint32_t>(h.generation) << 24) | static_cast<uint32_t>(headers_.size())};
        }
    }
    bool fresh = false;
    const FrameHeapRef ref = NewList(elementSize, count, &fresh);
    if (ref.IsNone()) return ref;
    Header& h = headers_[SlotOf(ref)];
    if (!fresh) std::memset(arena_.data() + h.offset, 0, static_cast<size_t>(count) * elementSize);
    h.count = count;
    return ref;
}

FrameHeapRef FrameHeap::NewList(uint32_t elementSize, uint32_t capacity, bool* fresh) {
    if (elementSize == 0) {
        SimLog::Error(SimLog::Heap, "list of zero-sized elements refused");
        return FrameHeapRef::None;
    }
    if (capacity == 0) capacity = 4;
    const uint64_t bytes = static_cast<uint64_t>(elementSize) * capacity;
    // The slot is only picked here and taken once the block is secured, so a failed allocation
    // leaves headers_ and freeSlots_ unchanged.
    uint32_t slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
    } else if (headers_.size() >= MaxLists) {
        SimLog::Error(SimLog::Heap, "frame heap is out of list slots");
        return FrameHeapRef::None;
    } else {
        slot = static_cast<uint32_t>(headers_.size());
    }
    uint32_t offset = 0;
    uint8_t sizeClass = 0;
    if (bytes > MaxBlockBytes || !AllocateBlock(static_cast<uint32_t>(bytes), offset, sizeClass, fresh)) {
        SimLog::Error(SimLog::Heap, "list of {} x {} bytes does not fit in the frame heap", capacity, elementSize);
        return FrameHeapRef::None;
    }
    if (!freeSlots_.empty()) {
        freeSlots_.pop_back();
    } else {
        headers_.emplace_back();
    }
    Header& h = headers_[slot];
    h.offset = offset;
    h.count = 0;
    h.elementSize = elementSize;
    h.sizeClass = sizeClass;
    h.live = 1;
    ++liveLists_;
    return FrameHeapRef{(static_cast<uint32_t>(h.generation) << 24) | (slot + 1)};
}

bool FrameHeap::Free(FrameHeapRef ref) {
    const uint32_t low = ref.Value & 0xFFFFFFu;
    if (low == 0 || low > headers_.size()) return false;
    Header& h = headers_[low - 1];
    // Stops a repeated Free from putting the same block on the free list twice.
    if (h.live == 0 || h.generation != (ref.Value >> 24)) return false;
    FreeBlock(h.offset, h.sizeClass);
    h.live = 0;
    h.count = 0;
    h.generation = static_cast<uint8_t>(h.generation == 255 ? 1 : h.generation + 1);
    freeSlots_.push_back(low - 1);
    --liveLists_;
    return true;
}

// Counts what the whole block holds, which can exceed the request: 3 elements of 12 bytes need 36,
// get a 64-byte block and report 5.
uint32_t FrameHeap::Capacity(FrameHeapRef ref) const {
    const Header& h = headers_[SlotOf(ref)];
    return BlockBytes(h.sizeClass) / h.elementSize;
}

bool FrameHeap::Reserve(FrameHeapRef ref, uint32_t capacity) {
    const uint32_t slot = SlotOf(ref);
    const Header old = headers_[slot];
    const uint64_t bytes = static_cast<uint64_t>(old.elementSize) * capacity;
    if (bytes <= BlockBytes(old.sizeClass)) return true;
    // A 16-byte block asked to hold 100 bytes goes through 32 and 64 to 128. If that cannot be
    // had, the list stays as it was.
    uint64_t want = BlockBytes(old.sizeClass);
    while (want < bytes) want *= 2;
    uint32_t offset = 0;
    uint8_t sizeClass = 0;
    if (want > MaxBlockBytes || !AllocateBlock(static_cast<uint32_t>(want), offset, sizeClass)) {
        SimLog::Error(SimLog::Heap, "frame heap list cannot grow to {} elements", capacity);
        return false;
    }
    // AllocateBlock may have moved the arena: work on offsets only.
    std::memmove(arena_.data() + offset, arena_.data() + old.offset, static_cast<size_t>(old.count) * old.elementSize);
    FreeBlock(old.offset, old.sizeClass);
    // Slot and generation stay the same, so handles already held keep working.
    headers_[slot].offset = offset;
    headers_[slot].sizeClass = sizeClass;
    return true;
}

// The element must not lie in the arena, because Reserve may move it before the copy;
// FrameList::Add passes a local copy.
bool FrameHeap::Append(FrameHeapRef ref, const void* element) {
    const uint32_t slot = SlotOf(ref);
    const Header& was = headers_[slot];
    const uint32_t count = was.count;
    // Room in the block (nearly every append): no growth to consider.
    const bool room = static_cast<uint64_t>(was.elementSize) * (static_cast<uint64_t>(count) + 1) <= BlockBytes(was.sizeClass);
    // At the top value count + 1 would wrap to 0, and Reserve succeeds for 0 without making room.
    if (!room && (count == 0xFFFFFFFFu || !Reserve(ref, count + 1))) return false;
    Header& h = headers_[slot];
    std::memcpy(arena_.data() + h.offset + static_cast<size_t>(count) * h.elementSize, element, h.elementSize);
    h.count = count + 1;
    return true;
}

bool FrameHeap::RemoveAt(FrameHeapRef ref, uint32_t index) {
    Header& h = headers_[SlotOf(ref)];
    if (index >= h.count) return false;
    std::byte* base = arena_.data() + h.offset;
    std::memmove(base + static_cast<size_t>(index) * h.elementSize, base + static_cast<size_t>(index + 1) * h.elementSize,
                 static_cast<size_t>(h.count - index - 1) * h.elementSize);
    --h.count;
    return true;
}

FrameHeapRef FrameHeap::Copy(FrameHeapRef ref) {
    // Taken by value because Allocate may grow headers_ and move the source's header. The copy
    // gets room for the elements, not for the source's spare capacity.
    const Header source = headers_[SlotOf(ref)];
    FrameHeapRef copy = Allocate(source.elementSize, source.count);
    if (copy.IsNone()) return copy;
    Header& h = headers_[SlotOf(copy)];
    std::memcpy(arena_.data() + h.offset, arena_.data() + source.offset, static_cast<size_t>(source.count) * source.elementSize);
    h.count = source.count;
    return copy;
}

// Generations go with the headers, so slot 0 hands out 0x01000001 again; handles from before a
// reset must be dropped with it.
void FrameHeap::Reset() {
    arena_.clear();
    headers_.clear();
    freeSlots_.clear();
    freeBlocks_.fill(0);
    liveLists_ = 0;
}

}  // namespace Halvrek::SimKit
