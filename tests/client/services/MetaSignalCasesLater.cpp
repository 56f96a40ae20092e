/*
 * Builds one run of the expectation table and hands it back as a fresh vector, with no state kept
 * between calls. Row takes the expected argument list first and forwards the trailing values to
 * the signal's constructor, so what a signal is given and what its command should receive are
 * spelled out separately, and a check can compare the two. Dates on both sides come from the Date
 * helper with the same hour and are therefore the same instant. The order of the rows carries
 * meaning, because the table follows the order of the bindings.
 */
#include "tests/client/services/MetaSignalCases.h"

#include <string>

#include "client/services/MetaSignals.h"

namespace Halvrek::Testing::MetaSignalCases {
namespace {

namespace S = Client::SharedMetaModel::Signals;
using S::BattleMode;
using S::RewardSource;
using S::RuneType;
using SharedLogic::MetaModels::CommandArgs;
using SharedLogic::MetaModels::CommandArguments::Args;
using Texts = std::vector<std::string>;
using Ints = std::vector<int32_t>;

}  // namespace

// The sample values mostly encode their position, so swapped or dropped arguments show up in a
// comparison. Counting positions from 0, a string at position i is "v" followed by i, an integer
// is 11 + i and a date is Date(i + 1). BuyProductMetaSignal, for example, carries "v0" at 0,
// Date(2) at 1 and 13 at 2. The emoji list, the rune rows and the bool of
// GenerateDailyQuestsMetaSignal use values of their own. Keep the scheme for a new row, and write
// its values twice, once inside Args and once after it.
std::vector<Case> LaterRows() {
    // Command names are spelled out because they can't be derived from the signal's type:
    // AddFriendsQuestMetaSignal maps to AddFriendQuestCommand, and ChangeLogViewedSignal and the
    // auto battle rows use namespaces without MetaModels. Case keeps the name as a string_view,
    // which stays valid after the return because each name is a literal; a temporary string here
    // would dangle. List arguments are written as Texts{...} since a bare braced list can't be
    // deduced by Row's parameter pack. The rune rows pass the signal an enum value but expect the
    // plain number, so static_cast<RuneType>(2) must arrive as 2.
    return {
        Row<S::SetEmojiPresetMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Emoji.SetEmojiPresetCommand", Args()),
        Row<S::ReplaceEmojiAtDeckMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Emoji.ReplaceEmojiAtDeckCommand", Args(11, Texts{"a", "b"}), 11, Texts{"a", "b"}),
        Row<S::ShowEmojiMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Emoji.ShowEmojiCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::UpdateShopStateMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Shop.UpdateShopStateCommand", Args(Date(1)), Date(1)),
        Row<S::BuyProductMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Shop.BuyProductCommand", Args(std::string("v0"), Date(2), 13), std::string("v0"), Date(2), 13),
        Row<S::UpdateProductStateMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Shop.UpdateProductStateCommand", Args(std::string("v0"), Date(2)), std::string("v0"), Date(2)),
        Row<S::UpdateDailyDealsByRewardMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Shop.UpdateDailyDealsByRewardCommand", Args(Date(1)), Date(1)),
        Row<S::QuestCompleteMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.QuestCompleteCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::QuestViewedMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.QuestViewedCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::CaptureOpponentsFlagMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.CaptureOpponentsFlagCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::RemoveQuestStateMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.RemoveQuestStateCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WipeQuestStatesMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WipeQuestStatesCommand", Args()),
        Row<S::DefeatAnyUnitsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.DefeatAnyUnitsCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::DefeatSquadMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.DefeatSquadCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::DefeatUnitsWithCardMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.DefeatUnitsWithCardCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::FlagCaptureMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.FlagCaptureCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::MakeCardUpgradeMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.MakeCardUpgradeCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::PlayCardWithCardTypeMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.PlayCardWithCardTypeCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::PlayInBattleModeMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.PlayInBattleModeCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::PlaySquadMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.PlaySquadCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WinBattleWithCardMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBattleWithCardCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WinBattleWithCardAppliedMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBattleWithCardAppliedCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WinBeforeTimeRunsOutMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBeforeTimeRunsOutCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WinByCapturingAllFlagsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinByCapturingAllFlagsCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WinByDefeatingAllEnemySquadsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinByDefeatingAllEnemySquadsCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WinByEarningPointsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinByEarningPointsCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WinInBattleLocationMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinInBattleLocationCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WinInBattleModeMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinInBattleModeCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::WinBattleWithCardDenyAllCardsSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBattleWithCardDenyAllCardsCommand", Args()),
        Row<S::AddFriendsQuestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.AddFriendQuestCommand", Args(std::string("v0"), 12), std::string("v0"), 12),
        Row<S::WinBattleQuestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBattleQuestCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::PlayBattleQuestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.PlayBattleQuestCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::SpendGoldQuestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.SpendGoldQuestCommand", Args(std::string("v0"), 12), std::string("v0"), 12),
        Row<S::SpendGemsQuestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.SpendGemsQuestCommand", Args(std::string("v0"), 12), std::string("v0"), 12),
        Row<S::OpenChestQuestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.OpenChestQuestCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::QuestsGeneratedForNewUserMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.QuestsGeneratedForNewUserCommand", Args()),
        Row<S::RemoveQuestFromListsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.RemoveQuestFromListsCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::GenerateDailyQuestsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.GenerateDailyQuestsCommand", Args(Date(1), false), Date(1), false),
        Row<S::ProvideAccessToQuestsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.ProvideAccessToQuestsCommand", Args()),
        Row<S::InitQuestsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.InitQuestsCommand", Args(Date(1)), Date(1)),
        Row<S::UpdateActiveQuestsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Quests.UpdateActiveQuestsCommand", Args(Date(1)), Date(1)),
        Row<S::AddRunesMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Runes.AddRunesMetaCommand", Args(2, 12), static_cast<RuneType>(2), 12),
        Row<S::SpendRunesMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Runes.SpendRunesMetaCommand", Args(2, 5), static_cast<RuneType>(2), 5),
        Row<S::ChangeLogViewedSignal>("Halvrek.SharedLogic.Commands.Common.ChangeLogViewedCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::GenerateRandomMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.GenerateRandomCommand", Args()),
        Row<S::CheckAdsRewardsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.CheckAdsRewardsCommand", Args(Date(1)), Date(1)),
        Row<S::AddViewAdsTokenPoolMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.AddViewAdsTokenPoolCommand", Args(Date(1)), Date(1)),
        Row<S::AddViewAdsDailyDealsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.AddViewAdsDailyDealsCommand", Args(Date(1)), Date(1)),
        Row<S::AddViewAdsDailyQuestsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.AddViewAdsDailyQuestsCommand", Args(Date(1)), Date(1)),
        Row<S::AddViewAdsShopChestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.AddViewAdsShopChestCommand", Args(Date(1)), Date(1)),
        Row<S::AddViewAdsAutoBattleMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.AddViewAdsAutoBattleCommand", Args(Date(1)), Date(1)),
        Row<S::AddViewAdsVictoryChestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.AddViewAdsVictoryChestCommand", Args(Date(1)), Date(1)),
        Row<S::CreateNewVictoryChestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.CreateNewVictoryChestCommand", Args(Date(1), std::string("v1")), Date(1), std::string("v1")),
        Row<S::DestroyVictoryChestMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.DestroyVictoryChestCommand", Args()),
        Row<S::ClaimAdsVictoryChestRewardMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.ClaimAdsVictoryChestRewardCommand", Args()),
        Row<S::WatchAdsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Ads.WatchAdsCommand", Args(Date(1), std::string("v1")), Date(1), std::string("v1")),
        Row<S::CheckDailyLoginRewardsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.CheckDailyLoginRewardsCommand", Args(Date(1), 12), Date(1), 12),
        Row<S::CreateNewDailyLoginRewardMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.CreateNewDailyLoginRewardsCommand", Args(Date(1), 12), Date(1), 12),
        Row<S::ResetActiveDailyLoginRewardMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.ResetActiveDailyLoginRewardCommand", Args(Date(1)), Date(1)),
        Row<S::IssueDailyLoginRewardMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.IssueDailyLoginRewardCommand", Args(11), 11),
        Row<S::UnlockDailyLoginRewardMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.UnlockDailyLoginRewardCommand", Args(11), 11),
        Row<S::ViewDailyLoginRewardsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.ViewDailyLoginRewardsCommand", Args(Date(1)), Date(1)),
        Row<S::CheckStateAutoBattleMetaSignal>("Halvrek.SharedLogic.Commands.Battle.CheckStateAutoBattleMetaCommand", Args(Date(1)), Date(1)),
        Row<S::ActivateAutoBattleMetaSignal>("Halvrek.SharedLogic.Commands.Battle.ActivateAutoBattleMetaCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::AddAutoBattlesInBattlesMetaSignal>("Halvrek.SharedLogic.Commands.Battle.AddAutoBattlesInBattlesCommand", Args()),
        Row<S::AddAutoBattlesByAdsMetaSignal>("Halvrek.SharedLogic.Commands.Battle.AddAutoBattlesByAdsCommand", Args()),
    };
}

}  // namespace Halvrek::Testing::MetaSignalCases
