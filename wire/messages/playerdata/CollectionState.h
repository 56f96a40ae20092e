/*
 * Wraps a list of CardState records in a record with one key.
 */
#pragma once
// A card collection: the cards opened so far.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/playerdata/CardState.h"

namespace Halvrek::SharedLogic::PlayerData {

class CollectionState {
public:
    RecordArray<CardState> openedCards;

    // The key is a literal, separate from the member name, so renaming the member in code leaves
    // the key as it is.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"openedCards">(&CollectionState::openedCards));
    }

    friend bool operator==(const CollectionState&, const CollectionState&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
