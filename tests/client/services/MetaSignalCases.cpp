/*
 * Builds the expected results that the binding test walks, pairing a constructed signal with the
 * full name of the command it must run and the arguments it must hand out. A row states its
 * arguments twice, first as the expected Args and then as the values for the signal's constructor,
 * so the two can differ where a signal converts its input. Table writes out the first 64 rows and
 * joins those of LaterRows behind them. Row order carries meaning, because the test compares row i
 * with the i-th binding.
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

// The result needs one row for each signal that BindSignalsAndCommands binds, in binding order:
// the test asserts 130 of both before comparing them index by index. Adding a signal therefore
// takes a row at the matching position and a new count in the test's size checks, including the
// one on the subscriptions. A row in the wrong place fails the order check for itself and for the
// rows it shifts, even though its own signal and command still agree. A command name may stand in
// one row only, as the test rejects duplicates.
std::vector<Case> Table() {
    // Constructor values encode their position, so a swapped argument shows up: integers are 11
    // plus the zero-based index, strings are v with that index, and Date takes the index plus one.
    // AddRewardForBattleTrophyRoadSignal thus gets 11, 12, 13 and Date(4), and AddCardInDeckSignal
    // gets v2 and v4 at indexes 2 and 4. Enums, flags, lists and the 0.25f stand outside this
    // scheme. Where the two halves of a row differ, the signal converts: KingOfTheHill goes out as
    // 4 and 0.25f as 250000. The braced list copies its elements into the vector, so Case must
    // stay copyable.
    std::vector<Case> rows{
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
    };
    // Appends in the order LaterRows gives, so its first row lands at index 64, right behind
    // SetEmojiCurrentDeckIdMetaSignal at 63, and has to match the 65th binding. LaterRows must
    // supply 66 rows to reach the 130 the test asserts; with fewer, the test stops at its size
    // check. The non-const reference lets each Case be moved instead of copied, and a moved-from
    // row is not read again here. Since push_back may reallocate, don't hold a reference to an
    // earlier row across this loop.
    for (auto& row : LaterRows()) rows.push_back(std::move(row));
    // The caller owns the vector, which is filled anew on each call. It has to outlive any
    // reference taken into it: the binding test keeps it in a local and reads rows and their
    // signals through references until its loop ends. Returning the local by name lets it be moved
    // or built in place, so no row is copied on the way out.
    return rows;
}

}  // namespace Halvrek::Testing::MetaSignalCases
