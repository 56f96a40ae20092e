#include "meta/rules/loader/ReadQuestKind.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
using namespace GameSettingsModels::Quest;

constexpr auto Kinds = QuestKindEntries<AddFriendQuestSettings, MakeCardUpgradeQuestSettings, OpenChestQuestSettings,
                                        SpendGemsQuestSettings, SpendGoldQuestSettings, WatchAdsQuestSettings>();
}  // namespace

std::span<const QuestKindEntry> LobbyQuestKinds() { return Kinds; }

}  // namespace Halvrek::SharedLogic::Utils::Sheets
