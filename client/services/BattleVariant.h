#pragma once
// One battle mode as the lobby offers it: the model's record of the mode joined with its settings,
// its deck rules and, for a special-event mode, the repeating event that opens it. The settings,
// deck rules, event and look are looked up once, when the variant is made.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/services/MetaServicePorts.h"
#include "client/shell/settings/BattleVariantView.h"
#include "meta/model/battle/BattleVariantModel.h"
#include "meta/rules/settings/battle/BattleVariantSettings.h"
#include "meta/rules/settings/decks/DeckBuildingSettings.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::Client::Services {

// A repeating special event as the special-events manager shows it.
class IRepeatableSpecialEvent {
public:
    virtual ~IRepeatableSpecialEvent() = default;
    [[nodiscard]] virtual std::string Code() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;  // running now
    [[nodiscard]] virtual Wire::DateTime GetStartDate() const = 0;
    [[nodiscard]] virtual Wire::DateTime GetEndDate() const = 0;
    [[nodiscard]] virtual Wire::DateTime GetNextStartDate() const = 0;
};

class ISpecialEventsManager {
public:
    virtual ~ISpecialEventsManager() = default;
    // None when no event has the code.
    [[nodiscard]] virtual std::shared_ptr<IRepeatableSpecialEvent> TryGetSpecialEventInfo(const std::string& code) = 0;
};

class BattleVariant {
public:
    using Model = SharedLogic::MetaModels::Battle::BattleVariantModel;
    using Settings = SharedLogic::GameSettingsModels::BattleVariantSettings;
    using BattleMode = SharedLogic::PlayerData::CardsData::BattleMode;
    using DeckBuildingSettings = SharedLogic::Source::GameSettings::DeckBuildingsSettings::DeckBuildingSettings;

    // Fails (std::invalid_argument) when the settings hold no variant of the record's mode.
    BattleVariant(Model& model, const GameSettingsModel& gameSettings, ISpecialEventsManager& specialEvents,
                  IMetaClock& timeDirector, std::optional<BattleVariantView> view = std::nullopt);

    // The mode's look from the battle variants' views asset, taken when the variant was made; none
    // when the asset has none for the mode.
    [[nodiscard]] const BattleVariantView* View() const { return view_ ? &*view_ : nullptr; }

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsDisabled() const { return settings_->IsDisabled; }
    [[nodiscard]] bool IsUnlocked() const { return model_->IsUnlocked; }
    [[nodiscard]] bool IsRewardReceived() const { return model_->IsRewardReceived; }
    [[nodiscard]] SharedLogic::GameSettingsModels::BattleVariantType Type() const { return settings_->BattleVariantType; }
    [[nodiscard]] bool AvailableOnStart() const { return settings_->AvailableOnStart; }
    [[nodiscard]] int32_t BattleModeId() const { return model_->BattleModeId; }
    // The record of this variant's mode in a newer model.
    void Rebind(Model& model) { model_ = &model; }
    [[nodiscard]] int32_t BotStrength() const;
    [[nodiscard]] BattleMode GetBattleMode() const { return settings_->BattleMode; }
    [[nodiscard]] Systems::BattleMode SimulationBattleMode() const {
        return static_cast<Systems::BattleMode>(settings_->BattleMode);
    }
    [[nodiscard]] bool AutoBattleAvailable() const { return settings_->AutoBattleAvailable; }
    [[nodiscard]] int32_t TokensReward() const { return settings_->RewardTokensForUnlock; }
    [[nodiscard]] SharedLogic::GameSettingsModels::BattleVariantRewardType RewardType() const {
        return settings_->RewardType;
    }
    [[nodiscard]] const auto& AvailableLocations() const { return settings_->AvailableLocations; }
    [[nodiscard]] const DeckBuildingSettings* DeckBuilding() const { return deckBuilding_; }
    [[nodiscard]] const std::shared_ptr<IRepeatableSpecialEvent>& SpecialEvent() const { return specialEvent_; }
    [[nodiscard]] std::string SpecialEventCode() const { return specialEvent_ ? specialEvent_->Code() : std::string(); }
    // Whole seconds from now, truncated; 0 without an event; negative for a date past.
    [[nodiscard]] int32_t TimeToActivation() const;
    [[nodiscard]] int32_t TimeToDeactivation() const;
    [[nodiscard]] int32_t NextTimeToActivation() const;

private:
    [[nodiscard]] int32_t SecondsTo(Wire::DateTime date) const;

    Model* model_;
    const Settings* settings_ = nullptr;
    const DeckBuildingSettings* deckBuilding_ = nullptr;
    std::shared_ptr<IRepeatableSpecialEvent> specialEvent_;
    IMetaClock& timeDirector_;
    std::optional<BattleVariantView> view_;
};

}  // namespace Halvrek::Client::Services
