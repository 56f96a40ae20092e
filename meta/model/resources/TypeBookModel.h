/*
 * Book stacks as an instance of the shared stack model; the name must be specialised before
 * TypeStackModel<BookType> is instantiated.
 */
#pragma once
#include "meta/model/resources/BookType.h"
#include "meta/model/resources/TypeStackModel.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

template <>
inline constexpr std::string_view StackModelTypeName<BookType> = "Halvrek.SharedLogic.MetaModels.ResourceModel.TypeBookModel";
using TypeBookModel = TypeStackModel<BookType>;

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
