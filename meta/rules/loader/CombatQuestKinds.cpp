#include "meta/rules/loader/ReadQuestKind.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
using namespace GameSettingsModels::Quest;

constexpr auto Kinds =
    QuestKindEntries<CaptureOpponentsFlagQuestSettings, DefeatAnyUnitsQuestSettings, DefeatSquadQuestSettings,
                     DefeatUnitsWhitCardTypeQuestSettings, FlagCaptureQuestSettings>();
}  // namespace

std::span<const QuestKindEntry> CombatQuestKinds() { return Kinds; }

}  // namespace Halvrek::SharedLogic::Utils::Sheets
