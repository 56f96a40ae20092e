#pragma once
// A meta signal: a client service's request to change the model, carrying the bound command's
// constructor arguments in constructor order.
#include "meta/model/commands/CommandArgs.h"

namespace Halvrek::Meta {

class IMetaSignal {
public:
    virtual ~IMetaSignal() = default;
    [[nodiscard]] virtual SharedLogic::MetaModels::CommandArgs GetArgs() const = 0;
};

}  // namespace Halvrek::Meta
