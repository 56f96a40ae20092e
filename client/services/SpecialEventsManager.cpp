/*
 * Turns the repeatable events of the settings into proxies and looks them up by code. The manager
 * owns the proxies; a proxy passes its stored settings and the current time to the processor,
 * which works out the dates, so no event state is kept between calls.
 */
#include "client/services/SpecialEventsManager.h"

#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/specialevents/RepeatableSpecialEventProcessor.h"

namespace Halvrek::Client {

using Processor = SharedLogic::SpecialEvents::RepeatableSpecialEventProcessor;

// The clock is read anew in each getter, so two calls around a boundary can answer for different
// repetitions.
bool RepeatableSpecialEventProxy::IsActive() const { return Processor::IsActive(TimeNow(), settings_); }
Wire::DateTime RepeatableSpecialEventProxy::GetStartDate() const { return Processor::GetStartDate(TimeNow(), settings_); }
Wire::DateTime RepeatableSpecialEventProxy::GetEndDate() const { return Processor::GetEndDate(TimeNow(), settings_); }
Wire::DateTime RepeatableSpecialEventProxy::GetNextStartDate() const {
    return Processor::GetNextStartDate(TimeNow(), settings_);
}
int32_t RepeatableSpecialEventProxy::GetCurrentRepetitionId() const {
    return Processor::GetCurrentRepetitionId(TimeNow(), settings_);
}

void SpecialEventsManager::OnGameSettingsUpdated(const SharedLogic::GameSettingsModels::GameSettings& gameSettings) {
    if (!gameSettings.SpecialEvents || !gameSettings.SpecialEvents->Repeatable) return;
    for (const auto& entry : *gameSettings.SpecialEvents->Repeatable) {
        if (!entry) continue;
        const std::string code = entry->Code.value_or(std::string());
        // Keeps codes unique, also within one settings list, where the first entry wins.
        if (TryGetSpecialEventInfo(code)) continue;
        // The proxies sit behind unique_ptr, so a pointer handed out earlier stays valid when the
        // vector grows.
        events_.push_back(std::make_unique<RepeatableSpecialEventProxy>(*entry, timeDirector_));
    }
}

const RepeatableSpecialEventProxy* SpecialEventsManager::TryGetSpecialEventInfo(const std::string& code) const {
    for (const auto& e : events_)
        if (e->Code() == code) return e.get();
    return nullptr;
}

}  // namespace Halvrek::Client
