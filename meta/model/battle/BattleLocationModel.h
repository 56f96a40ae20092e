#pragma once
#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::MetaModels::Battle {

class BattleLocationModel {
public:
    Event<> OnUnlocked;

    NullableString Code;
    bool IsUnlocked = false;

    void Unlock() {
        IsUnlocked = true;
        OnUnlocked.Invoke();
    }

    friend bool operator==(const BattleLocationModel&, const BattleLocationModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Battle
