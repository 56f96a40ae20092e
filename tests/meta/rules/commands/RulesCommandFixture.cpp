#include "tests/meta/rules/commands/RulesCommandFixture.h"

#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/SerializerOptions.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace Halvrek::SharedLogic::Testing {

RulesCommandRun::RulesCommandRun(GameSettingsModels::GameSettings gameSettings)
    : settings(std::move(gameSettings)), model(settings) {
    model.lastRandomState = RandomExtensions::GetState(MetaRandom(77));
}

std::unique_ptr<MetaModels::ICommandTransaction> RulesCommandRun::Execute(MetaModels::BaseMetaCommand& command) {
    const MetaModels::MetaModel before = model;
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
    return transaction;
}

std::optional<std::string> RulesCommandRun::ServerHash(const MetaModels::MetaModel& start,
                                                       const MetaModels::ICommandTransaction& sent) {
    Wire::TypeNameRegistry names;
    MetaModels::MetaCommandTable().RegisterTypeNames(names);
    Wire::SerializerOptions options = Wire::SerializerOptions::Default();
    options.TypeNames = &names;
    const auto received =
        Wire::MessagePackSerializer::Deserialize<MetaModels::CommandTransaction>(sent.Serialize(), options);
    MetaModels::MetaModel server = start;
    GameSettingsModels::GameSettings serverSettings = settings;
    MetaModels::CommandsFactory factory(server, &serverSettings, MetaModels::MetaCommandTable());
    return factory.ExecuteCommand(received, false);
}

std::string RulesCommandRun::Hash() const { return Hashing::GenerateHash(model); }

}  // namespace Halvrek::SharedLogic::Testing
