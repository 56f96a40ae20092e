#pragma once
// The repeating special events of the game settings, seen at the client clock. A proxy is created
// for each event code the first time the settings carry it and keeps those settings for the life of
// the process (later settings of the same code do not replace them).
#include <memory>
#include <string>
#include <vector>

#include "client/services/TimeDirector.h"
#include "meta/rules/settings/GameSettingsForward.h"
#include "meta/rules/settings/specialevents/RepeatableSpecialEventSettings.h"

namespace Halvrek::Client {

class RepeatableSpecialEventProxy {
public:
    using Settings = SharedLogic::SpecialEvents::RepeatableSpecialEventSettings;
    RepeatableSpecialEventProxy(Settings settings, const TimeDirector& timeDirector)
        : settings_(std::move(settings)), timeDirector_(timeDirector) {}

    [[nodiscard]] std::string Code() const { return settings_.Code.value_or(std::string()); }
    [[nodiscard]] Wire::DateTime TimeNow() const { return timeDirector_.GetNow(); }
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] Wire::DateTime GetStartDate() const;
    [[nodiscard]] Wire::DateTime GetEndDate() const;
    [[nodiscard]] Wire::DateTime GetNextStartDate() const;
    [[nodiscard]] int32_t GetCurrentRepetitionId() const;

private:
    Settings settings_;
    const TimeDirector& timeDirector_;
};

class SpecialEventsManager {
public:
    explicit SpecialEventsManager(const TimeDirector& timeDirector) : timeDirector_(timeDirector) {}

    // On GameSettingsUpdatedSignal.
    void OnGameSettingsUpdated(const SharedLogic::GameSettingsModels::GameSettings& gameSettings);
    // The first proxy of that code (exact comparison); none when there is no such event.
    [[nodiscard]] const RepeatableSpecialEventProxy* TryGetSpecialEventInfo(const std::string& code) const;

private:
    const TimeDirector& timeDirector_;
    std::vector<std::unique_ptr<RepeatableSpecialEventProxy>> events_;
};

}  // namespace Halvrek::Client
