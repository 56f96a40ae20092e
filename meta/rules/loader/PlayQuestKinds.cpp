/*
 * Holds four play quest kinds and their JSON readers as a compile-time table handed out as a span.
 */
#include "meta/rules/loader/ReadQuestKind.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
using namespace GameSettingsModels::Quest;

// Listing a kind takes the address of its ReadQuestKind, which is what compiles that reader here.
constexpr auto PlayKinds = QuestKindEntries<PlayBattleQuestSettings, PlayCardWithCardTypeQuestSettings,
                                        PlayInBattleModeQuestSettings, PlaySquadQuestSettings>();
}  // namespace

std::span<const QuestKindEntry> PlayQuestKinds() { return PlayKinds; }

}  // namespace Halvrek::SharedLogic::Utils::Sheets
