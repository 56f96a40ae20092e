#pragma once
// The quest kinds of the catalogue by their class names, in four groups: binding a kind's JSON is
// costly to compile, so each group's readers are compiled in a file of their own.
#include <span>
#include <string_view>

#include "meta/rules/loader/QuestSettingsReader.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

struct QuestKindEntry {
    std::string_view Name;
    QuestSettingsReader Read;
};

// Friends, card upgrades, chests, spending and ads.
[[nodiscard]] std::span<const QuestKindEntry> LobbyQuestKinds();
// Playing battles, cards and squads.
[[nodiscard]] std::span<const QuestKindEntry> PlayQuestKinds();
// Defeating units and squads; capturing flags.
[[nodiscard]] std::span<const QuestKindEntry> CombatQuestKinds();
// Winning battles.
[[nodiscard]] std::span<const QuestKindEntry> WinQuestKinds();

}  // namespace Halvrek::SharedLogic::Utils::Sheets
