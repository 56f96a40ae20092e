/*
 * Holds the explicit instantiation that the header's extern template declaration refers to.
 */
#include "tests/meta/model/SettingsStandIn.h"

template Halvrek::SharedLogic::MetaModels::MetaModel::MetaModel(
    const Halvrek::SharedLogic::MetaModels::Testing::GameSettingsStandIn& gameSettings);
