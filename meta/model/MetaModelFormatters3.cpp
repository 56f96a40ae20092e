// Formatters of some of the model's member records, compiled once (declared extern in MetaModel.h).
#include "meta/model/MetaModel.h"

template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Quests::QuestPlannerModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::ChestsModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Common::ChangeLogModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Ads::AdsModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::AutoBattle::AutoBattleModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::DailyLogins::DailyLoginModel>;
