// Formatters of some of the model's member records, compiled once (declared extern in MetaModel.h).
#include "meta/model/MetaModel.h"

// Each line here pairs with an extern template line in MetaModel.h. Dropping one while its extern
// stays can leave files that use the formatter with undefined symbols at link time; repeating one
// in another source file breaks the rule of one explicit instantiation definition per program.
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::RandomState>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::ResourceModel::GameResources>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgression>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel::CollectionModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Nations::NationsModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckSetsModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Battle::BattleLocationsModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Battle::BattleVariantsModel>;
