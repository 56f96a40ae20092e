#pragma once
// The player's cards, one per card code known to the settings, in the order they were added.
#include <string_view>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/cards/CardModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel {

class CollectionModel {
public:
    Event<> OnCardsUpdated;

    RecordArray<CardModel> Cards = std::vector<Box<CardModel>>{};

    // Old cards, then the new ones in list order; existing cards keep their identity.
    void AddCards(std::vector<Box<CardModel>> list, IPostExecutionEvents& events) {
        Detail::AppendRecords(Cards, std::move(list));
        events.AddPostExecutionEvents([this] { OnCardsUpdated.Invoke(); });
    }

    // The first card with exactly that code decides; false when there is none.
    [[nodiscard]] bool IsCardUnlocked(std::string_view code) const {
        if (!Cards) throw NullReferenceError("null card array");
        for (const auto& c : *Cards)
            if (c->Code && *c->Code == code) return c->Grade >= 0;
        return false;
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Cards">(&CollectionModel::Cards));
    }

    friend bool operator==(const CollectionModel&, const CollectionModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel
