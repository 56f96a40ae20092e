/*
 * Finds the JSON reader for a quest prototype by scanning the four groups of kinds, and binds the
 * two side records directly through Json::ReadRecord.
 */
#include "meta/rules/loader/QuestSettingsReader.h"

#include <string>

#include "meta/rules/loader/JsonBinder.h"
#include "meta/rules/loader/QuestKindEntry.h"
#include "meta/rules/loader/SettingsJsonNames.h"
#include "meta/rules/settings/sheets/SheetTables.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
constexpr std::string_view Suffix = "QuestSettings";
}  // namespace

QuestSettingsReader GetQuestSettingsType(std::string_view questPrototype) {
    // Names are compared without building a joined string: "WinBattle" (9) plus the suffix (13)
    // must equal the 22 characters of WinBattleQuestSettings. The size test keeps out longer kinds
    // with the same start, such as WinBattleWithCardQuestSettings.
    for (auto group : {LobbyQuestKinds(), PlayQuestKinds(), CombatQuestKinds(), WinQuestKinds()})
        for (const QuestKindEntry& k : group)
            if (k.Name.size() == questPrototype.size() + Suffix.size() && k.Name.starts_with(questPrototype) &&
                k.Name.ends_with(Suffix))
                return k.Read;
    throw SheetTableError("'" + std::string(questPrototype) + "' names no quest kind");
}

// The text is bound as given; unlike DeserializeCell, this does not run GetCleanJSON first.
std::optional<Source::GameSettings::QuestsSettings::PresetQuests> ReadPresetQuests(std::string_view json) {
    return Json::ReadRecord<Source::GameSettings::QuestsSettings::PresetQuests>(json);
}

std::optional<Source::GameSettings::QuestsSettings::QuestsCountSettings> ReadQuestsCountSettings(
    std::string_view json) {
    return Json::ReadRecord<Source::GameSettings::QuestsSettings::QuestsCountSettings>(json);
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets
