#pragma once
// The battle token pool of the war pass.
#include <cstdint>

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

class TokenPoolModel {
public:
    int32_t Tokens = 0;
    Wire::DateTime nextPoolRecoveryTime;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Tokens">(&TokenPoolModel::Tokens),
                         Key<"nextPoolRecoveryTime">(&TokenPoolModel::nextPoolRecoveryTime));
    }

    friend bool operator==(const TokenPoolModel&, const TokenPoolModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
