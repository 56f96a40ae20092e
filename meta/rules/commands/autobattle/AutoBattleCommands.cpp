/*
 * Runs the commands that spend, refill, buy and set auto-battle tokens. All of them work on one
 * AutoBattleModel, created on demand, and change its counter through the model's own methods,
 * passing themselves along. Amounts and prices come from the game settings, which are read before
 * the state is created, so a missing settings block throws with the model unchanged.
 */
#include <algorithm>
#include <cstdint>
#include <memory>

#include "meta/model/MetaModel.h"
#include "meta/rules/commands/ads/AdsRewardAmount.h"
#include "meta/rules/commands/autobattle/ActivateAutoBattleMetaCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattleTokensForActivatePremiumWarPassMetaCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesByAdsCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesInBattlesCommand.h"
#include "meta/rules/commands/autobattle/CheatSetAutoBattleTokensMetaCommand.h"
#include "meta/rules/commands/autobattle/CheckStateAutoBattleMetaCommand.h"
#include "meta/rules/commands/resources/SpendGemsCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::Commands::Battle {

namespace {

using MetaModels::AutoBattle::AutoBattleModel;

// Turns an absent settings block into an error instead of running on default values.
const GameSettingsModels::AutoBattleSettings& SettingsOf(GameSettingsModels::GameSettings& settings) {
    if (!settings.AutoBattleSettings) throw NullReferenceError("no auto-battle settings");
    return *settings.AutoBattleSettings;
}

// A model loaded from old data may lack the auto-battle state: every command creates it first.
AutoBattleModel& AutoBattleOf(MetaModels::MetaModel& model) {
    if (!model.autoBattle) model.autoBattle = AutoBattleModel{};
    return *model.autoBattle;
}

}  // namespace

void ActivateAutoBattleMetaCommand::Execute() {
    auto& autoBattle = AutoBattleOf(metaModel());
    // Tested before the token count, so repeating the request for the same battle is still
    // answered yes when its token was the last one.
    if (autoBattle.ActiveBattleGuid == BattleGuid) {
        autoBattle.CanActivate(true, *this);
        return;
    }
    if (autoBattle.Tokens <= 0) {
        autoBattle.CanActivate(false, *this);
        return;
    }
    autoBattle.UseTokenForBattle(BattleGuid, *this);
}

void CheckStateAutoBattleMetaCommand::Execute() {
    const auto& settings = SettingsOf(gameSettings());
    auto& model = metaModel();
    // Read before the state is created, so that a model without a war pass fails unchanged. Before
    // the first season has started there is no premium share.
    const auto* season = model.gameProgression->WarPassModel->GetCurrentSeason();
    auto& autoBattle = AutoBattleOf(model);
    const Wire::DateTime day = Time.Date();
    // Both sides are compared as dates: after a refill on Monday, a check at Monday 23:50 gives 0
    // days and stops, while Tuesday 00:05 gives 1 and refills. A time before the last refill also
    // stops here.
    if ((day - autoBattle.DateLastUpdateDailyTokens).Days() < 1) return;
    int32_t refill = settings.TokensDaily;
    if (season && season->PremiumPassIsActive)
        refill = SettingsLookup::WrappingAdd(refill, settings.TokensForWarPass);
    // With 3 daily and 2 pass tokens, a player holding 9 ends at 5. Storing the day without its
    // time makes the next refill due at midnight, not 24 hours later.
    autoBattle.SetTokens(std::max(0, refill), day, *this);
}

void AddAutoBattlesByAdsCommand::Execute() {
    const auto& ads = gameSettings().adsRewardSettings;
    if (!ads || !ads->AutoBattleSettings) throw NullReferenceError("no auto-battle ad settings");
    // A quantity of 2.7 adds 2 tokens; zero or less adds none.
    const int32_t amount = MetaModels::Commands::Ads::AdsRewardAmount(ads->AutoBattleSettings->QuantitativeMeasureOfRemuneration);
    AutoBattleOf(metaModel()).AddTokens(amount, *this);
}

void AddAutoBattlesInBattlesCommand::Execute() {
    const int32_t price = SettingsOf(gameSettings()).TokenPrice;
    auto& model = metaModel();
    auto& gems = *model.gameResources->Gems;
    auto& autoBattle = AutoBattleOf(model);
    // Gems equal to the price are enough: at a price of 20, a balance of 20 buys and 19 does not.
    if (gems.Value < price) return;
    autoBattle.AddTokens(1, *this);
    executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::SpendGemsCommand>(price));
    autoBattle.InvokeOnAddAutoBattlesInBattles(price, *this);
}

// Adds to the present counter, whereas the daily refill replaces it and includes this share itself
// while the pass is active.
void AddAutoBattleTokensForActivatePremiumWarPassMetaCommand::Execute() {
    const int32_t tokens = SettingsOf(gameSettings()).TokensForWarPass;
    AutoBattleOf(metaModel()).AddTokens(tokens, *this);
}

void CheatSetAutoBattleTokensMetaCommand::Execute() {
    auto& autoBattle = AutoBattleOf(metaModel());
    // Widened to 64 bits so that subtracting from an extreme Value cannot overflow.
    const int64_t tokens = autoBattle.Tokens;
    // Lower bound first: a counter already below 0 is brought back to 0.
    int64_t change = int64_t{Value} - tokens;
    // From 50 tokens, a Value of 5000 gives a change of 4950, cut to 1000, so the counter reaches
    // 1050.
    change = std::min<int64_t>(change, 1000);
    // From 50 tokens, a Value of -10 asks for -60 and is held at -50, leaving 0.
    change = std::max<int64_t>(change, -tokens);
    autoBattle.AddTokens(static_cast<int32_t>(change), *this);
}

}  // namespace Halvrek::SharedLogic::Commands::Battle
