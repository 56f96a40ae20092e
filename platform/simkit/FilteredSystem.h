#pragma once
// FilteredSystem<TFilter> is defined with the frame it iterates; this header exists so that code
// can include it by name.
#include "platform/simkit/Frame.h"
