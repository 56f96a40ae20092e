// The server's replay of a sent transaction, apart from the run's own execution: reading the
// transaction back and copying the model and settings are the costly part to compile.
#include "tests/meta/rules/commands/RulesCommandFixture.h"

#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/SerializerOptions.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace Halvrek::SharedLogic::Testing {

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

}  // namespace Halvrek::SharedLogic::Testing
