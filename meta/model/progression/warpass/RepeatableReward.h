#pragma once
#include <string_view>

#include "meta/model/serialization/EmptyRecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

// A record with no members. No member of the model holds one; it has a wire form of its own all the
// same: the empty map, and any value read in its place is skipped (EmptyRecordFormatter below).
class RepeatableReward {
public:
    static constexpr std::string_view MessagePackTypeName =
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.RepeatableReward";

    friend bool operator==(const RepeatableReward&, const RepeatableReward&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel

template <>
struct Halvrek::Wire::Formatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::RepeatableReward>
    : Halvrek::SharedLogic::EmptyRecordFormatter<
          Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::RepeatableReward> {};
