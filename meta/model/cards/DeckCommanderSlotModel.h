#pragma once
#include <string>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Cards::Decks {

class DeckCommanderSlotModel {
public:
    Event<> OnChanged;

    NullableString Code = std::string();  // empty text when there is no commander

    void SetChanged() { OnChanged.Invoke(); }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Code">(&DeckCommanderSlotModel::Code));
    }

    friend bool operator==(const DeckCommanderSlotModel&, const DeckCommanderSlotModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Cards::Decks
