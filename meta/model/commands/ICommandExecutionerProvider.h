#pragma once
// How a running command runs nested commands: on the same model, generator, runner and queue.
#include <memory>
#include <string_view>

#include "meta/model/commands/CommandArguments.h"
#include "meta/model/commands/CommandForward.h"

namespace Halvrek::SharedLogic::MetaModels {

class ICommandExecutionerProvider {
public:
    virtual ~ICommandExecutionerProvider() = default;
    [[nodiscard]] virtual PostExecuteActions& GetPostExecuteActions() = 0;
    // Runs a command the caller keeps alive.
    virtual void ExecuteCommand(IMetaCommand& metaCommand) = 0;
    // Runs a command and keeps it alive as long as the provider, so that what it queued may still
    // refer to it when the queue runs.
    virtual void ExecuteCommand(std::unique_ptr<IMetaCommand> metaCommand) = 0;
    virtual void ExecuteCommand(std::string_view commandType, const CommandArgs& args) = 0;
};

}  // namespace Halvrek::SharedLogic::MetaModels
