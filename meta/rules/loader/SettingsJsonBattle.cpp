// The JSON readers of these settings records, compiled once.
#include "meta/rules/loader/ReadSettingsJson.h"
#include "meta/rules/settings/battle/AutoBattleSettings.h"
#include "meta/rules/settings/battle/BattleLocationsSettings.h"
#include "meta/rules/settings/battle/BattleVariantsSettings.h"
#include "meta/rules/settings/specialevents/SpecialEventsSettings.h"
#include "meta/rules/settings/tutorials/TutorialSettings.h"
#include "meta/rules/settings/emoji/EmojiSystemSettings.h"
#include "meta/rules/settings/dailylogin/DailyLoginSettings.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

// SheetRecords.h only declares ReadSettingsJson, so DeserializeCell and LoadArrayFromTable compile
// against the declaration and need this emitted definition at link time. The record's own header
// has to be included above, because the returned optional and the binder need the complete type.
template std::optional<Battle::BattleLocationsSettings> ReadSettingsJson<Battle::BattleLocationsSettings>(std::string_view);
// Keep one explicit instantiation per record in the whole program; repeating this line in another
// file breaks the one-definition rule.
template std::optional<GameSettingsModels::BattleVariantsSettings> ReadSettingsJson<GameSettingsModels::BattleVariantsSettings>(std::string_view);
template std::optional<SpecialEvents::SpecialEventsSettings> ReadSettingsJson<SpecialEvents::SpecialEventsSettings>(std::string_view);
template std::optional<GameSettingsModels::AutoBattleSettings> ReadSettingsJson<GameSettingsModels::AutoBattleSettings>(std::string_view);
template std::optional<Tutorials::TutorialSettings> ReadSettingsJson<Tutorials::TutorialSettings>(std::string_view);
template std::optional<SharedLogics::EmojiSystemSettings> ReadSettingsJson<SharedLogics::EmojiSystemSettings>(std::string_view);
// Qualified names here are looked up outwards from the Sheets namespace, so moving the line to
// another namespace can change what they resolve to.
template std::optional<Source::GameSettings::DailyLogins::DailyLoginSettings> ReadSettingsJson<Source::GameSettings::DailyLogins::DailyLoginSettings>(std::string_view);

}  // namespace Halvrek::SharedLogic::Utils::Sheets
