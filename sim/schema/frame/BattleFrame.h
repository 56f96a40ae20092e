#pragma once
// Short ways into the battle's part of a frame: its globals, its start data and its systems by id.
#include <cstdint>

#include "platform/simkit/Frame.h"
#include "sim/schema/frame/FrameGlobals.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Systems {

[[nodiscard]] inline FrameGlobals& Globals(SimKit::Frame& frame) { return frame.Global<FrameGlobals>(); }
[[nodiscard]] inline const FrameGlobals& Globals(const SimKit::Frame& frame) { return frame.Global<FrameGlobals>(); }

// The battle's start data; a frame started without any reads the defaults.
[[nodiscard]] const RuntimeConfig& GetRuntimeConfig(const SimKit::Frame& frame);

inline bool SystemEnable(SimKit::Frame& frame, SystemId id) { return frame.SystemEnable(RuntimeIndexOf(id)); }
inline bool SystemDisable(SimKit::Frame& frame, SystemId id) { return frame.SystemDisable(RuntimeIndexOf(id)); }
[[nodiscard]] inline bool SystemIsEnabled(const SimKit::Frame& frame, SystemId id) {
    return frame.SystemIsEnabledSelf(RuntimeIndexOf(id));
}

}  // namespace Halvrek::Systems
