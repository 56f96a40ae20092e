#pragma once
#include <string>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::MetaModels::Cards::Decks {

class DeckCommanderSlotModel {
public:
    Event<> OnChanged;

    NullableString Code = std::string();  // empty text when there is no commander

    void SetChanged() { OnChanged.Invoke(); }

    friend bool operator==(const DeckCommanderSlotModel&, const DeckCommanderSlotModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Cards::Decks
