/*
 * Looks up bot difficulties and fills the table from an imported export. The path of an import is
 * Read, which turns JSON text into an adapter, then ImportFrom, which picks the container of this
 * asset's mode, then SetData, which converts it to fixed point.
 */
#include "sim/rules/settings/BotBattleSettings.h"

#include "sim/rules/settings/SettingsJson.h"

#include <cstdlib>

#include "sim/rules/settings/BotLevelTable.h"

namespace Halvrek::Systems {

// The result points into the difficulty table, so it must not be kept across a SetData call, which
// replaces that table.
const BotBattleSettings::DifficultySettings* BotBattleSettings::GetDifficulty(int32_t level) const {
    return BotLevelTable::Find(Container.Difficulties.Difficulties, level,
                               [](const DifficultySettings&) { return false; });
}

void BotBattleSettings::SetData(const ContainerSettingsAdapter& adapter) {
    Container.Deck = adapter.Deck;
    // Built aside and moved in at the end, so an import replaces the old entries instead of adding
    // to them.
    std::vector<DifficultySettings> difficulties;
    difficulties.reserve(adapter.Difficulties.Difficulties.size());
    for (const DifficultySettingsAdapter& a : adapter.Difficulties.Difficulties) {
        DifficultySettings d;
        d.Level = a.Level;
        d.PlayerLevelDelta = a.PlayerLevelDelta;
        d.CostDelta = a.CostDelta;
        d.GradeDelta = a.GradeDelta;
        d.TargetAccumulationMana = a.TargetAccumulationMana;
        d.ProbabilityAccumulateMana = SimKit::FixedPoint::FromFloat(a.ProbabilityAccumulateMana);
        d.MaxNumberOfApplyCardCancellation = a.MaxNumberOfApplyCardCancellation;
        d.SpellAdjustmentTimeApply = {SimKit::FixedPoint::FromFloat(a.SpellAdjustmentTimeApplyMin),
                                      SimKit::FixedPoint::FromFloat(a.SpellAdjustmentTimeApplyMax)};
        // The integer bounds pass through float, which is exact for whole numbers up to 16777216
        // in magnitude.
        d.RatingModifier = {SimKit::FixedPoint::FromFloat(static_cast<float>(a.RatingModifierMin)),
                            SimKit::FixedPoint::FromFloat(static_cast<float>(a.RatingModifierMax))};
        difficulties.push_back(d);
    }
    Container.Difficulties.Difficulties = std::move(difficulties);
}

bool BotBattleSettings::ImportFrom(const BotBattleSettingsAdapter& adapter) {
    for (const ContainerSettingsAdapter& container : adapter.ContainerSettingsAdapters) {
        // The adapter stores the mode as a plain integer, hence the cast. With duplicate modes the
        // first container wins.
        if (container.BattleMode == static_cast<int32_t>(BattleMode)) {
            SetData(container);
            return true;
        }
    }
    return false;
}

bool BotBattleSettings::BotBattleSettingsAdapter::Read(std::string_view json, std::string& error) {
    // The false argument turns off parse exceptions; bad text yields a discarded value, which is
    // tested next.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return false;
    }
    // Filled separately so that a failure halfway leaves this adapter untouched.
    BotBattleSettingsAdapter read;
    if (!SettingsJson::RowFields(j, read, error)) return false;
    *this = std::move(read);
    return true;
}

}  // namespace Halvrek::Systems
