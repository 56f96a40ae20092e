/*
 * Keeps the list of battle locations and raises one notification for each appended batch, however
 * many records it holds.
 */
#pragma once
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/battle/BattleLocationModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Battle {

class BattleLocationsModel {
public:
    Event<> OnUpdated;

    // Starts as an empty array, not null, so that AddLocations works on a new model.
    RecordArray<BattleLocationModel> Locations = std::vector<Box<BattleLocationModel>>{};

    // A null array throws before anything is appended, and no notification follows. An empty list
    // still notifies, and duplicate codes are not filtered out.
    void AddLocations(std::vector<Box<BattleLocationModel>> list) {
        Detail::AppendRecords(Locations, std::move(list));
        OnUpdated.Invoke();
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Locations">(&BattleLocationsModel::Locations));
    }

    friend bool operator==(const BattleLocationsModel&, const BattleLocationsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Battle
