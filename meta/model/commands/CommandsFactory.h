#pragma once
// The shared command runner that executes transactions (the server's; the client has its own).
// It restores its generator from the model once, when it is made, and keeps it: after every
// command the generator's state is written back into the model. It never runs the queued
// notifications.
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/CommandTable.h"
#include "meta/model/commands/ICommandExecutioner.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/model/random/RandomState.h"
#include "meta/model/serialization/ICommandTransaction.h"

namespace Halvrek::SharedLogic::MetaModels {

class CommandsFactory final : public ICommandExecutioner {
public:
    // Restoring the generator from model.lastRandomState throws when the model holds no valid state.
    // The model, the settings and the table must outlive the factory.
    CommandsFactory(MetaModel& model, GameSettingsModels::GameSettings* gameSettings, const CommandTable& commands);
    CommandsFactory(const CommandsFactory&) = delete;
    CommandsFactory& operator=(const CommandsFactory&) = delete;

    // Builds the command of the transaction and initialises it with a new, empty queue (kept by
    // the factory). Unknown class names and arguments no constructor accepts throw.
    [[nodiscard]] std::unique_ptr<IMetaCommand> CreateCommand(const ICommandTransaction& transaction);
    // Runs one transaction; its result hash, or none when `skipCalcHash`. The generator's state is
    // stored in the model in both cases.
    std::optional<std::string> ExecuteCommand(const ICommandTransaction& transaction, bool skipCalcHash);

    void ExecuteCommand(IMetaCommand& metaCommand, ICommandExecutionerProvider& provider) override;
    void ExecuteCommand(std::string_view commandType, const CommandArgs& args,
                        ICommandExecutionerProvider& provider) override;

    [[nodiscard]] const MetaRandom& Random() const { return random_; }

private:
    std::unique_ptr<IMetaCommand> Build(const ICommandTransaction& transaction) const;
    void StoreRandomState();

    MetaModel& model_;
    GameSettingsModels::GameSettings* gameSettings_;
    const CommandTable& commands_;
    MetaRandom random_;
    // The generator as last written into the model, and what was written: a command that draws
    // nothing leaves both alone, so the state is not encoded again.
    std::optional<MetaRandom> storedRandom_;
    std::optional<RandomState> storedState_;
    // Queues and providers of commands made by CreateCommand, alive as long as the factory.
    std::list<PostExecuteActions> createdQueues_;
    std::list<CommandExecutionerProvider> createdProviders_;
};

}  // namespace Halvrek::SharedLogic::MetaModels
