#pragma once
// A card's record in the model, found in CardRecords.cpp: the tests that edit one record read the
// card model's header only, not the whole model's.
#include <string>

#include "meta/model/MetaModelForward.h"
#include "meta/model/cards/CardModel.h"

namespace Halvrek::Testing {

// The record of `code` in the model's collection, or null.
SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel* FindCardRecord(SharedLogic::MetaModels::MetaModel& model,
                                                                                const std::string& code);

}  // namespace Halvrek::Testing
