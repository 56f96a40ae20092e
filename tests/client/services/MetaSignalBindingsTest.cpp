// Every meta signal against the command table: the command it runs, the values it hands out in
// constructor order, and that the table builds that command from them. Then firing through the hub.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <typeindex>

#include "client/meta/SignalsCommandsBinder.h"
#include "client/services/MetaSignalBindings.h"
#include "client/services/MetaSignals.h"
#include "meta/model/commands/IMetaCommand.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Testing {
namespace {

namespace S = Client::SharedMetaModel::Signals;
using S::BattleMode;
using S::RewardSource;
using S::RuneType;
using SharedLogic::MetaModels::CommandArgs;
using SharedLogic::MetaModels::CommandArguments::Args;
using Texts = std::vector<std::string>;
using Ints = std::vector<int32_t>;

Wire::DateTime Date(int hour) { return Wire::DateTime(2024, 3, 1, hour, 30, 0, Wire::DateTimeKind::Utc); }

struct Case {
    std::string_view command;
    CommandArgs expected;
    std::shared_ptr<const Meta::IMetaSignal> signal;
    std::type_index type;
};

template <class Sig, class... A>
Case Row(std::string_view command, CommandArgs expected, A&&... a) {
    return Case{command, std::move(expected), std::make_shared<const Sig>(std::forward<A>(a)...), typeid(Sig)};
}

// In binding order, area by area.
std::vector<Case> Table() {
    return {
        Row<S::AddGoldSignal>("Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand", Args(11, RewardSource::TrophyRoad), 11, RewardSource::TrophyRoad),
        Row<S::SpendGoldSignal>("Halvrek.SharedLogic.MetaModels.Commands.SpendGoldCommand", Args(11), 11),
        Row<S::AddGemsSignal>("Halvrek.SharedLogic.MetaModels.Commands.AddGemsCommand", Args(11, RewardSource::TrophyRoad), 11, RewardSource::TrophyRoad),
        Row<S::SpendGemsSignal>("Halvrek.SharedLogic.MetaModels.Commands.SpendGemsCommand", Args(11), 11),
        Row<S::AddTokenDoublersSignal>("Halvrek.SharedLogic.MetaModels.Commands.AddTokenDoublersCommand", Args(11), 11),
        Row<S::SpendTokenDoublersSignal>("Halvrek.SharedLogic.MetaModels.Commands.SpendTokenDoublersCommand", Args(11), 11),
        Row<S::AddExperienceMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.AddExperienceCommand", Args(11), 11),
        Row<S::WarPassAddTokensSignal>("Halvrek.SharedLogic.MetaModels.Commands.AddTokensCommandWarPass", Args(11, 12), 11, 12),
        Row<S::CheckSeasonAvailabilityWarPassSignal>("Halvrek.SharedLogic.MetaModels.Commands.CheckSeasonAvailabilityWarPassCommand", Args(Date(1)), Date(1)),
        Row<S::WarPassIssueFreeRewardSignal>("Halvrek.SharedLogic.MetaModels.Commands.IssueFreeRewardCommandBaseIssueRewardCommandWarPass", Args(11, 12), 11, 12),
        Row<S::WarPassIssuePremiumRewardSignal>("Halvrek.SharedLogic.MetaModels.Commands.IssuePremiumRewardCommandBaseIssueRewardCommandWarPass", Args(11, 12), 11, 12),
        Row<S::AddTokensForBattleWarPassSignal>("Halvrek.SharedLogic.MetaModels.Commands.AddTokensForBattleWarPassCommand", Args(11, Date(2)), 11, Date(2)),
        Row<S::ProceedTokenPoolRecoveryWarPassSignal>("Halvrek.SharedLogic.MetaModels.Commands.ProceedTokenPoolRecoveryWarPassCommand", Args(Date(1)), Date(1)),
        Row<S::WarPassIssueRepeatableRewardSignal>("Halvrek.SharedLogic.MetaModels.Commands.IssueRepeatableRewardCommandWarpass", Args(11), 11),
        Row<S::BuyWarPassLevelSignal>("Halvrek.SharedLogic.MetaModels.Commands.BuyWarPassLevelCommand", Args()),
        Row<S::ActivatePremiumPassWarPassSignal>("Halvrek.SharedLogic.MetaModels.Commands.ActivatePremiumPassWarPassCommand", Args(11), 11),
        Row<S::RefreshCountTokensForAdsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.RefreshCountTokensForAdsCommand", Args(Date(1)), Date(1)),
        Row<S::AddExperienceCommanderMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Commanders.AddExperienceCommanderMetaCommand", Args(11), 11),
        Row<S::CheckStateCardsSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.CheckStateCardsCommand", Args()),
        Row<S::AddCopiesCardSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.AddCopiesCardCommand", Args(std::string("v0"), 12), std::string("v0"), 12),
        Row<S::BuyGradeCardSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.BuyGradeCardCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::SetViewedCardSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.SetViewedCardCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::SetRecentlyReceivedCardSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.SetRecentlyReceivedCardCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::AddExperienceCardMetaSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.AddExperienceCardMetaCommand", Args(std::string("v0"), 250000, 13, 14), std::string("v0"), 0.25f, 13, 14),
        Row<S::BuyGradePerkCardMetaSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.BuyGradePerkCardMetaCommand", Args(std::string("v0"), 12), std::string("v0"), 12),
        Row<S::CheckStateDecksSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.CheckStateDecksCommand", Args()),
        Row<S::SelectDeckSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.SelectDeckCommand", Args(4, 12), BattleMode::KingOfTheHill, 12),
        Row<S::RemoveCardFromDeckSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.RemoveCardFromDeckCommand", Args(4, 12, std::string("v2"), 14), BattleMode::KingOfTheHill, 12, std::string("v2"), 14),
        Row<S::AddCardInDeckSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.AddCardInDeckCommand", Args(4, 12, std::string("v2"), 14, std::string("v4")), BattleMode::KingOfTheHill, 12, std::string("v2"), 14, std::string("v4")),
        Row<S::ReplaceCardsFromDeckSignal>("Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.ReplaceCardsFromDeckCommand", Args(4, 12, Texts{"a", "b"}, Ints{2, 1}), BattleMode::KingOfTheHill, 12, Texts{"a", "b"}, Ints{2, 1}),
        Row<S::CheckStateBattleLocationsSignal>("Halvrek.SharedLogic.Commands.Battle.CheckStateBattleLocationsCommand", Args()),
        Row<S::UnlockBattleLocationSignal>("Halvrek.SharedLogic.Commands.Battle.UnlockBattleLocationCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::CheckStateBattleVariantsSignal>("Halvrek.SharedLogic.Commands.Battle.CheckStateBattleVariantsCommand", Args()),
        Row<S::UnlockBattleVariantSignal>("Halvrek.SharedLogic.Commands.Battle.UnlockBattleVariantCommand", Args(11), 11),
        Row<S::ReceiveRewardForUnlockBattleVariantSignal>("Halvrek.SharedLogic.Commands.Battle.ReceiveRewardForUnlockBattleVariantCommand", Args(11), 11),
        Row<S::SelectBattleVariantSignal>("Halvrek.SharedLogic.Commands.Battle.SelectBattleVariantCommand", Args(11), 11),
        Row<S::SetDefaultBattleVariantSignal>("Halvrek.SharedLogic.Commands.Battle.SetDefaultBattleVariantCommand", Args()),
        Row<S::OpenBattleRewardChestMetaSignal>("Halvrek.SharedLogic.Commands.Battle.OpenBattleRewardChestCommand", Args()),
        Row<S::BattleEndMetaSignal>("Halvrek.SharedLogic.Commands.Battle.BattleEndCommand", Args(11, 12), 11, 12),
        Row<S::ClaimedCompensationChangingGraphicsMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.ClaimedCompensationChangingGraphicsRewardCommand", Args(true), true),
        Row<S::NoticeChangeNameViewedMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.NoticeChangeNameViewedCommand", Args()),
        Row<S::NoticeLeaveFeedbackViewedMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.NoticeLeaveFeedbackViewedCommand", Args()),
        Row<S::NoticeTermsOfUseViewedMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.NoticeTermsOfUseViewedCommand", Args()),
        Row<S::DiscordInvitationViewedMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.DiscordInvitationViewedCommand", Args()),
        Row<S::DiscordInvitationPrizeReceivedMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.DiscordInvitationPrizeReceivedCommand", Args()),
        Row<S::CheckStateTutorialMetaSignal>("Halvrek.SharedLogic.Commands.Tutorials.CheckStateTutorialMetaCommand", Args()),
        Row<S::CompleteLobbyTutorialMetaSignal>("Halvrek.SharedLogic.Commands.Tutorials.CompleteLobbyTutorialMetaCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::CompleteBattleTutorialMetaSignal>("Halvrek.SharedLogic.Commands.Tutorials.CompleteBattleTutorialMetaCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::ReceiveRewardForCompleteTutorialMetaSignal>("Halvrek.SharedLogic.Commands.Tutorials.ReceiveRewardForCompleteTutorialMetaCommand", Args()),
        Row<S::ReceiveRewardConsolationPrizeMetaSignal>("Halvrek.SharedLogic.Commands.Tutorials.ReceiveRewardConsolationPrizeMetaCommand", Args()),
        Row<S::AddRewardForBattleTutorialMetaSignal>("Halvrek.SharedLogic.Commands.Tutorials.AddRewardForBattleTutorialMetaCommand", Args(11), 11),
        Row<S::AddTrophyMetaSignal>("Halvrek.SharedLogic.Commands.TrophyRoad.AddTrophiesCommand", Args(11, Date(2)), 11, Date(2)),
        Row<S::AddRewardForBattleTrophyRoadSignal>("Halvrek.SharedLogic.Commands.TrophyRoad.AddRewardForBattleTrophyRoadCommand", Args(11, 12, 13, Date(4)), 11, 12, 13, Date(4)),
        Row<S::IssueRewardForArenaUnlockSignal>("Halvrek.SharedLogic.Commands.TrophyRoad.IssueRewardForArenaUnlockCommand", Args(11), 11),
        Row<S::IssueTrophyRoadRewardSignal>("Halvrek.SharedLogic.Commands.TrophyRoad.IssueTrophyRoadRewardCommand", Args(11, 12, 13), 11, 12, 13),
        Row<S::IssueTrophyRoadEndlessRewardSignal>("Halvrek.SharedLogic.Commands.TrophyRoad.IssueTrophyRoadEndlessRewardCommand", Args(11, 12), 11, 12),
        Row<S::ShowArenaSignal>("Halvrek.SharedLogic.Commands.TrophyRoad.ShowArenaCommand", Args(11), 11),
        Row<S::ChangeEndlessRewardsIndex>("Halvrek.SharedLogic.Commands.TrophyRoad.ChangeEndlessRewardsIndexCommand", Args(11, 12, true), 11, 12, true),
        Row<S::MigrateTrophyRoadMetaSignal>("Halvrek.SharedLogic.Commands.TrophyRoad.MigrateTrophyRoadCommand", Args(Date(1)), Date(1)),
        Row<S::CheckEmojiCollectionMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Emoji.CheckEmojiCollectionCommand", Args()),
        Row<S::ActivateEmojiMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Emoji.ActivateEmojiCommand", Args(std::string("v0")), std::string("v0")),
        Row<S::RemoveEmojiAtDeckMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Emoji.RemoveEmojiAtDeckCommand", Args(11, 12), 11, 12),
        Row<S::SetEmojiToDeckSlotMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Emoji.SetEmojiToDeckSlotCommand", Args(11, 12, std::string("v2")), 11, 12, std::string("v2")),
        Row<S::SetEmojiCurrentDeckIdMetaSignal>("Halvrek.SharedLogic.MetaModels.Commands.Emoji.SetEmojiCurrentDeckIdCommand", Args(11), 11),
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

TEST(MetaSignalBindingsTest, EverySignalRunsItsOwnCommandWithItsArgumentsInConstructorOrder) {
    Meta::SignalsCommandsBinder binder;
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    const auto table = Table();
    ASSERT_EQ(table.size(), 129u);
    ASSERT_EQ(binder.SignalToCommand.size(), 129u);
    ASSERT_EQ(binder.order.size(), 129u);

    std::set<std::string_view> commands;
    for (size_t i = 0; i < table.size(); ++i) {
        const Case& c = table[i];
        SCOPED_TRACE(std::string(c.command));
        EXPECT_EQ(binder.order[i], c.type) << "binding order";
        const std::string* bound = binder.Find(*c.signal);
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(*bound, c.command);
        EXPECT_TRUE(commands.insert(c.command).second) << "command bound twice";
        EXPECT_EQ(c.signal->GetArgs(), c.expected);
        const auto made = SharedLogic::MetaModels::MetaCommandTable().Create(
            c.command, c.signal->GetArgs(), SharedLogic::MetaModels::ArgumentOrder::Constructor);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetCommandType(), c.command);
    }
}

TEST(MetaSignalBindingsTest, BasesAndUnboundSignalsHaveNoCommand) {
    Meta::SignalsCommandsBinder binder;
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    EXPECT_EQ(binder.Find(S::SpendResourceSignal(50)), nullptr);
    EXPECT_EQ(binder.Find(S::AddResourceSignal(50)), nullptr);
    EXPECT_EQ(binder.Find(S::WarPassIssueRewardSignal(1, 2)), nullptr);
    EXPECT_EQ(binder.Find(S::SetDynamicsVictoriesMetaSignal(1, 3)), nullptr);
    EXPECT_EQ(binder.Find(S::CheckStateNationsMetaSignal()), nullptr);
    EXPECT_EQ(binder.Find(S::ClearBotDecksSignal()), nullptr);
    // A derived signal finds its own entry, not its base's.
    EXPECT_EQ(*binder.Find(S::SpendGoldSignal(50)), "Halvrek.SharedLogic.MetaModels.Commands.SpendGoldCommand");
    EXPECT_EQ(S::SetDynamicsVictoriesMetaSignal(1, 3).GetArgs(), Args(1, 3));
    EXPECT_EQ(S::CheatSetGradeCommanderMetaSignal("cmd", 4).GetArgs(), Args(std::string("cmd"), 4));
}

TEST(MetaSignalBindingsTest, BindingTwiceFails) {
    Meta::SignalsCommandsBinder binder;
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    EXPECT_THROW(Client::MetaSignalBindings::BindResourceModel(binder), std::logic_error);
}

TEST(MetaSignalBindingsTest, CardExperienceIsCarriedInMillionthsTruncatedTowardZero) {
    struct Value {
        float given;
        int32_t carried;
    };
    for (const Value v : {Value{0.25f, 250000}, Value{-0.0000015f, -1}, Value{1.0f, 1000000}, Value{0.0f, 0}}) {
        const S::AddExperienceCardMetaSignal s("c", v.given, 0, 1);
        EXPECT_EQ(s.value, v.carried) << v.given;
    }
}

TEST(MetaSignalBindingsTest, TrophyRoadRewardHandsOutVisualIdLast) {
    EXPECT_EQ(S::IssueTrophyRoadRewardSignal(2, 1, 7).GetArgs(), Args(2, 1, 7));
}

TEST(MetaSignalBindingsTest, BindingDeclaresOnTheHubAndSubscribesInOrder) {
    Tasks::FrameLoop loop;
    Signals::SignalHub hub(loop, "app");
    Meta::SignalsCommandsBinder binder(hub);
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    EXPECT_TRUE(hub.IsDeclared<S::AddGoldSignal>());
    EXPECT_TRUE(hub.IsDeclared<S::AddAutoBattlesByAdsMetaSignal>());
    EXPECT_FALSE(hub.IsDeclared<S::SpendResourceSignal>());
    EXPECT_FALSE(hub.IsDeclared<S::CheckStateNationsMetaSignal>());

    std::vector<std::type_index> seen;
    auto subscriptions =
        binder.SubscribeAll(hub, [&](const Meta::IMetaSignal& s) { seen.emplace_back(typeid(s)); });
    EXPECT_EQ(subscriptions.size(), 129u);
    hub.Fire(S::SpendGoldSignal(50));
    hub.Fire(S::CheckStateCardsSignal());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::type_index(typeid(S::SpendGoldSignal)));
    EXPECT_EQ(seen[1], std::type_index(typeid(S::CheckStateCardsSignal)));
    EXPECT_THROW(hub.Fire(S::CheckStateNationsMetaSignal()), Signals::SignalException);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace Halvrek::Testing
