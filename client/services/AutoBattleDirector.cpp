/*
 * Decides whether the player may hand the army to the bot, and passes that choice between the meta
 * model, which holds the tokens, and the running battle. A click either sends the battle command
 * directly or first asks the meta side to activate; the model's OnCanActivate event then sends the
 * command. IsAutoBattleActive follows the battle's own signals rather than the click. Alongside
 * this, a timer task started with the first model asks for the daily token check after each
 * midnight.
 */
#include "client/services/AutoBattleDirector.h"

#include <stdexcept>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Services {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;

// FakeMultiplayer is left out although it is played against a bot, so there the bot control needs
// a token as in a real multiplayer battle.
bool IsFree(GameType type) { return type == GameType::Training || type == GameType::Tutorial; }

// Speeds without a name are reported as their number, so 4 gives "4".
std::string SpeedName(int32_t speed) {
    switch (speed) {
        case 1: return "Normal";
        case 2: return "X2";
        case 3: return "X3";
    }
    return std::to_string(speed);
}
}  // namespace

AutoBattleDirector::AutoBattleDirector(Signals::SignalHub& signalBus, Tasks::FrameLoop& loop, IMetaModelFeed& models,
                                       IGameSettingsSource& settings, IMetaClock& timeDirector,
                                       IMetaSignalPort& metaSignals, IAutoBattleServices& services,
                                       PlayerResourceDirector& playerResourceDirector,
                                       BattleVariantsDirector& battleVariantsDirector)
    : signalBus_(signalBus),
      loop_(loop),
      models_(models),
      settingsProvider_(settings),
      timeDirector_(timeDirector),
      metaSignals_(metaSignals),
      services_(services),
      playerResourceDirector_(playerResourceDirector),
      battleVariantsDirector_(battleVariantsDirector) {}

// The timer's coroutine uses this object's members, so it has to be stopped before they go.
AutoBattleDirector::~AutoBattleDirector() { StopTimer(); }

void AutoBattleDirector::Initialize() {
    subscriptions_.push_back(
        signalBus_.Subscribe<GameRestartedSignal>(std::function<void()>([this] { OnGameRestarted(); })));
    subscriptions_.push_back(models_.SubscribeMetaModelUpdated([this](MetaModel& m) { OnMetaModelUpdate(m); }));
    subscriptions_.push_back(signalBus_.Subscribe<UpdateArmyBotControlSignal>(
        std::function<void(const UpdateArmyBotControlSignal&)>([this](const UpdateArmyBotControlSignal& s) {
            // The flag changes here, when the battle reports the new status, and not when the
            // command is sent.
            IsAutoBattleActive = s.Status;
            signalBus_.Fire(AnalyticSignal{AnalyticEvents::BattleArmyBotControl, {{"Status", s.Status ? "True" : "False"}}});
        })));
    subscriptions_.push_back(signalBus_.Subscribe<UpdateBattleSpeedSignal>(
        std::function<void(const UpdateBattleSpeedSignal&)>([this](const UpdateBattleSpeedSignal& s) {
            signalBus_.Fire(AnalyticSignal{AnalyticEvents::BattleSpeed, {{"Speed", SpeedName(s.BattleSpeed)}}});
        })));
    // Without this reset the next battle would begin with the flag still on, and the first click
    // would send a request to switch off.
    subscriptions_.push_back(
        signalBus_.Subscribe<FinishBattleSignal>(std::function<void()>([this] { IsAutoBattleActive = false; })));
}

void AutoBattleDirector::OnMetaModelUpdate(MetaModel& model) {
    // The same model announced again keeps one set of handlers: a second OnCanActivate handler
    // would switch the bot off again in the same tap.
    if (subscribedOnMetaModel_ && metaModel_ == &model) {
        model.autoBattle->OnUpdatedTokens.Unsubscribe(tokensHandler_);
        model.autoBattle->OnCanActivate.Unsubscribe(canActivateHandler_);
        model.autoBattle->OnAddAutoBattlesInBattles.Unsubscribe(boughtHandler_);
    }
    // Borrowed, not owned: the pointer is used by later token queries and by the timer, so the
    // model must stay alive while they can run.
    metaModel_ = &model;
    auto& autoBattle = *model.autoBattle;
    tokensHandler_ = autoBattle.OnUpdatedTokens.Subscribe([this] {
        if (OnTokensUpdated) OnTokensUpdated();
    });
    canActivateHandler_ = autoBattle.OnCanActivate.Subscribe([this](bool canActivate) {
        if (canActivate) ActivateArmyBotControl();
    });
    boughtHandler_ = autoBattle.OnAddAutoBattlesInBattles.Subscribe([this](int32_t price) {
        signalBus_.Fire(OnBuyAutoBattlesInBattles{});
        SharedLogic::Shop::PaymentData payment;
        // The price is the one delivered with the model's event, not read from the settings, so
        // the report matches what the model announced for this purchase.
        payment.Price = price;
        payment.Amount = 1;
        payment.ProductId = "autoBattle";
        payment.PurchaseType = SharedLogic::Shop::PurchaseType::BuyAutoBattle;
        payment.CurrencyType = SharedLogic::Shop::CurrencyType::Gems;
        signalBus_.Fire(OnVirtualCurrencyPaymentSignal{payment});
    });
    subscribedOnMetaModel_ = true;
    // Later model updates find the task already there and leave its wait alone. After a restart
    // the task is gone, so the next model starts it again.
    if (!updateTokensTask_) StartTimer();
}

void AutoBattleDirector::OnGameRestarted() {
    StopTimer();
    if (subscribedOnMetaModel_ && metaModel_) {
        auto& autoBattle = *metaModel_->autoBattle;
        autoBattle.OnUpdatedTokens.Unsubscribe(tokensHandler_);
        autoBattle.OnCanActivate.Unsubscribe(canActivateHandler_);
        autoBattle.OnAddAutoBattlesInBattles.Unsubscribe(boughtHandler_);
        // Tells the next OnMetaModelUpdate that there are no old handlers to remove, even if the
        // same model is announced again.
        subscribedOnMetaModel_ = false;
    }
}

// Expects no running task: OnMetaModelUpdate checks for one and RestartUpdateTokens stops it
// first.
void AutoBattleDirector::StartTimer() {
    updateTokensTask_ =
        std::make_unique<AsyncAwaitTask>([this](Tasks::CancellationToken token) { return UpdateTokens(token); });
    updateTokensTask_->Start();
}

void AutoBattleDirector::StopTimer() {
    if (!updateTokensTask_) return;
    updateTokensTask_->Stop();
    // An empty pointer is what marks the timer as stopped, both for the check in OnMetaModelUpdate
    // and for a repeated StopTimer.
    updateTokensTask_.reset();
}

// The new loop compares the dates at once, before its first wait, and measures that wait afresh
// from the current clock.
void AutoBattleDirector::RestartUpdateTokens() {
    StopTimer();
    StartTimer();
}

Tasks::Task<void> AutoBattleDirector::UpdateTokens(Tasks::CancellationToken token) {
    for (;;) {
        const Wire::DateTime now = timeDirector_.GetNow();
        const Wire::DateTime today = now.Date();
        // Counted from today's midnight back to the stored moment: a stored midnight of yesterday
        // gives exactly 1.0 and sends the signal, a stored midnight of today gives 0 and does not.
        if (metaModel_ && (today - metaModel_->autoBattle->DateLastUpdateDailyTokens).TotalDays() >= 1.0)
            metaSignals_.FireMetaSignal("CheckStateAutoBattleMetaSignal", Args(now));
        // Until one second after the next midnight of the client clock.
        const Wire::TimeSpan wait = today.AddDays(1).AddSeconds(1) - now;
        // At 23:00 this waits one hour and one second. The length is fixed when the wait begins,
        // and the loop has no exit of its own, relying on the token to end it.
        co_await loop_.Delay(wait, Tasks::DelayType::DeltaTime, token);
    }
}

// Throws when the settings are not loaded, so CountInDaily and CountInWarPass must not be called
// before then. CanBuyToken gets here only when there are no tokens.
const SharedLogic::GameSettingsModels::AutoBattleSettings& AutoBattleDirector::Settings() const {
    const auto* settings = settingsProvider_.CurrentGameSettings();
    if (!settings || !settings->AutoBattleSettings) throw std::logic_error("no auto-battle settings");
    return *settings->AutoBattleSettings;
}

// Zero before the first model arrives, which leaves only the free game types able to activate the
// bot.
int32_t AutoBattleDirector::Tokens() const { return metaModel_ ? metaModel_->autoBattle->Tokens : 0; }
int32_t AutoBattleDirector::CountInDaily() const { return Settings().TokensDaily; }
int32_t AutoBattleDirector::CountInWarPass() const { return Settings().TokensForWarPass; }

// Activation belongs to one battle guid, so once paid for, the bot can be switched off and on
// again in that battle without another token.
bool AutoBattleDirector::IsAutoBattleActiveForCurrent() const {
    return metaModel_ && metaModel_->autoBattle->ActiveBattleGuid == services_.CurrentBattleRequestGuid();
}
bool AutoBattleDirector::CanActivateAutoBattleForFree() const { return IsFree(services_.CurrentGameType()); }
bool AutoBattleDirector::CanActivateAutoBattle() const {
    return CanActivateAutoBattleForFree() || IsAutoBattleActiveForCurrent() || Tokens() > 0;
}
// Buying is offered only when a token is needed: none left, enough gems, and a battle that is
// neither free nor already activated.
bool AutoBattleDirector::CanBuyToken() const {
    return Tokens() < 1 && playerResourceDirector_.Gems() >= Settings().TokenPrice && !IsAutoBattleActiveForCurrent() &&
           !CanActivateAutoBattleForFree();
}
bool AutoBattleDirector::AutoBattleAvailableForBattleMode(BattleVariant::BattleMode battleMode) const {
    const auto* variant = battleVariantsDirector_.GetVariant(battleMode);
    return variant && variant->AutoBattleAvailable();
}
bool AutoBattleDirector::AutoBattleAvailableForActiveBattleVariant() const {
    const auto* current = battleVariantsDirector_.CurrentVariant();
    return current && AutoBattleAvailableForBattleMode(current->GetBattleMode());
}

// Switching off, free battles and already activated battles skip the token check. Otherwise the
// request carries the battle's guid, and the toggle waits until OnCanActivate reports true. With
// no token the click does nothing.
void AutoBattleDirector::ClickActivateArmyBotControl() {
    if (IsAutoBattleActive || CanActivateAutoBattleForFree() || IsAutoBattleActiveForCurrent()) {
        ActivateArmyBotControl();
        return;
    }
    if (Tokens() < 1) return;
    metaSignals_.FireMetaSignal("ActivateAutoBattleMetaSignal", Args(services_.CurrentBattleRequestGuid()));
}

// Sends the opposite of the last reported status, so two calls before the battle answers send the
// same value twice rather than cancelling out.
void AutoBattleDirector::ActivateArmyBotControl() { services_.SendActivateArmyBotControlCommand(!IsAutoBattleActive); }

// Speed changes are ignored while the bot is not in control.
void AutoBattleDirector::ClickSpeed(Systems::BattleSpeed nextSpeed) {
    if (!IsAutoBattleActive) return;
    services_.SendSetBattleSpeedCommand(static_cast<int32_t>(nextSpeed));
}

// No price is sent along; the payment report is made from the price that OnAddAutoBattlesInBattles
// delivers.
void AutoBattleDirector::BuyAtoBattleInBattle() { metaSignals_.FireMetaSignal("AddAutoBattlesInBattlesMetaSignal", {}); }

}  // namespace Halvrek::Client::Services
