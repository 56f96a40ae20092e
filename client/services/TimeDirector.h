#pragma once
// The clock of the client's meta rules. Once a model has arrived it reads the server's time: the
// model's loadTime plus the engine's real time elapsed since that model arrived. Before any model it
// reads the device UTC time taken at construction plus the real time since then.
//
// Each model installation re-bases the clock, also backwards. The elapsed time is counted from the
// re-base rather than from application start: counting from start would run the clock ahead of the
// server by however long the client ran before the model came.
#include <functional>

#include "client/services/MetaModelHolder.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::Client {

class TimeDirector {
public:
    using RealtimeSinceStartup = std::function<double()>;  // seconds, the engine's real time
    using DeviceUtcNow = std::function<Wire::DateTime()>;

    TimeDirector(IMetaModelHolder& metaModelDirector, RealtimeSinceStartup realtime, DeviceUtcNow deviceUtcNow);

    [[nodiscard]] Wire::DateTime GetNow() const;
    // GetNow's date, at 00:00:00.
    [[nodiscard]] Wire::DateTime Today() const { return GetNow().Date(); }

private:
    void Rebase(Wire::DateTime base);

    RealtimeSinceStartup realtime_;
    Wire::DateTime startTime_;
    float baseRealtime_ = 0;  // the engine reports single-precision seconds
    Signals::SignalSubscription updated_;
};

}  // namespace Halvrek::Client
