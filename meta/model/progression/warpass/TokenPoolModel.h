#pragma once
// The battle token pool of the war pass.
#include <cstdint>

#include "wire/core/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

class TokenPoolModel {
public:
    int32_t Tokens = 0;
    Wire::DateTime nextPoolRecoveryTime;

    friend bool operator==(const TokenPoolModel&, const TokenPoolModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
