/*
 * Resolves the handle afresh in every function and works on the list behind it. Keeping the
 * factors apart, rather than one running product, lets an effect be undone without division: a
 * factor of 0 wipes out the product but not the other entries.
 */
#include "sim/schema/components/MultiplierList.h"

#include "platform/simkit/SimLog.h"

namespace Halvrek::Systems::MultiplierList {

using SimKit::FixedPoint;

FixedPoint Product(SimKit::Frame& frame, SimKit::FrameListPtr<FixedPoint> list) {
    FixedPoint product = FixedPoint::One;
    for (const FixedPoint& factor : frame.ResolveList(list)) product = product * factor;
    return product;
}

void Add(SimKit::Frame& frame, SimKit::FrameListPtr<FixedPoint>& list, FixedPoint factor) {
    SimKit::FrameList<FixedPoint> entries = frame.ResolveList(list);
    if (!entries.IsValid()) {
        SimKit::SimLog::Error(SimKit::SimLog::Frame, "factor {} added to a multiplier list that was never allocated", factor.RawValue);
        return;
    }
    entries.Add(factor);
    // Stored back so that the caller's handle names the list as it stands after the append.
    list = entries.Ptr();
}

void Remove(SimKit::Frame& frame, SimKit::FrameListPtr<FixedPoint>& list, FixedPoint factor) {
    SimKit::FrameList<FixedPoint> entries = frame.ResolveList(list);
    if (!entries.IsValid()) {
        SimKit::SimLog::Error(SimKit::SimLog::Frame, "factor {} removed from a multiplier list that was never allocated", factor.RawValue);
        return;
    }
    // With entries 0.5 and 0.5, removing 0.5 leaves one of them, and Product goes from 0.25 to
    // 0.5.
    entries.Remove(factor);
    list = entries.Ptr();
}

}  // namespace Halvrek::Systems::MultiplierList
