// The rig's own code, compiled once for every test program that uses it.
#include "tests/client/quests/QuestsRig.h"

#include "meta/rules/commands/quests/QuestPlanningCommands.h"
#include "meta/rules/commands/quests/QuestProgressCommands.h"
#include "meta/rules/commands/tutorials/CheckStateTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteBattleTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteLobbyTutorialMetaCommand.h"
#include "meta/rules/commands/warpass/AddTokensCommandWarPass.h"
#include "meta/rules/commands/warpass/AddTokensForBattleWarPassCommand.h"
#include "meta/rules/commands/warpass/BuyWarPassLevelCommand.h"
#include "meta/rules/commands/warpass/CheckSeasonAvailabilityWarPassCommand.h"
#include "meta/rules/commands/warpass/IssueFreeRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssuePremiumRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssueRepeatableRewardCommandWarpass.h"
#include "meta/rules/commands/warpass/ProceedTokenPoolRecoveryWarPassCommand.h"

namespace Halvrek::Testing {

QuestsRig::QuestsRig() {
    namespace C = SharedLogic::MetaModels::Commands;
    Route<C::AddTokensCommandWarPass>("WarPassAddTokensSignal");
    Route<C::CheckSeasonAvailabilityWarPassCommand>("CheckSeasonAvailabilityWarPassSignal");
    Route<C::IssueFreeRewardCommandBaseIssueRewardCommandWarPass>("WarPassIssueFreeRewardSignal");
    Route<C::IssuePremiumRewardCommandBaseIssueRewardCommandWarPass>("WarPassIssuePremiumRewardSignal");
    Route<C::IssueRepeatableRewardCommandWarpass>("WarPassIssueRepeatableRewardSignal");
    Route<C::BuyWarPassLevelCommand>("BuyWarPassLevelSignal");
    Route<C::ProceedTokenPoolRecoveryWarPassCommand>("ProceedTokenPoolRecoveryWarPassSignal");
    Route<C::AddTokensForBattleWarPassCommand>("AddTokensForBattleWarPassSignal");
    namespace Q = C::Quests;
    Route<Q::QuestCompleteCommand>("QuestCompleteMetaSignal");
    Route<Q::QuestViewedCommand>("QuestViewedMetaSignal");
    Route<Q::RemoveQuestStateCommand>("RemoveQuestStateMetaSignal");
    Route<Q::RemoveQuestFromListsCommand>("RemoveQuestFromListsMetaSignal");
    Route<Q::WipeQuestStatesCommand>("WipeQuestStatesMetaSignal");
    Route<Q::PlayBattleQuestCommand>("PlayBattleQuestMetaSignal");
    Route<Q::WinBattleQuestCommand>("WinBattleQuestMetaSignal");
    Route<Q::WinBattleWithCardCommand>("WinBattleWithCardMetaSignal");
    Route<Q::WinBattleWithCardAppliedCommand>("WinBattleWithCardAppliedMetaSignal");
    Route<Q::WinBattleWithCardDenyAllCardsCommand>("WinBattleWithCardDenyAllCardsSignal");
    Route<Q::PlayCardWithCardTypeCommand>("PlayCardWithCardTypeMetaSignal");
    Route<Q::PlaySquadCommand>("PlaySquadMetaSignal");
    Route<Q::PlayInBattleModeCommand>("PlayInBattleModeMetaSignal");
    Route<Q::WinInBattleModeCommand>("WinInBattleModeMetaSignal");
    Route<Q::WinInBattleLocationCommand>("WinInBattleLocationMetaSignal");
    Route<Q::WinByEarningPointsCommand>("WinByEarningPointsMetaSignal");
    Route<Q::WinByCapturingAllFlagsCommand>("WinByCapturingAllFlagsMetaSignal");
    Route<Q::WinByDefeatingAllEnemySquadsCommand>("WinByDefeatingAllEnemySquadsMetaSignal");
    Route<Q::WinBeforeTimeRunsOutCommand>("WinBeforeTimeRunsOutMetaSignal");
    Route<Q::FlagCaptureCommand>("FlagCaptureMetaSignal");
    Route<Q::CaptureOpponentsFlagCommand>("CaptureOpponentsFlagMetaSignal");
    Route<Q::DefeatSquadCommand>("DefeatSquadMetaSignal");
    Route<Q::DefeatAnyUnitsCommand>("DefeatAnyUnitsMetaSignal");
    Route<Q::DefeatUnitsWithCardCommand>("DefeatUnitsWithCardMetaSignal");
    Route<Q::OpenChestQuestCommand>("OpenChestQuestMetaSignal");
    Route<Q::MakeCardUpgradeCommand>("MakeCardUpgradeMetaSignal");
    Route<Q::AddFriendQuestCommand>("AddFriendsQuestMetaSignal");
    Route<C::Ads::WatchAdsCommand>("WatchAdsMetaSignal");
    Route<Q::SpendGoldQuestCommand>("SpendGoldQuestMetaSignal");
    Route<Q::SpendGemsQuestCommand>("SpendGemsQuestMetaSignal");
    namespace T = SharedLogic::Commands::Tutorials;
    Route<T::CheckStateTutorialMetaCommand>("CheckStateTutorialMetaSignal");
    Route<T::CompleteLobbyTutorialMetaCommand>("CompleteLobbyTutorialMetaSignal");
    Route<T::CompleteBattleTutorialMetaCommand>("CompleteBattleTutorialMetaSignal");
    // Planning draws from pools these tests do not set up; the tests set the lists themselves.
    recordOnly = {"InitQuestsMetaSignal", "UpdateActiveQuestsMetaSignal", "GenerateDailyQuestsMetaSignal"};

    Declare<Client::OnCurrencyAccrualSignal>();
    Declare<Client::OnVirtualCurrencyPaymentSignal>();
    Declare<Client::OnSeasonStartedSignal>();
    Declare<Client::OnTokensAddedSignal>();
    Declare<Client::OnWarPassLevelUnlockSignal>();
    Declare<Client::WipeQuestsSignal>();
    Declare<Client::StartBattleSignal>();
    Declare<Client::FinishBattleSignal>();
    Declare<Client::ToLobbySignal>();
    Declare<Client::OnQuestStateChangedSignal>();
    Declare<Client::QuestsProceedSignal>();
    Declare<Client::QuestsUnlockedSignal>();
    Declare<Client::ActiveQuestsUpdateSignal>();
    Declare<Client::BattleVariantUnlockedSignal>();
    Declare<Client::OnApplyCardLocalPlayerSignal>();
    Declare<Client::OnUnitDefeatSignal>();
    Declare<Client::OnSquadDefeatSignal>();
    Declare<Client::OnFlagCapturedSignal>();
    Declare<Client::CardUpgradeSignal>();
    Declare<Client::FriendsCountChangedSignal>();
    Declare<Client::WatchAdsSignal>();
    Declare<Client::GoldSpendedSignal>();
    Declare<Client::GemsSpendedSignal>();
    Declare<Client::TutorialStepCompletedSignal>();
    Declare<Client::SharedMetaModel::Signals::NoticeTermsOfUseViewedMetaSignal>();

    settings.WarPassSettings = WarPassSettingsNs::WarPassSettings{};
    settings.WarPassSettings->Seasons.emplace();
    settings.WarPassSettings->TokenPoolSettings = WarPassSettingsNs::TokenPoolSettings{};
}

QuestsRig::~QuestsRig() = default;

}  // namespace Halvrek::Testing
