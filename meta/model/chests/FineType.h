/*
 * Kinds of counter; ChestsModel stores the integer value as FineTypeGroup::TypeId.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::MetaModels::Chests {

enum class FineType : int32_t {
    CopyCard = 0,
    NewCard = 1,
    RuneDrop = 2,
    RuneAmount = 3,
};

}  // namespace Halvrek::SharedLogic::MetaModels::Chests
