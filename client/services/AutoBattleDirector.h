#pragma once
// Auto battle for the battle screen: the token count and whether the bot may take the player's army,
// spending or buying a token through bound meta signals, the simulation commands that hand the army
// to the bot and change the speed, their analytics, and the daily token refill shortly after each
// midnight of the client clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/services/BattleVariantsDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/util/AsyncAwaitTask.h"
#include "meta/rules/settings/battle/AutoBattleSettings.h"
#include "platform/tasks/FrameLoop.h"
#include "sim/schema/components/BattleSpeed.h"

namespace Halvrek::Client::Services {

// What auto battle uses of the game director, the room director, the running simulation and the
// analytics front end.
class IAutoBattleServices {
public:
    virtual ~IAutoBattleServices() = default;
    [[nodiscard]] virtual GameType CurrentGameType() const = 0;
    // The current battle's request id in its 36-character text form.
    [[nodiscard]] virtual std::string CurrentBattleRequestGuid() const = 0;
    virtual void SendActivateArmyBotControlCommand(bool status) = 0;
    virtual void SendSetBattleSpeedCommand(int32_t speed) = 0;
};

class AutoBattleDirector {
public:
    AutoBattleDirector(Signals::SignalHub& signalBus, Tasks::FrameLoop& loop, IMetaModelFeed& models,
                       IGameSettingsSource& settings, IMetaClock& timeDirector, IMetaSignalPort& metaSignals,
                       IAutoBattleServices& services, PlayerResourceDirector& playerResourceDirector,
                       BattleVariantsDirector& battleVariantsDirector);
    ~AutoBattleDirector();

    void Initialize();
    void Dispose() { StopTimer(); }

    [[nodiscard]] int32_t Tokens() const;
    [[nodiscard]] int32_t CountInDaily() const;
    [[nodiscard]] int32_t CountInWarPass() const;
    [[nodiscard]] bool IsAutoBattleActiveForCurrent() const;
    [[nodiscard]] bool CanActivateAutoBattleForFree() const;
    [[nodiscard]] bool CanActivateAutoBattle() const;
    [[nodiscard]] bool CanBuyToken() const;
    [[nodiscard]] bool AutoBattleAvailableForBattleMode(BattleVariant::BattleMode battleMode) const;
    [[nodiscard]] bool AutoBattleAvailableForActiveBattleVariant() const;

    void ClickActivateArmyBotControl();
    void ActivateArmyBotControl();
    void ClickSpeed(Systems::BattleSpeed nextSpeed);
    void BuyAtoBattleInBattle();
    void RestartUpdateTokens();

    bool IsAutoBattleActive = false;
    std::function<void()> OnTokensUpdated;
    [[nodiscard]] bool IsTimerRunning() const { return updateTokensTask_ != nullptr; }

private:
    [[nodiscard]] const SharedLogic::GameSettingsModels::AutoBattleSettings& Settings() const;
    void OnMetaModelUpdate(MetaModel& model);
    void OnGameRestarted();
    void StartTimer();
    void StopTimer();
    Tasks::Task<void> UpdateTokens(Tasks::CancellationToken token);

    Signals::SignalHub& signalBus_;
    Tasks::FrameLoop& loop_;
    IMetaModelFeed& models_;
    IGameSettingsSource& settingsProvider_;
    IMetaClock& timeDirector_;
    IMetaSignalPort& metaSignals_;
    IAutoBattleServices& services_;
    PlayerResourceDirector& playerResourceDirector_;
    BattleVariantsDirector& battleVariantsDirector_;
    MetaModel* metaModel_ = nullptr;
    bool subscribedOnMetaModel_ = false;
    uint64_t tokensHandler_ = 0, canActivateHandler_ = 0, boughtHandler_ = 0;
    std::unique_ptr<AsyncAwaitTask> updateTokensTask_;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Services
