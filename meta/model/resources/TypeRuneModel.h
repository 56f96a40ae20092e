/*
 * Rune stacks as an instance of the shared stack model; the name must be specialised before
 * TypeStackModel<RuneType> is instantiated.
 */
#pragma once
#include "meta/model/resources/RuneType.h"
#include "meta/model/resources/TypeStackModel.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

template <>
inline constexpr std::string_view StackModelTypeName<RuneType> = "Halvrek.SharedLogic.MetaModels.ResourceModel.TypeRuneModel";
using TypeRuneModel = TypeStackModel<RuneType>;

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
