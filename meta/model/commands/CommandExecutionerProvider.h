/*
 * Gives nested commands one way to run: each ExecuteCommand overload hands the executioner this
 * same object, so the whole nesting shares one queue. Commands received by unique_ptr are also
 * owned here until the provider is destroyed.
 */
#pragma once
// The provider of one outermost command: forwards to its executioner, passing itself, and holds
// the queue shared by the outermost command and every command nested in it.
#include <memory>
#include <string_view>
#include <vector>

#include "meta/model/commands/ICommandExecutioner.h"
#include "meta/model/commands/ICommandExecutionerProvider.h"
#include "meta/model/commands/IMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

class CommandExecutionerProvider final : public ICommandExecutionerProvider {
public:
    CommandExecutionerProvider(ICommandExecutioner& executioner, PostExecuteActions& postExecuteActions)
        : executioner_(executioner), postExecuteActions_(postExecuteActions) {}
    CommandExecutionerProvider(const CommandExecutionerProvider&) = delete;
    CommandExecutionerProvider& operator=(const CommandExecutionerProvider&) = delete;

    [[nodiscard]] PostExecuteActions& GetPostExecuteActions() override { return postExecuteActions_; }
    void ExecuteCommand(IMetaCommand& metaCommand) override { executioner_.ExecuteCommand(metaCommand, *this); }
    void ExecuteCommand(std::unique_ptr<IMetaCommand> metaCommand) override {
        // Taken before the move, which leaves metaCommand null; the pointer passed in must not be
        // null. The reference stays valid if deeper nesting makes nested_ grow, since only the
        // unique_ptrs move.
        IMetaCommand& command = *metaCommand;
        nested_.push_back(std::move(metaCommand));
        executioner_.ExecuteCommand(command, *this);
    }
    void ExecuteCommand(std::string_view commandType, const CommandArgs& args) override {
        executioner_.ExecuteCommand(commandType, args, *this);
    }

private:
    // Both references are borrowed, so their targets must outlive the provider.
    ICommandExecutioner& executioner_;
    PostExecuteActions& postExecuteActions_;
    // Keeps commands alive after they return, for queued actions that may still refer to them.
    std::vector<std::unique_ptr<IMetaCommand>> nested_;
};

}  // namespace Halvrek::SharedLogic::MetaModels
