#pragma once
// Base of the commands that add to one currency counter.
#include <cstdint>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class BaseAddResourceCommand : public BaseMetaCommand {
public:
    const int32_t amount;

protected:
    explicit BaseAddResourceCommand(int32_t amount) : amount(amount) {}
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(amount); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
