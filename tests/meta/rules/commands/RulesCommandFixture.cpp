/*
 * Runs one command on the model and holds its result against two independent hashes: the replay's,
 * which starts from a copy taken before the command, and one computed from the whole model.
 * Notifications are counted after the command and run before the transaction is created, so that
 * order must stay. The constructor fixes the random state, so equal runs draw alike.
 */
#include "tests/meta/rules/commands/RulesCommandFixture.h"

#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/hashing/Hashing.h"

namespace Halvrek::SharedLogic::Testing {

RulesCommandRun::RulesCommandRun(GameSettingsModels::GameSettings gameSettings)
    : settings(std::move(gameSettings)), model(settings) {
    model.lastRandomState = RandomExtensions::GetState(MetaRandom(77));
}

std::unique_ptr<MetaModels::ICommandTransaction> RulesCommandRun::Execute(MetaModels::BaseMetaCommand& command) {
    const MetaModels::MetaModel before = model;
    // Declared outside the inner block so that the queue outlives the factory and provider, which
    // are gone when the events run.
    MetaModels::PostExecuteActions queue;
    {
        MetaModels::CommandsFactory factory(model, &settings, MetaModels::MetaCommandTable());
        MetaModels::CommandExecutionerProvider provider(factory, queue);
        factory.ExecuteCommand(command, provider);
    }
    queuedCount = queue.size();
    command.InvokePostExecutionEvents();
    auto transaction = command.CreateTransaction();
    EXPECT_EQ(ServerHash(before, *transaction), transaction->GetResultHash()) << command.GetCommandType();
    // The hash comes from the bytes kept of unchanged members: it must be the whole model's.
    EXPECT_EQ(transaction->GetResultHash(), Hashing::GenerateHash(model)) << command.GetCommandType();
    return transaction;
}

std::string RulesCommandRun::Hash() const { return Hashing::GenerateHash(model); }

}  // namespace Halvrek::SharedLogic::Testing
