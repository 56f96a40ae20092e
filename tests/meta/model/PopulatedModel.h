#pragma once
#include "meta/model/MetaModel.h"

namespace Halvrek::SharedLogic::MetaModels::Testing {

// Every record of the model with every stored member away from its zero value, so a member
// missing from a key table (or read into the wrong member) shows as a difference after a round trip.
// Compiled once, in PopulatedModel.cpp: it fills every record of the model.
MetaModel PopulatedModel();

}  // namespace Halvrek::SharedLogic::MetaModels::Testing
