/*
 * Finds a season by the first matching id in sheet order and derives its token ceiling from two
 * parts of that season's settings.
 */
#include "meta/rules/settings/warpass/WarPassSettings.h"

#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::GameSettingsModels::WarPass {

const SeasonSettings* WarPassSettings::GetSeason(int32_t seasonId) const {
    return SettingsLookup::FindFirst(Seasons,
                                     [&](const SeasonSettings& s) { return s.SeasonId == seasonId; });
}

SeasonSettings* WarPassSettings::GetSeason(int32_t seasonId) {
    return SettingsLookup::FindFirst(Seasons,
                                     [&](const SeasonSettings& s) { return s.SeasonId == seasonId; });
}

std::optional<int32_t> WarPassSettings::GetMaxSeasonTokens(int32_t seasonId) const {
    const SeasonSettings* season = GetSeason(seasonId);
    if (!season || !season->LevelsSettings || season->LevelsSettings->empty() ||
        !season->RepeatableRewardSettings)
        return std::nullopt;
    // The last level is taken by position, without comparing MinTokens, so the list has to be
    // stored in ascending order.
    const auto& lastLevel = season->LevelsSettings->back();
    if (!lastLevel) return std::nullopt;
    // A last level at 900 tokens with MinPoints of 100 gives 1000.
    return SettingsLookup::WrappingAdd(lastLevel->MinTokens, season->RepeatableRewardSettings->MinPoints);
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels::WarPass
