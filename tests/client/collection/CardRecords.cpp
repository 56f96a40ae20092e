// A card's record in the model, compiled once for the collection tests.
#include "tests/client/collection/CardRecords.h"

#include "meta/model/MetaModel.h"

namespace Halvrek::Testing {

SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel* FindCardRecord(SharedLogic::MetaModels::MetaModel& model,
                                                                                const std::string& code) {
    for (auto& c : *model.collection->Cards)
        if (c->Code == code) return &*c;
    return nullptr;
}

}  // namespace Halvrek::Testing
