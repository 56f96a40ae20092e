// The factory rebuilding commands from the wire, and the stored generator state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/commands/FrameworkCommandEntries.h"
#include "meta/model/commands/GenerateRandomCommand.h"
#include "meta/model/commands/RandomTestCommand.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "tests/meta/model/CommandFrameworkCommands.h"
#include "tests/meta/model/SettingsStandIn.h"
#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/SerializerOptions.h"
#include "platform/msgpack/TypeNameRegistry.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels;
using namespace Halvrek::SharedLogic::MetaModels::Testing;

// Plays both ends for each command: the client runs it and serializes its transaction, then the
// server, starting from an equal model, rebuilds and runs it. Both must end with the same hash and
// the same model.
TEST(CommandFrameworkTest, TheFactoryRebuildsAnEqualCommandFromTheWire) {
    const CommandTable table = TestTable();
    Halvrek::Wire::TypeNameRegistry names;
    table.RegisterTypeNames(names);
    Halvrek::Wire::SerializerOptions options = Halvrek::Wire::SerializerOptions::Default();
    // The options hold only a pointer to the registry, so names must outlive every Deserialize
    // call that uses them.
    options.TypeNames = &names;

    const BaseReward reward(RewardType::Gold, "gold", 25);
    struct Case {
        std::function<std::unique_ptr<BaseMetaCommand>()> make;
    };
    // The factories build a fresh command on each call. The lists case captures reward by
    // reference, so reward has to stay alive for the whole loop, and its 300 covers an integer
    // that does not fit one byte.
    const Case cases[] = {
        {[] { return std::make_unique<AddGoldTestCommand>(50, RewardSource::Shop); }},
        {[] { return std::make_unique<OuterTestCommand>(2); }},
        {[&] { return std::make_unique<ListsTestCommand>(reward, std::vector<std::string>{"a", "b"}, std::vector<int32_t>{1, 300}); }},
        {[] { return std::make_unique<Commands::RandomTestCommand>(); }},
    };
    for (const auto& c : cases) {
        MetaModel clientModel = NewModel();
        // Copied before the client runs anything, so both sides start from the same generator
        // state. Copied later, the server would apply the command a second time on top of the
        // client's result.
        MetaModel serverModel = clientModel;
        CommandsFactory client(clientModel, nullptr, table);
        auto command = c.make();
        PostExecuteActions queue;
        RunOutermost(client, *command, queue);
        // Taken after the run, because the transaction carries the hash of the model as the
        // command left it, and the server's hash is compared with that.
        const auto sent = command->CreateTransaction();

        const auto received = Serializer::Deserialize<CommandTransaction>(sent->Serialize(), options);
        CommandsFactory server(serverModel, nullptr, table);
        // This command is only inspected and never executed. The server model therefore changes
        // once, in the ExecuteCommand call below.
        const auto rebuilt = server.CreateCommand(received);
        EXPECT_EQ(rebuilt->GetCommandType(), command->GetCommandType());
        // For the gold command both sides must read [Shop, 50]. Binding the values in constructor
        // order would swap them and show up here.
        EXPECT_EQ(rebuilt->CreateTransaction()->GetArgs(), sent->GetArgs()) << "the same arguments, in the same order";

        // False means the hash is not skipped, so the server returns one to compare with the
        // client's.
        const auto hash = server.ExecuteCommand(received, false);
        EXPECT_EQ(hash, sent->GetResultHash()) << command->GetCommandType();
        EXPECT_TRUE(serverModel == clientModel);
    }
}

// Covers three places that refuse bad input: the lookup by name, the conversion of arguments to
// constructor parameters, and the building of a table. The successful conversions in the middle
// pin down which argument order applies when.
TEST(CommandFrameworkTest, UnknownNamesAndUnfitArgumentsAreRefused) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
    CommandsFactory factory(model, nullptr, table);
    EXPECT_THROW((void)table.Create("Halvrek.SharedLogic.MetaModels.Commands.NoSuchCommand", {}), UnknownCommandTypeError);
    // The last part of this name does exist in the table, but under another namespace. The lookup
    // must go by the full name and not by the short one.
    EXPECT_THROW((void)factory.CreateCommand(CommandTransaction("Halvrek.Other.AddGoldCommand", CommandArgs{}, std::nullopt)),
                 UnknownCommandTypeError);
    // A transaction without a type name gives the same error as an unknown name.
    EXPECT_THROW((void)factory.CreateCommand(CommandTransaction(std::nullopt, CommandArgs{}, std::nullopt)),
                 UnknownCommandTypeError);

    const std::string gold(AddGoldTestCommand::CommandTypeName);
    EXPECT_THROW((void)table.Create(gold, {UntaggedValue(int32_t{1})}), CommandArgumentsError) << "wrong count";
    // 1 << 40 is 1099511627776, far above the int32_t maximum of 2147483647. It must be refused,
    // since cutting it to 32 bits would quietly give an amount of 0.
    EXPECT_THROW((void)table.Create(gold, {UntaggedValue(int64_t{1} << 40), UntaggedValue(int32_t{1})}),
                 CommandArgumentsError)
        << "an integer that does not fit the parameter";
    // Text is not parsed as a number, even when it holds only digits.
    EXPECT_THROW((void)table.Create(gold, {UntaggedValue("1"), UntaggedValue(int32_t{1})}), CommandArgumentsError);
    // Integers of any width convert, also into an enumeration parameter; a transaction binds in
    // field order, a nested command by name in constructor order.
    auto made = table.Create(gold, {UntaggedValue(uint8_t{200}), UntaggedValue(int16_t{3})});
    // Without an order argument the values follow the constructor, so 200 is the amount and 3
    // becomes RewardSource::WarPass.
    EXPECT_EQ(dynamic_cast<AddGoldTestCommand&>(*made).amount, 200);
    EXPECT_EQ(dynamic_cast<AddGoldTestCommand&>(*made).RewardSource_, RewardSource::WarPass);
    // The same two values swapped, source first as in a transaction, must build the same command.
    made = table.Create(gold, {UntaggedValue(uint8_t{3}), UntaggedValue(int16_t{200})}, ArgumentOrder::Transaction);
    EXPECT_EQ(dynamic_cast<AddGoldTestCommand&>(*made).amount, 200);
    EXPECT_EQ(dynamic_cast<AddGoldTestCommand&>(*made).RewardSource_, RewardSource::WarPass);

    // Two entries with one type name would make the lookup ambiguous, so the table refuses them
    // when it is built.
    EXPECT_THROW(CommandTable({MakeCommandEntry<OuterTestCommand, CommandConstructor<int32_t>>(),
                               MakeCommandEntry<OuterTestCommand, CommandConstructor<int32_t>>()}),
                 std::invalid_argument);

    // The wire reader refuses a name outside the table.
    Halvrek::Wire::TypeNameRegistry names;
    table.RegisterTypeNames(names);
    // The registry knows a command by its type name followed by the assembly part, which is the
    // form the wire uses, while the table is asked with the bare type name.
    EXPECT_TRUE(names.Contains(std::string(gold) + ", Halvrek.SharedLogic, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"));
    EXPECT_FALSE(names.Contains("Halvrek.SharedLogic.MetaModels.Commands.NoSuchCommand, Halvrek.SharedLogic, "
                                "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"));
}

// Passing true leaves out the hash but not the saving of the generator. Without the saved state
// the next command would draw the same numbers again.
TEST(CommandFrameworkTest, SkippingTheHashStillStoresTheGeneratorState) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
    const auto before = model.lastRandomState;
    CommandsFactory factory(model, nullptr, table);
    const auto hash = factory.ExecuteCommand(
        CommandTransaction(std::string(Commands::RandomTestCommand::CommandTypeName), CommandArgs{}, std::nullopt), true);
    EXPECT_FALSE(hash.has_value());
    EXPECT_FALSE(model.lastRandomState == before);
    // Replays the command's draw on a second generator restored from the state saved before the
    // run.
    MetaRandom expected = RandomExtensions::Restore(before.Get());
    // This call also advances expected by one draw, so it has to come before the state comparison
    // below.
    EXPECT_EQ(model.gameResources->Gold->Value, expected.Next());
    EXPECT_TRUE(model.lastRandomState == Box<RandomState>(RandomExtensions::GetState(expected)));
}

TEST(CommandFrameworkTest, GenerateRandomChangesOnlyTheStoredStateByOneDraw) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
    // A value other than the default, set before the snapshot, so that a command that wrote or
    // reset gold would be noticed.
    model.gameResources->Gold->Value = 17;
    const MetaModel before = model;
    CommandsFactory factory(model, nullptr, table);
    const auto hash = factory.ExecuteCommand(
        CommandTransaction(std::string(Commands::GenerateRandomCommand::CommandTypeName), CommandArgs{}, std::nullopt),
        false);

    MetaRandom expected = RandomExtensions::Restore(before.lastRandomState.Get());
    (void)expected.Next();
    EXPECT_TRUE(model.lastRandomState == Box<RandomState>(RandomExtensions::GetState(expected)));
    EXPECT_TRUE(factory.Random() == expected) << "the runner keeps its own generator, one draw further";
    // With the old generator state put back into a copy, any remaining difference from the
    // snapshot would be a change the command should not make.
    MetaModel rest = model;
    rest.lastRandomState = before.lastRandomState;
    EXPECT_TRUE(rest == before) << "nothing else changes";
    // The returned hash matches the model with its new generator state, so the state is stored
    // before the hash is computed.
    EXPECT_EQ(hash, Hashing::GenerateHash(model));
}

// The command is built directly and never passed to a factory, so it has no model or queue. Both
// calls must throw instead of reaching through an unset pointer.
TEST(CommandFrameworkTest, UsingACommandBeforeInitializeIsRefused) {
    Commands::RandomTestCommand command;
    EXPECT_THROW(command.Execute(), std::logic_error);
    EXPECT_THROW(command.AddPostExecutionEvents([] {}), std::logic_error);
}
