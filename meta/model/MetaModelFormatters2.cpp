// Formatters of some of the model's member records, compiled once (declared extern in MetaModel.h).
#include "meta/model/MetaModel.h"

// Each line is an explicit instantiation definition, which makes the compiler emit that
// formatter's non-inline members here. Code that sees the matching extern declaration relies on
// them, so dropping a line can break the link, and a second definition elsewhere breaks the
// one-definition rule.
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameStatisticsModel::GameStatistics>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Tutorials::TutorialsModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Emoji::EmojiCollectionModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Emoji::EmojiDeckSetModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Shop::ShopModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Common::MetaGameTriggers>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Quests::QuestsModel>;
