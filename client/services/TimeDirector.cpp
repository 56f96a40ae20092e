/*
 * Stores a start date with the real-time reading taken alongside it, and answers GetNow by adding
 * the seconds passed since that reading.
 */
#include "client/services/TimeDirector.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client {

TimeDirector::TimeDirector(IMetaModelHolder& metaModelDirector, RealtimeSinceStartup realtime,
                           DeviceUtcNow deviceUtcNow)
    : realtime_(std::move(realtime)) {
    const auto* model = metaModelDirector.CurrentMetaModel();
    Rebase(model ? model->loadTime : deviceUtcNow());
    updated_ = metaModelDirector.SubscribeMetaModelUpdated(
        [this](SharedLogic::MetaModels::MetaModel& m) { Rebase(m.loadTime); });
}

void TimeDirector::Rebase(Wire::DateTime base) {
    startTime_ = base;
    baseRealtime_ = static_cast<float>(realtime_());
}

Wire::DateTime TimeDirector::GetNow() const {
    // With a base of 12:00:00 taken at reading 30.0, a reading of 42.5 gives 12:00:12.5.
    const float elapsed = static_cast<float>(realtime_()) - baseRealtime_;
    return startTime_.AddSeconds(static_cast<double>(elapsed));
}

}  // namespace Halvrek::Client
