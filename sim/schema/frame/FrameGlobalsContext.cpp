/*
 * Supplies the single definition that the header's extern template declaration makes callers link
 * against.
 */
#include "sim/schema/frame/FrameGlobalsContext.h"

#include "platform/simkit/SnapshotSerializer.h"

template void Halvrek::SimKit::SimulationContext::SetGlobals<Halvrek::Systems::FrameGlobals>();
