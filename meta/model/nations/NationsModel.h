/*
 * Holds the list of nation records that is serialized under one key, and tells listeners when
 * records are added.
 */
#pragma once
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/nations/NationModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Nations {

class NationsModel {
public:
    Event<> OnUpdated;

    // Starts as an empty array rather than a null one.
    RecordArray<NationModel> Nations = std::vector<Box<NationModel>>{};

    // The list is taken by value and moved on, so a caller can move its own in; OnUpdated is
    // raised once per call, after the append, even for an empty list.
    void AddNation(std::vector<Box<NationModel>> list) {
        Detail::AppendRecords(Nations, std::move(list));
        OnUpdated.Invoke();
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Nations">(&NationsModel::Nations));
    }

    friend bool operator==(const NationsModel&, const NationsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Nations
