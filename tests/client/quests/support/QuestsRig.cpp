// The rig's own code, compiled once for every test program that uses it.
#include "tests/client/quests/QuestsRig.h"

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
    RouteQuestCommands();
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
