#pragma once
// A new player's model from the real settings reaches every record of the model: made once, in
// NewPlayerModel.cpp, for all the rules test files.
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

extern template Halvrek::SharedLogic::MetaModels::MetaModel::MetaModel(
    const Halvrek::SharedLogic::GameSettingsModels::GameSettings& gameSettings);
