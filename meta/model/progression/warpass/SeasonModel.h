/*
 * One war-pass season as stored state, written as a MessagePack map and looked up by id from
 * WarPassModel.
 */
#pragma once
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/model/progression/warpass/WarPassLevel.h"
#include "meta/model/resources/BaseResourceModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

class SeasonModel {
public:
    // WarPassModel::Find returns the first season with this id, so a later record with the same id
    // would never be reached.
    int32_t SeasonId = 0;
    Box<ResourceModel::BaseResourceModel> Tokens = ResourceModel::BaseResourceModel(0);
    // Has no initialiser, unlike Tokens. WarPassModel::LevelOf tests for null before it indexes
    // and throws NullReferenceError.
    RecordArray<WarPassLevel> Levels;  // created by the season-start rule
    bool PremiumPassIsActive = false;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"SeasonId">(&SeasonModel::SeasonId),
                         Key<"Tokens">(&SeasonModel::Tokens),
                         Key<"Levels">(&SeasonModel::Levels),
                         Key<"PremiumPassIsActive">(&SeasonModel::PremiumPassIsActive));
    }

    friend bool operator==(const SeasonModel&, const SeasonModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
