/*
 * Tracks one battle mode's progress: whether it is unlocked, whether its reward was received, and
 * its nested statistics. Each flag has its own mutator, which sets it and then notifies directly,
 * without a post-execution queue.
 */
#pragma once
#include <cstdint>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/battle/BattleVariantStatisticsModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Battle {

class BattleVariantModel {
public:
    Event<> OnUnlocked;
    Event<> OnRewardReceived;

    int32_t BattleModeId = 0;
    bool IsUnlocked = false;
    bool IsRewardReceived = false;
    // A new variant gets a default record, not null: zero counters and a BotStrength of -2.
    Box<BattleVariantStatisticsModel> Statistics = BattleVariantStatisticsModel{};

    void Unlock() {
        IsUnlocked = true;
        OnUnlocked.Invoke();
    }
    // Does not check IsUnlocked, so the caller must ensure the order. A second call leaves the
    // flag true but notifies again.
    void SetRewardReceived() {
        IsRewardReceived = true;
        OnRewardReceived.Invoke();
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"BattleModeId">(&BattleVariantModel::BattleModeId),
                         Key<"IsUnlocked">(&BattleVariantModel::IsUnlocked),
                         Key<"IsRewardReceived">(&BattleVariantModel::IsRewardReceived),
                         Key<"Statistics">(&BattleVariantModel::Statistics));
    }

    friend bool operator==(const BattleVariantModel&, const BattleVariantModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Battle
