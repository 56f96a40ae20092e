#pragma once
// Where a record's serialised values lie in its memory, for the frame checksum: the byte ranges of
// its plain values (integers, bools, fixed-point raw values, handles; never padding), merged where
// they touch, and the frame-heap lists it holds. Built once per type by walking a record with the
// serializer (SnapshotSerializer::LayoutOf), so the checksum covers exactly what a snapshot writes
// and hashes it as bytes, with no per-value dispatch. A type whose serialised form is not a fixed
// set of its own bytes (a custom SnapshotTraits with a variable part) is marked not plain and is
// hashed through the serializer instead.
//
// The same walk keeps the values in serialisation order (Ops), so a snapshot writes and reads a
// plain record from that list instead of walking its fields again.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Halvrek::SimKit {

class LaneHashGather;

struct PlainLayout {
    struct Segment {
        uint32_t Offset = 0;
        uint32_t Size = 0;
    };
    struct List {
        uint32_t Offset = 0;  // of the FrameListPtr
        uint32_t ElementSize = 0;
        const PlainLayout* Element = nullptr;
        // Elements whose form is not plain but that give their hashed words themselves
        // (SnapshotTraits<E>::Hash): count elements from data, the words Serialize would hash.
        void (*HashElements)(LaneHashGather& hash, const std::byte* data, uint32_t count) = nullptr;
        // How the checksum takes the elements (set by Finish): by HashElements, as their bytes, as
        // their bytes under the element's mask, or one by one with the element's own lists.
        enum class Form : uint8_t { Custom, Dense, Masked, Nested };
        Form Hashed = Form::Custom;
    };

    // One serialised value, in serialisation order.
    enum class OpKind : uint8_t {
        Bool,       // 1 byte, 1 bit
        FrameBool,  // 4 bytes, 1 bit
        Integer,    // Size bytes, 8 * Size bits
        Enum,       // Size bytes, 32 bits, zero-extended
        SignedEnum, // Size bytes, 32 bits, sign-extended
        List,       // Lists[Index]
        Bytes,      // Index bytes as they lie, 8 bits each (only in Program)
    };
    struct Op {
        uint32_t Offset = 0;
        OpKind Kind = OpKind::Integer;
        uint8_t Size = 0;
        uint16_t Index = 0;
    };

    uint32_t Size = 0;  // of the record
    bool Plain = true;
    // Hashed by the layout: plain, or (not plain) a record whose only serialised values are lists
    // of elements that hash their own words, so its checksum words are just those lists' (Lists;
    // no bytes of the record itself).
    bool HashPlain = true;
    // One segment covering the whole record and no lists: the record is hashed as it lies.
    bool Dense = false;
    std::vector<Segment> Segments;  // ascending, disjoint
    std::vector<List> Lists;        // in serialisation order
    // The segments as a byte mask of the record (all-ones bytes where a serialised value lies), one
    // 64-bit word per 8 bytes, zero words up to a whole number of 16 bytes: the record is hashed as
    // (its words AND the mask), padding as zeros.
    std::vector<uint64_t> Mask;
    bool Unmasked = false;  // the mask is all ones (there may be lists)
    // The mask's words from 16 * (Size / 16) on, zero past the record: the last, partial 16 bytes.
    uint64_t Tail[2] = {0, 0};
    std::vector<Op> Ops;
    // Ops with each stretch of values that lie next to each other at their full width (integers,
    // 32-bit enumerations) merged into one Bytes op: their bits are the stretch's bytes in order,
    // so a snapshot copies the stretch in one go.
    std::vector<Op> Program;
    // Bits of the record in a snapshot, not counting its lists' elements.
    uint32_t MinBits = 0;
    // Bits of the Program ops before op i (a list op counts none): the values between two lists
    // take ProgramBits[j] - ProgramBits[i] bits.
    std::vector<uint32_t> ProgramBits;
    // A value-initialised record's bytes: what a list element read from a snapshot starts from.
    std::vector<std::byte> Initial;
    bool ZeroInitial = false;  // every byte of Initial is zero


    // Sorts and merges the recorded segments.
    void Finish();
};

}  // namespace Halvrek::SimKit
