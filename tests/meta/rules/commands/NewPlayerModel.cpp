/*
 * Holds the one instantiation that the header's extern template declaration links against.
 */
#include "tests/meta/rules/commands/NewPlayerModel.h"

template Halvrek::SharedLogic::MetaModels::MetaModel::MetaModel(
    const Halvrek::SharedLogic::GameSettingsModels::GameSettings& gameSettings);
