/*
 * Answers the meta services' ports by forwarding to the client's directors and providers, handing
 * smart-pointer results on as plain pointers that carry no ownership. Except for the random
 * source, the adapters hold plain pointers to the objects they were built over, so those must
 * outlive them. Settings also flow the other way: SpecialEventsFeed pushes game settings into the
 * events manager, first at construction and then on update signals, and its lookups read what the
 * manager holds after the latest push.
 */
#include "client/app/composition/MetaServiceAdapters.h"

#include "client/connection/ConnectionTypes.h"
#include "client/connection/MetaModelDirector.h"
#include "client/services/SpecialEventsManager.h"
#include "client/services/TimeDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/settings/SettingsSignals.h"
#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client {

SharedLogic::MetaModels::MetaModel* ModelFeed::CurrentMetaModel() { return director_->CurrentModel().get(); }

Signals::SignalSubscription ModelFeed::SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)> handler) {
    return hub_->Subscribe<Meta::MetaModelUpdatedSignal>(std::function<void(const Meta::MetaModelUpdatedSignal&)>(
        [h = std::move(handler)](const Meta::MetaModelUpdatedSignal& s) {
            // The handler takes a reference, so a signal without a model is dropped here instead
            // of dereferencing null.
            if (s.metaModel) h(*s.metaModel);
        }));
}

Wire::DateTime MetaClock::GetNow() const { return time_->GetNow(); }

const Services::GameSettingsModel* GameSettingsSource::CurrentGameSettings() const { return provider_->GameSettings().get(); }

int32_t EngineSharedRandom::Range(int32_t min, int32_t max) { return Mathf::EngineRandom::Range(min, max); }

namespace {

// One event's proxy as the battle variants read it; the proxy lives as long as the settings it came from.
class SpecialEventView final : public Services::IRepeatableSpecialEvent {
public:
    explicit SpecialEventView(const RepeatableSpecialEventProxy& proxy) : proxy_(&proxy) {}
    [[nodiscard]] std::string Code() const override { return proxy_->Code(); }
    [[nodiscard]] bool IsActive() const override { return proxy_->IsActive(); }
    [[nodiscard]] Wire::DateTime GetStartDate() const override { return proxy_->GetStartDate(); }
    [[nodiscard]] Wire::DateTime GetEndDate() const override { return proxy_->GetEndDate(); }
    [[nodiscard]] Wire::DateTime GetNextStartDate() const override { return proxy_->GetNextStartDate(); }

private:
    const RepeatableSpecialEventProxy* proxy_;
};

} // namespace

SpecialEventsFeed::SpecialEventsFeed(SpecialEventsManager& events, Signals::SignalHub& hub, const SettingsProvider& provider)
    : events_(&events) {
    // The subscription below hears only later signals, so settings already held are pushed here;
    // otherwise the manager would not get them until the next update.
    if (provider.GameSettings()) events_->OnGameSettingsUpdated(*provider.GameSettings());
    // The lambda captures this, so the subscription is kept in updated_ and the feed must stay at
    // one address while it is active.
    updated_ = hub.Subscribe<GameSettingsUpdatedSignal>(std::function<void(const GameSettingsUpdatedSignal&)>(
        [this](const GameSettingsUpdatedSignal& s) {
            if (s.gameSettings) events_->OnGameSettingsUpdated(*s.gameSettings);
        }));
}

std::shared_ptr<Services::IRepeatableSpecialEvent> SpecialEventsFeed::TryGetSpecialEventInfo(const std::string& code) {
    const auto* proxy = events_->TryGetSpecialEventInfo(code);
    if (!proxy) return nullptr;
    // Each successful lookup makes a new view; the shared pointer owns that view, not the proxy
    // behind it.
    return std::make_shared<SpecialEventView>(*proxy);
}

} // namespace Halvrek::Client
