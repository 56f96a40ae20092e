#pragma once
// Quest catalogue entries from the design table: the prototype column names the kind (the kind's
// class name without "QuestSettings"), the JSON column fills it.
#include <string_view>

#include "meta/rules/quests/BaseQuestSettings.h"
#include "meta/rules/quests/QuestsSettings.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

// Reads one entry of the kind; throws Json::JsonBindError for JSON that is not one.
using QuestSettingsReader = GameSettingsModels::Quest::QuestSettingsRef (*)(std::string_view json);

// The kind named by a prototype ("WinBattle" names WinBattleQuestSettings), exact letter case;
// throws SheetTableError for a prototype that names no kind.
[[nodiscard]] QuestSettingsReader GetQuestSettingsType(std::string_view questPrototype);

// The two records of the quest tab's side column; none for an empty cell, JsonBindError when broken.
[[nodiscard]] std::optional<Source::GameSettings::QuestsSettings::PresetQuests> ReadPresetQuests(std::string_view json);
[[nodiscard]] std::optional<Source::GameSettings::QuestsSettings::QuestsCountSettings> ReadQuestsCountSettings(
    std::string_view json);

}  // namespace Halvrek::SharedLogic::Utils::Sheets
