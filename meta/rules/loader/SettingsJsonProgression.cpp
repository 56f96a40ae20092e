// The JSON readers of these settings records, compiled once.
#include "meta/rules/loader/ReadSettingsJson.h"
#include "meta/rules/settings/ads/AdsRewardSettings.h"
#include "meta/rules/settings/progression/BattleRewardSettings.h"
#include "meta/rules/settings/progression/PlayerLevel.h"
#include "meta/rules/settings/progression/TrophyRoadSettings.h"
#include "meta/rules/settings/warpass/SeasonSettings.h"
#include "meta/rules/settings/warpass/WarPassSettings.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

// The JSON names of this record come from its JsonFields specialisation in SettingsJsonNames.h,
// which ReadSettingsJson.h includes ahead of this line. That order matters: a specialisation
// declared after its first use is an error.
template std::optional<GameSettingsModels::BattleRewardSettings> ReadSettingsJson<GameSettingsModels::BattleRewardSettings>(std::string_view);
// Also named through JsonFields, with the keys levelIndex, MinExperience and LevelRank.
template std::optional<GameSettingsModels::PlayerLevel> ReadSettingsJson<GameSettingsModels::PlayerLevel>(std::string_view);
template std::optional<GameSettingsModels::TrophyRoadSettings> ReadSettingsJson<GameSettingsModels::TrophyRoadSettings>(std::string_view);
template std::optional<GameSettingsModels::WarPass::WarPassSettings> ReadSettingsJson<GameSettingsModels::WarPass::WarPassSettings>(std::string_view);
template std::optional<GameSettingsModels::WarPass::SeasonSettings> ReadSettingsJson<GameSettingsModels::WarPass::SeasonSettings>(std::string_view);
template std::optional<Source::GameSettings::Ads::AdsRewardSettings> ReadSettingsJson<Source::GameSettings::Ads::AdsRewardSettings>(std::string_view);
// A plain list of bytes rather than a settings record. It needs its own instantiation all the
// same, so that a cell can be read with DeserializeCell<std::vector<uint8_t>> by code that
// includes only SheetRecords.h.
template std::optional<std::vector<uint8_t>> ReadSettingsJson<std::vector<uint8_t>>(std::string_view);

}  // namespace Halvrek::SharedLogic::Utils::Sheets
