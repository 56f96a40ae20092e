/*
 * Decides whether a battle mode can be played now and how long until its event starts or ends. The
 * variant owns neither the settings nor the model record it points to: the settings must outlive
 * it, and the record has to be swapped through Rebind when the model is replaced. Time queries all
 * pass through SecondsTo, which fits the result into 32 bits.
 */
#include "client/services/BattleVariant.h"
#include "meta/rules/settings/GameSettings.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Halvrek::Client::Services {

BattleVariant::BattleVariant(Model& model, const GameSettingsModel& gameSettings, ISpecialEventsManager& specialEvents,
                             IMetaClock& timeDirector, std::optional<BattleVariantView> view)
    : model_(&model), timeDirector_(timeDirector), view_(std::move(view)) {
    if (gameSettings.BattleVariants && gameSettings.BattleVariants->Variants)
        for (const auto& s : *gameSettings.BattleVariants->Variants)
            if (s && static_cast<int32_t>(s->BattleMode) == model.BattleModeId) {
                settings_ = s.Get();
                break;
            }
    // After this check settings_ is never null, which the other methods rely on when they read it
    // unchecked.
    if (!settings_) throw std::invalid_argument("no settings for battle mode " + std::to_string(model.BattleModeId));
    // An event that isn't found does not fail the construction; the variant then stays inactive
    // and its times are 0.
    if (settings_->BattleVariantType == SharedLogic::GameSettingsModels::BattleVariantType::SpecialEvent)
        specialEvent_ = specialEvents.TryGetSpecialEventInfo(settings_->SpecialEventCode.value_or(""));
    if (gameSettings.DeckBuildingsSettings && gameSettings.DeckBuildingsSettings->DeckBuildings)
        for (const auto& d : *gameSettings.DeckBuildingsSettings->DeckBuildings)
            if (d && static_cast<int32_t>(d->BattleMode) == model.BattleModeId) {
                deckBuilding_ = d.Get();
                break;
            }
}

// The settings switch, the unlock and the claimed reward come first for both types; a special
// event must also be running. An unknown type counts as inactive.
bool BattleVariant::IsActive() const {
    if (settings_->IsDisabled || !model_->IsUnlocked || !model_->IsRewardReceived) return false;
    switch (settings_->BattleVariantType) {
        case SharedLogic::GameSettingsModels::BattleVariantType::Default: return true;
        case SharedLogic::GameSettingsModels::BattleVariantType::SpecialEvent:
            return specialEvent_ && specialEvent_->IsActive();
    }
    return false;
}

int32_t BattleVariant::BotStrength() const { return model_->Statistics->BotStrength; }

int32_t BattleVariant::SecondsTo(Wire::DateTime date) const {
    if (!specialEvent_) return 0;
    // Truncation is towards zero: 90.9 seconds give 90 and -0.5 gives 0. The limits are tested
    // before the cast because converting an out-of-range double to an integer is undefined.
    const double seconds = std::trunc((date - timeDirector_.GetNow()).TotalSeconds());
    if (seconds >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (seconds <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

// The event is tested here as well, since the argument dereferences it before SecondsTo could
// check.
int32_t BattleVariant::TimeToActivation() const { return specialEvent_ ? SecondsTo(specialEvent_->GetStartDate()) : 0; }
int32_t BattleVariant::TimeToDeactivation() const { return specialEvent_ ? SecondsTo(specialEvent_->GetEndDate()) : 0; }
int32_t BattleVariant::NextTimeToActivation() const {
    return specialEvent_ ? SecondsTo(specialEvent_->GetNextStartDate()) : 0;
}

}  // namespace Halvrek::Client::Services
