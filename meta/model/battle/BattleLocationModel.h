/*
 * Holds one battle location's code and unlock flag, and notifies subscribers when the location is
 * unlocked. Only the code and the flag are listed as wire members.
 */
#pragma once
#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Battle {

class BattleLocationModel {
public:
    Event<> OnUnlocked;

    NullableString Code;
    bool IsUnlocked = false;

    // The flag is set first, so handlers already see the location as unlocked. A repeated call
    // notifies again.
    void Unlock() {
        IsUnlocked = true;
        OnUnlocked.Invoke();
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Code">(&BattleLocationModel::Code),
                         Key<"IsUnlocked">(&BattleLocationModel::IsUnlocked));
    }

    friend bool operator==(const BattleLocationModel&, const BattleLocationModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Battle
