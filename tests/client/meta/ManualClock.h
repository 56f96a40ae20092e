#pragma once
// A manual UTC clock that a test moves by hand; the executor and the services read it through Function().
#include <cstdint>
#include <functional>

#include "platform/msgpack/DateTime.h"

namespace Halvrek::Testing {

class ManualClock {
public:
    Wire::DateTime now{Wire::DateTime(2026, 12, 27, 12, 0, 0, Wire::DateTimeKind::Utc)};
    void Advance(double seconds) { now = now.AddTicks(static_cast<int64_t>(seconds * 10'000'000)); }
    // The same type as the executor's clock.
    [[nodiscard]] std::function<Wire::DateTime()> Function() {
        return [this] { return now; };
    }
};

}  // namespace Halvrek::Testing
