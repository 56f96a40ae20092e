#pragma once
// Book stacks use the same kinds, values and names as rune stacks.
#include <cstdint>
#include <string_view>

#include "meta/model/resources/RuneType.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

enum class BookType : int32_t { HALVREK_STACK_KINDS(HALVREK_STACK_KIND_VALUE) };

[[nodiscard]] constexpr std::string_view EnumName(BookType t) { return EnumName(static_cast<RuneType>(t)); }

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
