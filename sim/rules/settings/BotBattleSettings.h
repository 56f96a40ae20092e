#pragma once
// The computer opponent's deck limits and its difficulty table by bot level, for one battle mode.
// Read-only; named by RuntimeConfig.BotBattleSettings.
//
// Besides the content form (the records below by their field names), the values can be imported
// from a settings export whose numbers are plain single-precision decimals: a
// BotBattleSettingsAdapter holds one ContainerSettingsAdapter per battle mode, and each asset takes
// the first one of its own mode (ImportFrom).
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::Systems {

class BotBattleSettings : public SimKit::AssetBase<BotBattleSettings> {
public:
    static constexpr std::string_view ClassName = "BotBattleSettings";
    static constexpr int32_t MinBotLevel = -2;
    static constexpr int32_t MaxBotLevel = 7;

    // The limits of a generated bot deck.
    struct DeckSettings {
        int32_t AmountSlots = 0;
        int32_t CopiesInSlot = 0;
        int32_t MaxCost = 0;
        std::vector<std::string> ExcludedCards;  // card codes
        bool operator==(const DeckSettings&) const = default;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"AmountSlots", &DeckSettings::AmountSlots},
            SimKit::Field{"CopiesInSlot", &DeckSettings::CopiesInSlot},
            SimKit::Field{"MaxCost", &DeckSettings::MaxCost},
            SimKit::Field{"ExcludedCards", &DeckSettings::ExcludedCards},
        };
    };
    struct DifficultySettings {
        int32_t Level = 0;
        int32_t PlayerLevelDelta = 0;  // added to the human's level index to give the bot's
        int32_t CostDelta = 0;
        int32_t GradeDelta = 0;
        int32_t TargetAccumulationMana = 0;
        SimKit::FixedPoint ProbabilityAccumulateMana;
        int32_t MaxNumberOfApplyCardCancellation = 0;
        SimKit::FixedVector2 SpellAdjustmentTimeApply;  // (minimum, maximum)
        SimKit::FixedVector2 RatingModifier;            // (minimum, maximum)
        bool operator==(const DifficultySettings&) const = default;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Level", &DifficultySettings::Level},
            SimKit::Field{"PlayerLevelDelta", &DifficultySettings::PlayerLevelDelta},
            SimKit::Field{"CostDelta", &DifficultySettings::CostDelta},
            SimKit::Field{"GradeDelta", &DifficultySettings::GradeDelta},
            SimKit::Field{"TargetAccumulationMana", &DifficultySettings::TargetAccumulationMana},
            SimKit::Field{"ProbabilityAccumulateMana", &DifficultySettings::ProbabilityAccumulateMana},
            SimKit::Field{"MaxNumberOfApplyCardCancellation", &DifficultySettings::MaxNumberOfApplyCardCancellation},
            SimKit::Field{"SpellAdjustmentTimeApply", &DifficultySettings::SpellAdjustmentTimeApply},
            SimKit::Field{"RatingModifier", &DifficultySettings::RatingModifier},
        };
    };
    struct DifficultiesSettings {
        std::vector<DifficultySettings> Difficulties;
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Difficulties", &DifficultiesSettings::Difficulties}};
    };
    struct ContainerSettings {
        DeckSettings Deck;
        DifficultiesSettings Difficulties;
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Deck", &ContainerSettings::Deck},
                                                          SimKit::Field{"Difficulties", &ContainerSettings::Difficulties}};
    };

    // ---- the import shape -------------------------------------------------------------------
    struct DifficultySettingsAdapter {
        int32_t Level = 0;
        int32_t PlayerLevelDelta = 0;
        int32_t CostDelta = 0;
        int32_t GradeDelta = 0;
        int32_t TargetAccumulationMana = 0;
        float ProbabilityAccumulateMana = 0.0f;
        int32_t MaxNumberOfApplyCardCancellation = 0;
        float SpellAdjustmentTimeApplyMin = 0.0f;
        float SpellAdjustmentTimeApplyMax = 0.0f;
        int32_t RatingModifierMin = 0;
        int32_t RatingModifierMax = 0;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Level", &DifficultySettingsAdapter::Level},
            SimKit::Field{"PlayerLevelDelta", &DifficultySettingsAdapter::PlayerLevelDelta},
            SimKit::Field{"CostDelta", &DifficultySettingsAdapter::CostDelta},
            SimKit::Field{"GradeDelta", &DifficultySettingsAdapter::GradeDelta},
            SimKit::Field{"TargetAccumulationMana", &DifficultySettingsAdapter::TargetAccumulationMana},
            SimKit::Field{"ProbabilityAccumulateMana", &DifficultySettingsAdapter::ProbabilityAccumulateMana},
            SimKit::Field{"MaxNumberOfApplyCardCancellation", &DifficultySettingsAdapter::MaxNumberOfApplyCardCancellation},
            SimKit::Field{"SpellAdjustmentTimeApplyMin", &DifficultySettingsAdapter::SpellAdjustmentTimeApplyMin},
            SimKit::Field{"SpellAdjustmentTimeApplyMax", &DifficultySettingsAdapter::SpellAdjustmentTimeApplyMax},
            SimKit::Field{"RatingModifierMin", &DifficultySettingsAdapter::RatingModifierMin},
            SimKit::Field{"RatingModifierMax", &DifficultySettingsAdapter::RatingModifierMax},
        };
    };
    struct DifficultiesSettingsAdapter {
        std::vector<DifficultySettingsAdapter> Difficulties;
        static constexpr auto Fields =
            SimKit::FieldTable{SimKit::Field{"Difficulties", &DifficultiesSettingsAdapter::Difficulties}};
    };
    struct ContainerSettingsAdapter {
        int32_t BattleMode = 0;
        DeckSettings Deck;
        DifficultiesSettingsAdapter Difficulties;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"BattleMode", &ContainerSettingsAdapter::BattleMode},
            SimKit::Field{"Deck", &ContainerSettingsAdapter::Deck},
            SimKit::Field{"Difficulties", &ContainerSettingsAdapter::Difficulties},
        };
    };
    struct BotBattleSettingsAdapter {
        std::vector<ContainerSettingsAdapter> ContainerSettingsAdapters;
        static constexpr auto Fields =
            SimKit::FieldTable{SimKit::Field{"ContainerSettingsAdapters", &BotBattleSettingsAdapter::ContainerSettingsAdapters}};
        // Reads the JSON object; false with the member named, the adapter left as it was.
        bool Read(std::string_view json, std::string& error);
    };

    Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;
    ContainerSettings Container;
    bool LogUtility = false;

    [[nodiscard]] DeckSettings Deck() const { return Container.Deck; }

    // The first entry of that level; without one, the first entry whose level is the smallest
    // absolute level of the table (the entry nearest to level 0, not to the requested level);
    // nullptr when the table has neither.
    [[nodiscard]] const DifficultySettings* GetDifficulty(int32_t level) const;

    // Copies Deck and builds one difficulty per adapter entry, in order, the decimals by the
    // settings rule and the integer rating bounds through the same conversion.
    void SetData(const ContainerSettingsAdapter& adapter);
    // SetData with the first container of this asset's battle mode; false (nothing changed) without one.
    bool ImportFrom(const BotBattleSettingsAdapter& adapter);

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"BattleMode", &BotBattleSettings::BattleMode},
        SimKit::Field{"Container", &BotBattleSettings::Container},
        SimKit::Field{"LogUtility", &BotBattleSettings::LogUtility},
    };
};

}  // namespace Halvrek::Systems
