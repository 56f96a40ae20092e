#pragma once
// SignalOnlySystem lives with the base class; this header exists so that code can include it by name.
#include "platform/simkit/SimulationSystem.h"
