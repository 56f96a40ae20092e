#pragma once
// The frame heap: storage of every FrameList of a frame in one byte arena, so that copying a frame
// copies its lists with two memcpy-like vector copies and rolls them back with the frame.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/simkit/FrameBytes.h"
#include "platform/simkit/FrameHeapRef.h"

namespace Halvrek::SimKit {

class FrameHeap {
    struct Header {
        uint32_t offset = 0;
        uint32_t count = 0;
        uint32_t elementSize = 0;
        uint8_t sizeClass = 0;   // block bytes = 16 << sizeClass
        uint8_t generation = 1;  // never 0, so a zero-valued handle never matches
        uint8_t live = 0;
        uint8_t pad = 0;
    };

public:
    // The heap's tables as plain pointers, for a loop that stores through byte pointers: those
    // stores may alias the heap's vectors, so going through the heap would read them again each time.
    // Valid while the heap does not change.
    class View {
    public:
        // The elements of the list ref names and their count; nullptr when it names no live list of
        // elements of elementSize bytes (IsValid).
        [[nodiscard]] const std::byte* Find(FrameHeapRef ref, uint32_t elementSize, uint32_t& count) const {
            const uint32_t slot = (ref.Value & 0xFFFFFFu) - 1;  // a zero index wraps past every slot
            if (slot >= size_) return nullptr;
            const Header& h = headers_[slot];
            if (h.live == 0 || h.generation != (ref.Value >> 24) || h.elementSize != elementSize) return nullptr;
            count = h.count;
            return arena_ + h.offset;
        }

    private:
        friend class FrameHeap;
        const Header* headers_ = nullptr;
        uint32_t size_ = 0;
        const std::byte* arena_ = nullptr;
    };
    [[nodiscard]] View Tables() const {
        View v;
        v.headers_ = headers_.data();
        v.size_ = static_cast<uint32_t>(headers_.size());
        v.arena_ = arena_.data();
        return v;
    }

    // Largest size of one list's block; bigger requests are refused.
    static constexpr uint32_t MaxBlockBytes = 1u << 28;
    static constexpr uint32_t MaxLists = (1u << 24) - 2;

    // A new empty list of elements of elementSize bytes with room for capacity elements.
    // Returns None (and logs) when the request cannot be met.
    [[nodiscard]] FrameHeapRef Allocate(uint32_t elementSize, uint32_t capacity);
    // A new list of count elements, every byte zero, with room for exactly those (a restore fills
    // them in place). None (and logged) as Allocate.
    [[nodiscard]] FrameHeapRef AllocateZeroed(uint32_t elementSize, uint32_t count);
    // Frees the list; false for a handle that names no live list.
    bool Free(FrameHeapRef ref);
    // True when ref names a live list of elements of elementSize bytes.
    [[nodiscard]] bool IsValid(FrameHeapRef ref, uint32_t elementSize) const {
        const uint32_t low = ref.Value & 0xFFFFFFu;
        if (low == 0 || low > headers_.size()) return false;
        const Header& h = headers_[low - 1];
        return h.live != 0 && h.generation == (ref.Value >> 24) && h.elementSize == elementSize;
    }

    // The operations below expect a handle that passed IsValid.
    [[nodiscard]] uint32_t Count(FrameHeapRef ref) const { return headers_[SlotOf(ref)].count; }
    [[nodiscard]] uint32_t Capacity(FrameHeapRef ref) const;
    [[nodiscard]] std::byte* Data(FrameHeapRef ref) { return arena_.data() + headers_[SlotOf(ref)].offset; }
    [[nodiscard]] const std::byte* Data(FrameHeapRef ref) const { return arena_.data() + headers_[SlotOf(ref)].offset; }
    // Appends one element (copied from element); grows the block when full. False when it cannot grow.
    bool Append(FrameHeapRef ref, const void* element);
    // Removes the element at index, shifting the rest down.
    bool RemoveAt(FrameHeapRef ref, uint32_t index);
    void Clear(FrameHeapRef ref) { headers_[SlotOf(ref)].count = 0; }
    // Makes room for at least capacity elements.
    bool Reserve(FrameHeapRef ref, uint32_t capacity);
    // A new list with the same elements.
    [[nodiscard]] FrameHeapRef Copy(FrameHeapRef ref);

    [[nodiscard]] uint32_t LiveListCount() const { return liveLists_; }
    [[nodiscard]] size_t ArenaBytes() const { return arena_.size(); }
    // Drops every list (a frame being reset).
    void Reset();

private:
    [[nodiscard]] static uint32_t SlotOf(FrameHeapRef ref) { return (ref.Value & 0xFFFFFFu) - 1; }
    [[nodiscard]] static uint32_t BlockBytes(uint8_t sizeClass) { return 16u << sizeClass; }
    // fresh: the block is new arena space, all zero (a freed block holds old bytes).
    bool AllocateBlock(uint32_t bytes, uint32_t& offset, uint8_t& sizeClass, bool* fresh = nullptr);
    FrameHeapRef NewList(uint32_t elementSize, uint32_t capacity, bool* fresh);
    void FreeBlock(uint32_t offset, uint8_t sizeClass);

    FrameBytes arena_;
    std::vector<Header> headers_;
    std::vector<uint32_t> freeSlots_;
    // Per size class, 1 + offset of the first free block (0: none); each free block keeps the
    // next one's value in its first 4 bytes.
    std::array<uint32_t, 25> freeBlocks_{};
    uint32_t liveLists_ = 0;
};

}  // namespace Halvrek::SimKit
