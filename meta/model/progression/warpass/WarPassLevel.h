/*
 * One war-pass level with a free and a premium reward record, each marked as obtained on its own
 * by WarPassModel, and stored as a MessagePack map.
 */
#pragma once
#include "meta/model/ModelSupport.h"
#include "meta/model/progression/warpass/WarPassRewardModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

class WarPassLevel {
public:
    // The issue methods of WarPassModel set IsObtained without reading this flag, so an unlock
    // check belongs before the call.
    bool IsUnlocked = false;
    Box<WarPassRewardModel> freeRewardModel = WarPassRewardModel{};
    Box<WarPassRewardModel> premiumRewardModel = WarPassRewardModel{};

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"IsUnlocked">(&WarPassLevel::IsUnlocked),
                         Key<"freeRewardModel">(&WarPassLevel::freeRewardModel),
                         Key<"premiumRewardModel">(&WarPassLevel::premiumRewardModel));
    }

    friend bool operator==(const WarPassLevel&, const WarPassLevel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
