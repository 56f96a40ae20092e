#include "meta/rules/loader/ReadQuestKind.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
using namespace GameSettingsModels::Quest;

constexpr auto Kinds = QuestKindEntries<PlayBattleQuestSettings, PlayCardWithCardTypeQuestSettings,
                                        PlayInBattleModeQuestSettings, PlaySquadQuestSettings>();
}  // namespace

std::span<const QuestKindEntry> PlayQuestKinds() { return Kinds; }

}  // namespace Halvrek::SharedLogic::Utils::Sheets
