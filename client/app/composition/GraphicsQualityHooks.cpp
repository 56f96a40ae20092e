/*
 * Resolves four services once and wraps them in small callbacks, so the graphics quality director
 * needs no knowledge of the container. The callbacks capture plain pointers, and the caller's list
 * carries the ownership.
 */
#include "client/app/composition/GraphicsQualityHooks.h"

#include "client/battle/hud/FPSCounter.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/services/MetaServicePorts.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "platform/di/DiContainer.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

GraphicsQualityDirector::Hooks GraphicsQualityHooksFrom(DI::DiContainer& c, std::vector<std::shared_ptr<void>>& kept) {
    auto counter = c.Resolve<Battle::Statistics::FPSCounter>();
    auto userInfo = c.Resolve<Integrations::Analytics::UserInfoDirector>();
    auto models = c.Resolve<IMetaModelHolder>();
    auto signals = c.Resolve<Services::IMetaSignalPort>();
    // Appends to the list without clearing it, so entries already there survive. The list must
    // live as long as the hooks, since nothing in the hooks themselves keeps the services alive.
    kept.insert(kept.end(), {counter, userInfo, models, signals});
    auto* fps = counter.get();
    auto* info = userInfo.get();
    auto* holder = models.get();
    auto* meta = signals.get();

    GraphicsQualityDirector::Hooks hooks;
    hooks.startWatch = [fps](const GraphicsQualityDirector::Watch& w) {
        fps->StartTrackLowPerformance(w.skipTime, w.measurementTime, w.threshold);
    };
    hooks.stopWatch = [fps] { fps->StopTrackLowPerformance(); };
    hooks.levelChanged = [info](GraphicsQualityLevel level) { info->UpdateCurrentGraphicQuality(static_cast<int32_t>(level)); };
    hooks.compensationReceived = [holder] {
        // The model is fetched on every call and not captured, so a model installed or replaced
        // later is the one read. A missing model or missing statistics counts as not received.
        const auto* model = holder->CurrentMetaModel();
        return model && model->gameStatistics && model->gameStatistics->CompensationChangingGraphicsReceived;
    };
    // Without a model there is nothing to record it in: the choice then gives nothing up.
    hooks.claimCompensation = [holder, meta](bool isIssueAward) {
        if (!holder->CurrentMetaModel()) return;
        // The signal is found by this text, so the name must match the one the signal is declared
        // under. The flag travels as its only argument.
        meta->FireMetaSignal("ClaimedCompensationChangingGraphicsMetaSignal",
                             SharedLogic::MetaModels::CommandArguments::Args(isIssueAward));
    };
    return hooks;
}

} // namespace Halvrek::Client
