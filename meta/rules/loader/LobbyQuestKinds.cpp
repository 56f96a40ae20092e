/*
 * Pairs six quest kinds with their JSON readers in a constant table, one of the groups
 * GetQuestSettingsType searches.
 */
#include "meta/rules/loader/ReadQuestKind.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
using namespace GameSettingsModels::Quest;

constexpr auto LobbyKinds = QuestKindEntries<AddFriendQuestSettings, MakeCardUpgradeQuestSettings, OpenChestQuestSettings,
                                        SpendGemsQuestSettings, SpendGoldQuestSettings, WatchAdsQuestSettings>();
}  // namespace

// The view stays valid for the whole run because the array has static storage.
std::span<const QuestKindEntry> LobbyQuestKinds() { return LobbyKinds; }

}  // namespace Halvrek::SharedLogic::Utils::Sheets
