#pragma once
// The record behind a nullable model member, for changing it; a null one throws.
#include "meta/model/Box.h"

namespace Halvrek::SharedLogic::Quests {

template <class T>
[[nodiscard]] auto& Ref(T& value) {
    if (!value) throw NullReferenceError("null model reference");
    return *value;
}

}  // namespace Halvrek::SharedLogic::Quests
