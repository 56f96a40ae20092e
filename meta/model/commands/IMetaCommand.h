#pragma once
// A meta command: built from its arguments, bound to a model, executed once, then asked for its
// transaction (client) or result hash (server).
#include <memory>
#include <string>
#include <string_view>

#include "meta/model/commands/CommandForward.h"
#include "meta/model/serialization/ICommandTransaction.h"

namespace Halvrek::SharedLogic::MetaModels {

class IMetaCommand {
public:
    virtual ~IMetaCommand() = default;

    // Performs the command on the model it was initialised with.
    virtual void Execute() = 0;
    // Binds the command to what it runs on. The settings are shared by every command of a run and
    // may be null only where no command reads them (tests).
    virtual void Initialize(MetaModel& metaModel, GameSettingsModels::GameSettings* gameSettings, MetaRandom& random,
                            ICommandExecutionerProvider& commandsFactory, PostExecuteActions& postExecuteActions) = 0;
    [[nodiscard]] virtual std::unique_ptr<ICommandTransaction> CreateTransaction() = 0;
    // The model hash after execution.
    [[nodiscard]] virtual std::string GetResultHash() = 0;
    // The command's class as the wire names it: namespace, a dot, the class name.
    [[nodiscard]] virtual std::string_view GetCommandType() const = 0;
};

}  // namespace Halvrek::SharedLogic::MetaModels
