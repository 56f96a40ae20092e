#pragma once
// Base of the commands that take from one currency counter. A spend never checks the balance:
// callers that must refuse a purchase check it first.
#include <cstdint>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class BaseSpendResourceCommand : public BaseMetaCommand {
public:
    const int32_t amount;

protected:
    explicit BaseSpendResourceCommand(int32_t amount) : amount(amount) {}
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(amount); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
