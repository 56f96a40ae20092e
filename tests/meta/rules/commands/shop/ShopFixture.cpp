// The runner's heavy parts (model hash, wire round trip of the transaction) are built once here.
#include "tests/meta/rules/commands/shop/ShopFixture.h"

#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/SerializerOptions.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace Halvrek::SharedLogic::ShopTesting {

const MetaModels::CommandTable& ShopTable() {
    static const MetaModels::CommandTable table = [] {
        const auto& production = MetaModels::MetaCommandTable();
        std::vector<MetaModels::CommandFactoryEntry> all(production.Entries().begin(), production.Entries().end());
        if (!production.Contains(ArenaCheckStandIn::CommandTypeName))
            all.push_back(MetaModels::MakeCommandEntry<ArenaCheckStandIn, MetaModels::CommandConstructor<DateTime>>());
        return MetaModels::CommandTable(std::move(all));
    }();
    return table;
}

std::unique_ptr<MetaModels::ICommandTransaction> ShopRun::Execute(MetaModels::BaseMetaCommand& command) {
    const MetaModels::MetaModel before = model;
    MetaModels::PostExecuteActions queue;
    {
        MetaModels::CommandsFactory factory(model, &settings, ShopTable());
        MetaModels::CommandExecutionerProvider provider(factory, queue);
        factory.ExecuteCommand(command, provider);
    }
    command.InvokePostExecutionEvents();
    auto transaction = command.CreateTransaction();
    EXPECT_EQ(ServerHash(before, *transaction), transaction->GetResultHash()) << command.GetCommandType();
    // The hash comes from the bytes kept of unchanged members: it must be the whole model's.
    EXPECT_EQ(transaction->GetResultHash(), Hashing::GenerateHash(model)) << command.GetCommandType();
    return transaction;
}

std::optional<std::string> ShopRun::ServerHash(const MetaModels::MetaModel& start,
                                               const MetaModels::ICommandTransaction& sent) {
    Wire::TypeNameRegistry names;
    ShopTable().RegisterTypeNames(names);
    Wire::SerializerOptions options = Wire::SerializerOptions::Default();
    options.TypeNames = &names;
    const auto received =
        Wire::MessagePackSerializer::Deserialize<MetaModels::CommandTransaction>(sent.Serialize(), options);
    MetaModels::MetaModel server = start;
    GameSettings serverSettings = settings;
    MetaModels::CommandsFactory factory(server, &serverSettings, ShopTable());
    return factory.ExecuteCommand(received, false);
}

std::string ShopRun::Hash() const { return Hashing::GenerateHash(model); }

}  // namespace Halvrek::SharedLogic::ShopTesting
