/*
 * Gathers DecksSetup records in one list under a single key.
 */
#pragma once
// The deck setups of every battle mode.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/playerdata/DecksSetup.h"

namespace Halvrek::SharedLogic::PlayerData {

class DecksState {
public:
    // The mode is a field inside each element, not a map key, so the type itself does not rule out
    // two setups with the same mode.
    RecordArray<DecksSetup> decks;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"decks">(&DecksState::decks));
    }

    friend bool operator==(const DecksState&, const DecksState&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
