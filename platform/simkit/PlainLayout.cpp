#include "platform/simkit/PlainLayout.h"

#include <algorithm>

namespace Halvrek::SimKit {

void PlainLayout::Finish() {
    if (!Plain) {
        Segments.clear();
        Lists.clear();
        Ops.clear();
        return;
    }
    // A value serialised twice is hashed once: the set of bytes is what matters, not the walk.
    std::sort(Segments.begin(), Segments.end(), [](const Segment& a, const Segment& b) { return a.Offset < b.Offset; });
    std::vector<Segment> merged;
    for (const Segment& s : Segments) {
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
        for (uint32_t b = s.Offset; b < s.Offset + s.Size; ++b) Mask[b / 8] |= uint64_t{0xFF} << (8 * (b % 8));
    }
    Dense = Lists.empty() && Segments.size() == 1 && Segments[0].Offset == 0 && Segments[0].Size == Size;
}

}  // namespace Halvrek::SimKit
