#pragma once
// Setting the battle's global record on a simulation context, compiled once (FrameGlobalsContext.cpp):
// it instantiates the snapshot serialiser of the whole record, which every file setting up a battle
// context would otherwise compile again. Include this before calling SetGlobals<FrameGlobals>.
#include "platform/simkit/SimulationContext.h"
#include "sim/schema/frame/FrameGlobals.h"

extern template void Halvrek::SimKit::SimulationContext::SetGlobals<Halvrek::Systems::FrameGlobals>();
