/*
 * Builds the table of combat quest kinds at compile time and hands out a span, which stays valid
 * because the table has static storage.
 */
#include "meta/rules/loader/ReadQuestKind.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
using namespace GameSettingsModels::Quest;

constexpr auto CombatKinds =
    QuestKindEntries<CaptureOpponentsFlagQuestSettings, DefeatAnyUnitsQuestSettings, DefeatSquadQuestSettings,
                     DefeatUnitsWhitCardTypeQuestSettings, FlagCaptureQuestSettings>();
}  // namespace

std::span<const QuestKindEntry> CombatQuestKinds() { return CombatKinds; }

}  // namespace Halvrek::SharedLogic::Utils::Sheets
