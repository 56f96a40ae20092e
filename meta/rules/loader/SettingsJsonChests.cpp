// The JSON readers of these settings records, compiled once.
#include "meta/rules/loader/ReadSettingsJson.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticCardSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

// A further record needs its header above and a line of this form; without the line, code that
// sees only SheetRecords.h compiles but fails to link. The return type and parameter must match
// the declaration there, or the line matches no template and is rejected.
template std::optional<GameSettingsModels::RandomChestSettings> ReadSettingsJson<GameSettingsModels::RandomChestSettings>(std::string_view);
template std::optional<GameSettingsModels::StaticChestSettings> ReadSettingsJson<GameSettingsModels::StaticChestSettings>(std::string_view);
template std::optional<GameSettingsModels::WildChestSettings> ReadSettingsJson<GameSettingsModels::WildChestSettings>(std::string_view);
template std::optional<GameSettingsModels::StaticCardSettings> ReadSettingsJson<GameSettingsModels::StaticCardSettings>(std::string_view);

}  // namespace Halvrek::SharedLogic::Utils::Sheets
