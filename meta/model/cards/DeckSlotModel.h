#pragma once
#include <cstdint>
#include <string>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Cards::Decks {

class DeckSlotModel {
public:
    Event<> OnCardChanged;
    Event<> OnCopiesChanged;

    NullableString CardCode = std::string();  // empty text when the slot is free
    int32_t Amount = 0;

    // The deck commands change the slot directly and then raise these at once.
    void SetCardChanged() { OnCardChanged.Invoke(); }
    void SetCopiesChanged() { OnCopiesChanged.Invoke(); }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"CardCode">(&DeckSlotModel::CardCode),
                         Key<"Amount">(&DeckSlotModel::Amount));
    }

    friend bool operator==(const DeckSlotModel&, const DeckSlotModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Cards::Decks
