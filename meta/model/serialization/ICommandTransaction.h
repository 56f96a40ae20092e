#pragma once
// One executed command as sent to the meta server: its class, its argument values, the model hash after it.
#include <optional>
#include <string>
#include <vector>

#include "meta/model/serialization/UntaggedValue.h"

namespace Halvrek::SharedLogic::MetaModels {

class ICommandTransaction {
public:
    virtual ~ICommandTransaction() = default;
    [[nodiscard]] virtual std::vector<uint8_t> Serialize() const = 0;
    // The command class's full name ("Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand"); none when unset.
    [[nodiscard]] virtual const std::optional<std::string>& GetCommandType() const = 0;
    [[nodiscard]] virtual const std::optional<std::vector<UntaggedValue>>& GetArgs() const = 0;
    [[nodiscard]] virtual const std::optional<std::string>& GetResultHash() const = 0;
};

} // namespace Halvrek::SharedLogic::MetaModels
