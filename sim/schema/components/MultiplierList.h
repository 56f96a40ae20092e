#pragma once
// Lists of FixedPoint factors (speed, damage, range, view distance): every effect appends its own
// factor and later removes exactly that factor, so effects may start and end in any order. The
// effective factor is the product of the list from 1.0, in list order, truncating at every step.
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"

namespace Halvrek::Systems::MultiplierList {

// 1.0 times every entry in list order; exactly 1.0 for an empty list (or a handle naming no list).
[[nodiscard]] SimKit::FixedPoint Product(SimKit::Frame& frame, SimKit::FrameListPtr<SimKit::FixedPoint> list);
// Appends the factor. The list must be allocated: a handle naming no list is logged and nothing changes.
void Add(SimKit::Frame& frame, SimKit::FrameListPtr<SimKit::FixedPoint>& list, SimKit::FixedPoint factor);
// Removes the first entry equal to the factor (raw equality), keeping the order of the rest;
// nothing happens when no entry is equal.
void Remove(SimKit::Frame& frame, SimKit::FrameListPtr<SimKit::FixedPoint>& list, SimKit::FixedPoint factor);

}  // namespace Halvrek::Systems::MultiplierList
