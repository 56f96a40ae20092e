// The rig's own code, compiled once for every test program that uses it.
#include "tests/client/quests/QuestsRig.h"

#include "client/shell/graphics/GraphicsSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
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

// Builds the war-pass settings the tests play on and fills the rig with command routes, signal
// declarations and an empty season list. A season goes from SeasonOf through AddSeason into the
// settings; UseSeason does both for the common case of one running season. The tests add their
// season first, then call Install, and after that set balances through SetTokens and SetGems,
// which write to the model and not to the settings. SeasonOf makes one level row per entry of
// minTokens, so an empty vector gives a season with an empty row list.
WarPassSettingsNs::SeasonSettings SeasonOf(int32_t seasonId, Wire::DateTime start, std::vector<int32_t> minTokens, int32_t minPoints) {
    WarPassSettingsNs::SeasonSettings season;
    season.SeasonId = seasonId;
    season.StartDate = start;
    season.Duration = 30;
    season.LevelsSettings.emplace();
    for (size_t i = 0; i < minTokens.size(); ++i) {
        WarPassSettingsNs::WarPassLevelSettings row;
        // The level number is the index, so {0, 500, 1000} gives level 0 from 0 tokens, level 1
        // from 500 and level 2 from 1000.
        row.Level = static_cast<int32_t>(i);
        row.MinTokens = minTokens[i];
        row.SkipLevePrice = 20 + 10 * static_cast<int32_t>(i);  // each row its own price: 20, 30, 40, ...
        // The free reward grows with the row (10, 20, 30 gold), so an amount tells which row paid
        // it; the premium reward is one gem on every row.
        row.FreeRewardCode = BaseReward(RewardType::Gold, 10 * static_cast<int32_t>(i + 1));
        row.PremiumRewardCode = BaseReward(RewardType::Gem, 1);
        season.LevelsSettings->emplace_back(row);
    }
    WarPassSettingsNs::RepeatableRewardSettings repeatable;
    repeatable.RewardCode = BaseReward(RewardType::Gold, 5);
    // Counted in tokens past the last row: with the last row at 400 and minPoints 50, a balance of
    // 420 stands at 20 of 50.
    repeatable.MinPoints = minPoints;
    season.RepeatableRewardSettings = repeatable;
    return season;
}

// Appends without looking at ids or dates, so several seasons can stand side by side. It writes
// through the settings that the constructor filled in.
void QuestsRig::AddSeason(const WarPassSettingsNs::SeasonSettings& season) { settings.WarPassSettings->Seasons->emplace_back(season); }

// The season starts one day before the rig's clock, so it has already begun when the model looks
// for the current one. The id is fixed at 1, which is what callers pass to GetLevels; a further
// season needs AddSeason with its own id.
void QuestsRig::UseSeason(std::vector<int32_t> minTokens, int32_t minPoints) {
    AddSeason(SeasonOf(1, clock.now.AddDays(-1), std::move(minTokens), minPoints));
}

// Needs an installed rig with a season running, because the current season is dereferenced
// directly.
SharedLogic::MetaModels::GameProgressionModel::WarPassModel::SeasonModel& QuestsRig::Season() {
    return *model->gameProgression->WarPassModel->GetCurrentSeason();
}

// Replaces the balance and does not add to it, so a caller playing a gain passes the total after
// the gain.
void QuestsRig::SetTokens(int32_t tokens) { Season().Tokens->Value = tokens; }

// Gems belong to the game resources, not to the season, so this works with no season running.
void QuestsRig::SetGems(int32_t gems) { model->gameResources->Gems->Value = gems; }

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
    // Must stay in the constructor: the quest routes are bound nowhere else in the rig's own code.
    RouteQuestCommands();
    namespace T = SharedLogic::Commands::Tutorials;
    Route<T::CheckStateTutorialMetaCommand>("CheckStateTutorialMetaSignal");
    Route<T::CompleteLobbyTutorialMetaCommand>("CompleteLobbyTutorialMetaSignal");
    Route<T::CompleteBattleTutorialMetaCommand>("CompleteBattleTutorialMetaSignal");
    // Planning draws from pools these tests do not set up; the tests set the lists themselves.
    recordOnly = {"InitQuestsMetaSignal", "UpdateActiveQuestsMetaSignal", "GenerateDailyQuestsMetaSignal"};

    // These signals are declared by type, unlike the routes above, which are keyed by name.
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

    // Gives the settings a war pass with an empty season list and a default token pool. AddSeason
    // writes into that list, so it must exist before a test adds anything. A rig left in this
    // state has no season, which the progress tests use to draw the widget between seasons.
    settings.WarPassSettings = WarPassSettingsNs::WarPassSettings{};
    settings.WarPassSettings->Seasons.emplace();
    settings.WarPassSettings->TokenPoolSettings = WarPassSettingsNs::TokenPoolSettings{};
}

QuestsRig::~QuestsRig() = default;

}  // namespace Halvrek::Testing
