/*
 * Applies the battle commands to the player's model, using the game settings to tell which modes
 * and locations exist. Modes are matched by number and locations by code, and the unlock commands
 * change nothing when the lookup finds no record. The two check-state commands add the records
 * that the settings list and the player lacks, which later commands then find. Opponent strength
 * is written both at battle end and by SetDynamicsVictoriesCommand, and both clamp it to the same
 * bounds.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/rules/commands/battle/BattleEndCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleLocationsCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleVariantsCommand.h"
#include "meta/rules/commands/battle/ReceiveRewardForUnlockBattleVariantCommand.h"
#include "meta/rules/commands/battle/SelectBattleVariantCommand.h"
#include "meta/rules/commands/battle/SetDefaultBattleVariantCommand.h"
#include "meta/rules/commands/battle/SetDynamicsVictoriesCommand.h"
#include "meta/rules/commands/battle/UnlockBattleLocationCommand.h"
#include "meta/rules/commands/battle/UnlockBattleVariantCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::Commands::Battle {

namespace {

using GameSettingsModels::BattleVariantRewardType;
using MetaModels::Battle::BattleVariantStatisticsModel;
using SettingsLookup::WrappingAdd;

int32_t ClampStrength(int32_t value) {
    return std::clamp(value, BattleVariantStatisticsModel::MinBotStrength, BattleVariantStatisticsModel::MaxBotStrength);
}

// Returns a pointer into the player's own array, so callers change the record in place. A null
// array throws, while an array without a match gives a null pointer; callers must test for the
// latter.
template <class T, class Match>
T* FindModel(RecordArray<T>& models, Match&& match) {
    if (!models) throw NullReferenceError("null model array");
    return SettingsLookup::FindFirst(models, std::forward<Match>(match));
}

}  // namespace

// ---- lookups ----------------------------------------------------------------------------------

bool BaseBattleMetaCommand::TryGetBattleLocationModel(std::string_view code, BattleLocationModel*& model) const {
    // The null test comes before the dereference, so a location without a code matches nothing,
    // not even an empty search code.
    model = FindModel(metaModel().battleLocations->Locations,
                      [&](const BattleLocationModel& l) { return l.Code && *l.Code == code; });
    return model != nullptr;
}

bool BaseBattleMetaCommand::TryGetBattleVariantModel(int32_t battleMode, BattleVariantModel*& model) const {
    model = FindModel(metaModel().battleVariants->Variants,
                      [&](const BattleVariantModel& v) { return v.BattleModeId == battleMode; });
    return model != nullptr;
}

// A missing settings table counts as not found, unlike a missing player array, which throws in
// FindModel. The output pointer is overwritten either way and is null when this returns false.
bool BaseBattleMetaCommand::TryGetBattleVariantSettings(int32_t battleMode,
                                                        const BattleVariantSettings*& settings) const {
    const auto& variants = gameSettings().BattleVariants;
    settings = variants ? SettingsLookup::FindFirst(variants->Variants,
                                                    [&](const BattleVariantSettings& s) {
                                                        return static_cast<int32_t>(s.BattleMode) == battleMode;
                                                    })
                        : nullptr;
    return settings != nullptr;
}

// Settings order decides the default. If mode 3 is listed first but disabled and mode 5 follows,
// enabled and available on start, 5 is chosen. With no such entry the current selection stays as
// it is.
void BaseBattleMetaCommand::SetDefaultBattleVariant() {
    const auto& variants = gameSettings().BattleVariants;
    const BattleVariantSettings* entry =
        variants ? SettingsLookup::FindFirst(variants->Variants,
                                             [](const BattleVariantSettings& s) { return s.AvailableOnStart && !s.IsDisabled; })
                 : nullptr;
    if (!entry) return;
    const auto mode = static_cast<int32_t>(entry->BattleMode);
    auto& model = *metaModel().battleVariants;
    BattleVariantModel* variant = nullptr;
    // The reward is marked received along with the unlock, so
    // ReceiveRewardForUnlockBattleVariantCommand has nothing to claim for a starting mode.
    if (TryGetBattleVariantModel(mode, variant)) {
        variant->Unlock();
        variant->SetRewardReceived();
    }
    // Runs even when the player has no variant for the mode: CheckStateBattleVariantsCommand calls
    // this before it creates the missing variants.
    model.SetSelectedBattleMode(mode);
}

// ---- battle end -------------------------------------------------------------------------------

void BattleEndCommand::Execute() {
    auto& model = metaModel();
    // Everything the command reads is looked up before anything changes, so a model that lacks a
    // part fails with no change made.
    auto& statistics = *model.gameStatistics;
    auto& variants = *model.battleVariants;
    auto& tutorials = *model.tutorials;
    const auto mode = static_cast<int32_t>(battleMode);
    const auto& variantSettings = gameSettings().BattleVariants;
    // The lookup is written out because this command derives from BaseMetaCommand and does not
    // have the TryGet helpers of BaseBattleMetaCommand.
    const GameSettingsModels::BattleVariantSettings* settings =
        variantSettings ? SettingsLookup::FindFirst(variantSettings->Variants,
                                                    [&](const GameSettingsModels::BattleVariantSettings& s) {
                                                        return static_cast<int32_t>(s.BattleMode) == mode;
                                                    })
                        : nullptr;
    MetaModels::Battle::BattleVariantModel* variant =
        FindModel(variants.Variants, [&](const MetaModels::Battle::BattleVariantModel& v) { return v.BattleModeId == mode; });
    // The statistics are dereferenced here, ahead of the first counter change, to keep the rule
    // above. A mode the player lacks leaves this null and skips only the per-mode block.
    BattleVariantStatisticsModel* variantStatistics = variant ? &*variant->Statistics : nullptr;

    // Losses have no counter of their own and show only in TotalBattles. From 10 battles, 6
    // victories, 1 draw and a strike of 4, a loss gives 11 battles, still 6 victories and 1 draw,
    // and a strike of 0.
    switch (battleResult) {
        case PlayerBattleResult::Win:
            statistics.TotalVictories = WrappingAdd(statistics.TotalVictories, 1);
            statistics.TotalBattles = WrappingAdd(statistics.TotalBattles, 1);
            statistics.DynamicsVictories = WrappingAdd(statistics.DynamicsVictories, 1);
            statistics.VictoriesStrike = WrappingAdd(statistics.VictoriesStrike, 1);
            break;
        case PlayerBattleResult::Draw:
            statistics.TotalDraw = WrappingAdd(statistics.TotalDraw, 1);
            statistics.TotalBattles = WrappingAdd(statistics.TotalBattles, 1);
            statistics.DynamicsVictories = 0;
            statistics.VictoriesStrike = 0;
            break;
        case PlayerBattleResult::Lose:
            statistics.TotalBattles = WrappingAdd(statistics.TotalBattles, 1);
            statistics.DynamicsVictories = 0;
            statistics.VictoriesStrike = 0;
            break;
        default: break;  // a result outside the enumeration counts in the mode only
    }

    // Depends on the settings alone, so a win sets the chest even if the player has no variant for
    // the mode. Other reward types leave the chest untouched.
    if (battleResult == PlayerBattleResult::Win && settings) {
        if (settings->RewardType == BattleVariantRewardType::CardChest) variants.SetRewardChest(std::string("cardChest"));
        else if (settings->RewardType == BattleVariantRewardType::RuneChest)
            variants.SetRewardChest(std::string("runeChest"));
    }

    if (variantStatistics) {
        variantStatistics->TotalBattles = WrappingAdd(variantStatistics->TotalBattles, 1);
        // Stays 0 for a result outside the enumeration; the battle is still counted and the
        // strength is still brought into its bounds below.
        int32_t delta = 0;
        switch (battleResult) {
            case PlayerBattleResult::Win:
                delta = BattleVariantStatisticsModel::DeltaStrengthPerVictory;
                variantStatistics->TotalVictories = WrappingAdd(variantStatistics->TotalVictories, 1);
                break;
            case PlayerBattleResult::Lose: delta = BattleVariantStatisticsModel::DeltaStrengthPerLose; break;
            case PlayerBattleResult::Draw:
                delta = BattleVariantStatisticsModel::DeltaStrengthPerDraw;
                variantStatistics->TotalDraw = WrappingAdd(variantStatistics->TotalDraw, 1);
                break;
            default: break;
        }
        // Widened: a strength read from the wire may lie anywhere in 32 bits.
        variantStatistics->BotStrength = static_cast<int32_t>(std::clamp<int64_t>(
            int64_t{variantStatistics->BotStrength} + delta, BattleVariantStatisticsModel::MinBotStrength,
            BattleVariantStatisticsModel::MaxBotStrength));
    }

    // One offer at most is pending: further losses change nothing while it waits or once the prize
    // has been received. The battle mode plays no part.
    if (battleResult == PlayerBattleResult::Lose && !tutorials.ConsolationPrizeReceived && !tutorials.HasConsolationPrize)
        tutorials.HasConsolationPrize = true;
}

void SetDynamicsVictoriesCommand::Execute() {
    const auto mode = static_cast<int32_t>(BattleMode);
    auto* variant = FindModel(metaModel().battleVariants->Variants,
                              [&](const MetaModels::Battle::BattleVariantModel& v) { return v.BattleModeId == mode; });
    // A mode without a variant is ignored, and no variant is created for it.
    if (!variant) return;
    variant->Statistics->BotStrength = ClampStrength(Value);
}

// ---- variants ---------------------------------------------------------------------------------

void SelectBattleVariantCommand::Execute() { metaModel().battleVariants->SetSelectedBattleMode(BattleModeId); }

void SetDefaultBattleVariantCommand::Execute() { SetDefaultBattleVariant(); }

void UnlockBattleVariantCommand::Execute() {
    BattleVariantModel* variant = nullptr;
    if (TryGetBattleVariantModel(BattleModeId, variant)) variant->Unlock();
}

void UnlockBattleLocationCommand::Execute() {
    BattleLocationModel* location = nullptr;
    if (TryGetBattleLocationModel(Code, location)) location->Unlock();
}

void ReceiveRewardForUnlockBattleVariantCommand::Execute() {
    BattleVariantModel* variant = nullptr;
    const BattleVariantSettings* settings = nullptr;
    // The order matters: the variant's flags may be read only after its lookup succeeded. The
    // settings serve purely as an existence test, so a mode dropped from the settings can no
    // longer be claimed.
    if (!TryGetBattleVariantModel(BattleModeId, variant) || !variant->IsUnlocked || variant->IsRewardReceived ||
        !TryGetBattleVariantSettings(BattleModeId, settings))
        return;
    // Marking the reward received makes a repeated command stop at the check above, so
    // BattleVariantClaimed is called once per variant.
    variant->SetRewardReceived();
    metaModel().battleVariants->BattleVariantClaimed();
}

void CheckStateBattleVariantsCommand::Execute() {
    auto& variants = *metaModel().battleVariants;
    // Checked before the default is selected, so a null array fails with the selection unchanged.
    if (!variants.Variants) throw NullReferenceError("null variant array");
    // A negative id means that no mode is selected. The default goes first; if its variant does
    // not exist yet, the loop below creates it already unlocked.
    if (variants.SelectedBattleModeId < 0) SetDefaultBattleVariant();
    const auto& settings = gameSettings().BattleVariants;
    if (!settings || !settings->Variants) return;
    // New variants are gathered and added in one call, which is skipped when none are missing.
    // With modes 1, 2 and 3 in the settings and only 2 owned, 1 and 3 are added in that order.
    std::vector<Box<BattleVariantModel>> created;
    for (const auto& entry : *settings->Variants) {
        if (!entry) continue;
        const auto mode = static_cast<int32_t>(entry->BattleMode);
        BattleVariantModel* existing = nullptr;
        if (TryGetBattleVariantModel(mode, existing)) continue;
        BattleVariantModel variant;
        variant.BattleModeId = mode;
        variant.IsUnlocked = entry->AvailableOnStart;
        // A mode open from the start has no unlock to reward, so both flags take the same value; a
        // locked mode keeps its reward claimable after it is unlocked.
        variant.IsRewardReceived = entry->AvailableOnStart;
        created.emplace_back(std::move(variant));
    }
    if (!created.empty()) variants.AddVariants(std::move(created));
}

void CheckStateBattleLocationsCommand::Execute() {
    auto& locations = *metaModel().battleLocations;
    if (!locations.Locations) throw NullReferenceError("null location array");
    const auto& settings = gameSettings().BattleLocations;
    if (!settings || !settings->Locations) return;
    std::vector<Box<BattleLocationModel>> created;
    // Existing locations are skipped whole, so a later change of AvailableOnStart in the settings
    // does not reopen or close them.
    for (const auto& entry : *settings->Locations) {
        if (!entry) continue;
        const bool exists = SettingsLookup::FindFirst(
            locations.Locations, [&](const BattleLocationModel& l) { return l.Code == entry->Code; });
        if (exists) continue;
        BattleLocationModel location;
        location.Code = entry->Code;
        location.IsUnlocked = entry->AvailableOnStart;
        created.emplace_back(std::move(location));
    }
    if (!created.empty()) locations.AddLocations(std::move(created));
}

}  // namespace Halvrek::SharedLogic::Commands::Battle
