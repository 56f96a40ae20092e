#pragma once
// Book stacks use the same kinds, values and names as rune stacks.
#include <cstdint>
#include <string_view>

#include "meta/model/resources/RuneType.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

enum class BookType : int32_t {
    Universal = 0,
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Hero = 5,
    Rome = 6,
    Celt = 7,
    Africa = 8,
    China = 9,
    Hun = 10,
    Greek = 11,
};

[[nodiscard]] constexpr std::string_view EnumName(BookType t) { return EnumName(static_cast<RuneType>(t)); }

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
