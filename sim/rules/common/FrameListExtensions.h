#pragma once
// Copies of managed lists into frame-heap lists.
#include <cstdint>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/FrameList.h"

namespace Halvrek::Common {

struct FrameListExtensions {
    static constexpr int32_t EmptyListCapacity = 8;

    // A new frame list with the items in order: capacity 8 for no items, else the item count.
    template <class T>
    [[nodiscard]] static SimKit::FrameList<T> AllocateList(SimKit::Frame& frame, const std::vector<T>& items) {
        if (items.empty()) return frame.AllocateList<T>(EmptyListCapacity);
        SimKit::FrameList<T> list = frame.AllocateList<T>(static_cast<int32_t>(items.size()));
        for (const T& item : items) list.Add(item);
        return list;
    }

    // A new frame list with the same items in the same order.
    [[nodiscard]] static SimKit::FrameListPtr<int32_t> Copy(SimKit::FrameListPtr<int32_t> list, SimKit::Frame& frame) {
        SimKit::FrameList<int32_t> source = frame.ResolveList(list);
        std::vector<int32_t> items(source.begin(), source.end());
        return AllocateList(frame, items).Ptr();
    }
};

}  // namespace Halvrek::Common
