/*
 * Lists eight winning quest kinds with their JSON readers and exposes them as the last group
 * GetQuestSettingsType searches.
 */
#include "meta/rules/loader/ReadQuestKind.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
using namespace GameSettingsModels::Quest;

// Order does not affect the lookup, because whole names are compared and the kinds' names differ.
constexpr auto WinKinds =
    QuestKindEntries<WinBattleQuestSettings, WinBattleWithCardQuestSettings, WinBeforeTimeRunsOutQuestSettings,
                     WinByCapturingAllFlagsQuestSettings, WinByDefeatingAllEnemySquadsQuestSettings,
                     WinByEarningPointsQuestSettings, WinInBattleLocationQuestSettings,
                     WinInBattleModeQuestSettings>();
}  // namespace

std::span<const QuestKindEntry> WinQuestKinds() { return WinKinds; }

}  // namespace Halvrek::SharedLogic::Utils::Sheets
