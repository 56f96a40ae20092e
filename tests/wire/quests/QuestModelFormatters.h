#pragma once
// The quests model's and the planner's formatters, compiled once with the meta model (as its header
// declares): the quest tests that do not include the whole model would compile them again.
#include "meta/model/quests/QuestPlannerModel.h"
#include "meta/model/quests/QuestsModel.h"
#include "platform/msgpack/RecordFormatter.h"

extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Quests::QuestsModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Quests::QuestPlannerModel>;
