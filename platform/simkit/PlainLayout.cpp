/*
 * Turns what the recording walk left in a layout into the tables that hashing and snapshots use.
 * Finish first picks a hash form for each list, then either strips a layout that isn't plain or
 * derives two views of the record. The segments, sorted by offset, become the byte mask, while Ops
 * keep their serialisation order and become Program with its running bit counts.
 */
#include "platform/simkit/PlainLayout.h"

#include <algorithm>

namespace Halvrek::SimKit {

void PlainLayout::Finish() {
    ZeroInitial = std::all_of(Initial.begin(), Initial.end(), [](std::byte b) { return b == std::byte{0}; });
    for (List& l : Lists) {
        if (l.HashElements != nullptr || l.Element == nullptr) {
            l.Hashed = List::Form::Custom;
        } else if (l.Element->Dense) {
            // Dense stays false until Finish has run on the element's layout, so that layout must
            // be finished before this one.
            l.Hashed = List::Form::Dense;
        } else {
            l.Hashed = l.Element->Lists.empty() ? List::Form::Masked : List::Form::Nested;
        }
    }
    if (!Plain) {
        // The lists stay for the checksum when they are all the record writes.
        HashPlain = HashPlain && Segments.empty() && !Lists.empty();
        // HashPlain above reads Segments, so clearing them has to come after it.
        Segments.clear();
        if (!HashPlain) Lists.clear();
        Ops.clear();
        Program.clear();
        ProgramBits.clear();
        return;
    }
    // A value serialised twice is hashed once: the set of bytes is what matters, not the walk.
    std::sort(Segments.begin(), Segments.end(), [](const Segment& a, const Segment& b) { return a.Offset < b.Offset; });
    std::vector<Segment> merged;
    for (const Segment& s : Segments) {
        // Touching ranges merge as well as overlapping ones: {0,4} and {4,4} become {0,8}. The max
        // keeps a range nested in the last one from shortening it.
        if (!merged.empty() && s.Offset <= merged.back().Offset + merged.back().Size) {
            Segment& last = merged.back();
            last.Size = std::max(last.Offset + last.Size, s.Offset + s.Size) - last.Offset;
        } else {
            merged.push_back(s);
        }
    }
    Segments = std::move(merged);
    Mask.assign((Size + 7) / 8, 0);
    for (const Segment& s : Segments) {
        // Byte 10 sets bits 16 to 23 of word 1.
        for (uint32_t b = s.Offset; b < s.Offset + s.Size; ++b) Mask[b / 8] |= uint64_t{0xFF} << (8 * (b % 8));
    }
    Unmasked = Segments.size() == 1 && Segments[0].Offset == 0 && Segments[0].Size == Size;
    Dense = Lists.empty() && Unmasked;
    // With Size 20 the mask has 3 words and tail is 2, so Tail[0] is Mask[2] and Tail[1] is 0.
    const size_t tail = 2 * static_cast<size_t>(Size / 16);
    Tail[0] = tail < Mask.size() ? Mask[tail] : 0;
    Tail[1] = tail + 1 < Mask.size() ? Mask[tail + 1] : 0;
    Program.clear();
    MinBits = 0;
    for (const Op& op : Ops) {
        // A value is its own bytes in the stream when it is written at its full width; 1- and
        // 2-byte enumerations are widened to 32 bits, bools are one bit.
        const bool whole = op.Kind == OpKind::Integer ||
                           ((op.Kind == OpKind::Enum || op.Kind == OpKind::SignedEnum) && op.Size == 4);
        switch (op.Kind) {
            case OpKind::Bool:
            case OpKind::FrameBool: MinBits += 1; break;
            case OpKind::Integer: MinBits += 8u * op.Size; break;
            case OpKind::Enum:
            case OpKind::SignedEnum: MinBits += 32; break;
            // The list's own bit counts here but not in ProgramBits: a bool, a list and a 4-byte
            // integer give MinBits 34 and ProgramBits {0, 1, 1, 33}.
            case OpKind::List: MinBits += 1; break;
            case OpKind::Bytes: break;
        }
        if (!whole) {
            Program.push_back(op);
            continue;
        }
        if (!Program.empty()) {
            Op& last = Program.back();
            // Index holds the byte count in 16 bits, so a stretch that would pass 65535 bytes
            // continues in a new op.
            if (last.Kind == OpKind::Bytes && last.Offset + last.Index == op.Offset && last.Index + op.Size <= 0xFFFFu) {
                last.Index = static_cast<uint16_t>(last.Index + op.Size);
                continue;
            }
        }
        Program.push_back({op.Offset, OpKind::Bytes, 0, op.Size});
    }
    // The leading 0 makes one more entry than Program has ops, the last being the total.
    ProgramBits.assign(1, 0);
    for (const Op& op : Program) {
        uint32_t bits = 0;
        switch (op.Kind) {
            case OpKind::Bool:
            case OpKind::FrameBool: bits = 1; break;
            case OpKind::Integer: bits = 8u * op.Size; break;
            case OpKind::Enum:
            case OpKind::SignedEnum: bits = 32; break;
            case OpKind::Bytes: bits = 8u * op.Index; break;
            case OpKind::List: bits = 0; break;
        }
        ProgramBits.push_back(ProgramBits.back() + bits);
    }
}

}  // namespace Halvrek::SimKit
