#pragma once
// What runs commands on a model: the server's factory, or the client's runner.
#include <memory>
#include <string_view>

#include "meta/model/commands/CommandArguments.h"
#include "meta/model/commands/CommandForward.h"

namespace Halvrek::SharedLogic::MetaModels {

class ICommandExecutioner {
public:
    virtual ~ICommandExecutioner() = default;
    // Initialises the command with the executioner's model, settings and generator, the provider
    // and the provider's queue, executes it and stores the generator's state in the model.
    virtual void ExecuteCommand(IMetaCommand& metaCommand, ICommandExecutionerProvider& provider) = 0;
    // Builds the command of that class from the arguments, then as above.
    virtual void ExecuteCommand(std::string_view commandType, const CommandArgs& args,
                                ICommandExecutionerProvider& provider) = 0;
};

}  // namespace Halvrek::SharedLogic::MetaModels
