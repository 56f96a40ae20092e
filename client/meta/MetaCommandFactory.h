#pragma once
// Creates the meta commands the executor runs: the command of a class name, built from the arguments of a
// fired meta signal (its constructor's order) or of a saved transaction (the order it was written in).
// Every command class the client can run is listed in the command table, whose entries match the
// arguments to the class's constructors; the factory is the executor's one way to a command.
#include <memory>
#include <string_view>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::Client::Common {

class MetaCommandFactory {
public:
    // The table must outlive the factory.
    explicit MetaCommandFactory(const SharedLogic::MetaModels::CommandTable& commands) : commands_(&commands) {}

    // Throws UnknownCommandTypeError for a class the table does not list, CommandArgumentsError when no
    // constructor of the class takes the arguments; never gives none.
    [[nodiscard]] std::unique_ptr<SharedLogic::MetaModels::IMetaCommand> InstantiateCommand(
        std::string_view commandType, const SharedLogic::MetaModels::CommandArgs& args,
        SharedLogic::MetaModels::ArgumentOrder order = SharedLogic::MetaModels::ArgumentOrder::Constructor) const {
        return commands_->Create(commandType, args, order);
    }
    [[nodiscard]] const SharedLogic::MetaModels::CommandTable& Commands() const { return *commands_; }

private:
    const SharedLogic::MetaModels::CommandTable* commands_;
};

} // namespace Halvrek::Client::Common
