#pragma once
// The deck sets, one per battle mode. Deck notifications are raised during the command.
#include <string>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/cards/AddCardResultType.h"
#include "meta/model/cards/DeckSetModel.h"
#include "meta/model/cards/SetCommanderResultType.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Cards::Decks {

class DeckSetsModel {
public:
    Event<> OnUpdated;
    Event<SetCommanderResultType, NullableString> OnAddCommanderResult;
    Event<AddCardResultType, NullableString> OnAddCardResult;

    RecordArray<DeckSetModel> DeckSets = std::vector<Box<DeckSetModel>>{};

    void AddDeckSets(std::vector<Box<DeckSetModel>> list) {
        Detail::AppendRecords(DeckSets, std::move(list));
        OnUpdated.Invoke();
    }
    // Outcome reports of the deck commands; nothing is stored.
    void SetAddCardResult(AddCardResultType result, NullableString code) { OnAddCardResult.Invoke(result, std::move(code)); }
    void SetAddCommanderResult(SetCommanderResultType result, NullableString code) {
        OnAddCommanderResult.Invoke(result, std::move(code));
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"DeckSets">(&DeckSetsModel::DeckSets));
    }

    friend bool operator==(const DeckSetsModel&, const DeckSetsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Cards::Decks
