#pragma once
// The battle variants of the player: one per mode record of the model, kept across model updates
// (only new records add variants) and dropped on a restart. Answers which mode is current, active or
// about to open, selects, unlocks and claims through bound meta signals, and runs a watcher that
// falls back to the default mode once a second when the current one is not active.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/services/BattleVariant.h"
#include "client/shell/util/AsyncAwaitTask.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::Services {

class BattleVariantsDirector {
public:
    using BattleMode = BattleVariant::BattleMode;

    // The look of a mode (the battle variants' views asset); none for a mode it does not show.
    using ViewLookup = std::function<std::optional<BattleVariantView>(BattleMode)>;

    BattleVariantsDirector(Signals::SignalHub& signalBus, Tasks::FrameLoop& loop, IMetaModelFeed& models,
                           IGameSettingsSource& settings, ISpecialEventsManager& specialEvents, IMetaClock& timeDirector,
                           IMetaSignalPort& metaSignals, ViewLookup views = {});
    ~BattleVariantsDirector();

    [[nodiscard]] int32_t CurrentBattleModeId() const;
    [[nodiscard]] BattleVariant* CurrentVariant() const;
    [[nodiscard]] Systems::BattleMode CurrentSimulationBattleMode() const {
        return static_cast<Systems::BattleMode>(CurrentBattleModeId());
    }
    [[nodiscard]] const BattleVariant::DeckBuildingSettings* CurrentDeckBuilding() const;
    [[nodiscard]] const std::vector<std::unique_ptr<BattleVariant>>& Variants() const { return variants_; }
    BattleMode DefaultBattleMode = BattleMode::WinPoints;

    bool TryGetVariant(BattleMode battleMode, BattleVariant*& variant) const;
    bool TryGetVariant(Systems::BattleMode battleMode, BattleVariant*& variant) const {
        return TryGetVariant(static_cast<BattleMode>(battleMode), variant);
    }
    [[nodiscard]] BattleVariant* GetVariant(BattleMode battleMode) const;
    [[nodiscard]] bool IsBattleModeAvailable(BattleMode battleMode) const;
    [[nodiscard]] std::vector<std::shared_ptr<IRepeatableSpecialEvent>> GetActiveSpecialEvents() const;
    bool TryGetNearestNotActiveSpecialEvent(BattleVariant*& variant) const;
    bool TryGetNearestSpecialEventActivationTime(int32_t& seconds) const;
    bool TryGetBattleModeBySpecialEventCode(const std::string& code, Systems::BattleMode& battleMode) const;
    bool TryGetDelayForStartNearNextSpecialEvent(BattleMode battleMode, Wire::TimeSpan& delay) const;

    void Select(BattleMode battleMode);
    // False when the code names no battle mode (exact member name); nothing is fired then.
    bool Unlock(const std::string& code);
    void SetRewardClaimed(BattleMode battleMode);
    void TrySetBattleVariantChanged(int32_t previous, bool inBackground);
    void Dispose();

    [[nodiscard]] bool IsWatching() const { return updateCurrentVariantTask_ != nullptr; }

private:
    void OnMetaModelUpdate(MetaModel& model);
    void OnGameRestarted();
    void UpdateVariants();
    void UpdateDefault();
    void StopWatcher();
    Tasks::Task<void> UpdateCurrentVariant(Tasks::CancellationToken token);

    ViewLookup views_;
    Signals::SignalHub& signalBus_;
    Tasks::FrameLoop& loop_;
    IGameSettingsSource& settingsProvider_;
    ISpecialEventsManager& specialEvents_;
    IMetaClock& timeDirector_;
    IMetaSignalPort& metaSignals_;
    MetaModel* metaModel_ = nullptr;
    std::unique_ptr<AsyncAwaitTask> updateCurrentVariantTask_;
    std::vector<std::unique_ptr<BattleVariant>> variants_;
    Signals::SignalSubscription restarted_;
    Signals::SignalSubscription modelUpdated_;
};

}  // namespace Halvrek::Client::Services
