#pragma once
// The meta services' narrow ports over the application scope's real services: the model director's
// model and its update signal, the client clock, the settings provider's game settings, the engine's
// shared generator and the special events of the current settings.
#include <memory>
#include <string>

#include "client/services/BattleVariant.h"
#include "client/services/MetaServicePorts.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Meta {
class MetaModelDirector;
}

namespace Halvrek::Client {

class TimeDirector;
class SettingsProvider;
class SpecialEventsManager;

// The model director's installed model; every MetaModelUpdatedSignal of the hub hands its model on.
class ModelFeed final : public IMetaModelHolder {
public:
    ModelFeed(Signals::SignalHub& hub, Meta::MetaModelDirector& director) : hub_(&hub), director_(&director) {}
    [[nodiscard]] SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override;
    [[nodiscard]] Signals::SignalSubscription SubscribeMetaModelUpdated(
        std::function<void(SharedLogic::MetaModels::MetaModel&)> handler) override;

private:
    Signals::SignalHub* hub_;
    Meta::MetaModelDirector* director_;
};

class MetaClock final : public Services::IMetaClock {
public:
    explicit MetaClock(const TimeDirector& time) : time_(&time) {}
    [[nodiscard]] Wire::DateTime GetNow() const override;

private:
    const TimeDirector* time_;
};

class GameSettingsSource final : public Services::IGameSettingsSource {
public:
    explicit GameSettingsSource(const SettingsProvider& provider) : provider_(&provider) {}
    [[nodiscard]] const Services::GameSettingsModel* CurrentGameSettings() const override;

private:
    const SettingsProvider* provider_;
};

class EngineSharedRandom final : public Services::ISharedRandom {
public:
    [[nodiscard]] int32_t Range(int32_t min, int32_t max) override;
};

// The special events of the game settings: read again on every GameSettingsUpdatedSignal (and from the
// settings already held when it is made).
class SpecialEventsFeed final : public Services::ISpecialEventsManager {
public:
    SpecialEventsFeed(SpecialEventsManager& events, Signals::SignalHub& hub, const SettingsProvider& provider);
    [[nodiscard]] std::shared_ptr<Services::IRepeatableSpecialEvent> TryGetSpecialEventInfo(const std::string& code) override;

private:
    SpecialEventsManager* events_;
    Signals::SignalSubscription updated_;
};

} // namespace Halvrek::Client
