// Nested commands, the queue and the transaction arguments (the factory and the stored generator
// state are in CommandFrameworkFactoryTest.cpp).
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

// Follows one outer command that runs two nested ones. Model values change at once, while notices
// wait in the shared queue until the outermost command is done.
TEST(CommandFrameworkTest, NestedCommandsShareOneQueueThatRunsWhenTheOutermostEnds) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
    CommandsFactory factory(model, nullptr, table);

    std::vector<std::string> log;
    model.gameResources->Gold->OnChange.Subscribe([&](int32_t v) { log.push_back("gold " + std::to_string(v)); });
    model.gameResources->Gems->OnChange.Subscribe([&](int32_t v) { log.push_back("gems " + std::to_string(v)); });
    model.gameResources->OnCurrencyAccrual.Subscribe(
        [&](Halvrek::SharedLogic::Shop::CurrencyType, int32_t a, RewardSource) { log.push_back("accrual " + std::to_string(a)); });

    OuterTestCommand outer(3);
    PostExecuteActions queue;
    // The steps of RunOutermost are written out here so the test can look at the model and the
    // queue between execution and the running of the queue.
    CommandExecutionerProvider provider(factory, queue);
    factory.ExecuteCommand(outer, provider);
    // The first nested command adds 7 and the second 4, giving 11.
    EXPECT_EQ(model.gameResources->Gold->Value, 11);
    EXPECT_EQ(model.gameResources->Gems->Value, 3);
    EXPECT_TRUE(log.empty()) << "nothing fires before the outermost command's runner runs the queue";
    // Each gold command queues a change notice and an accrual notice, and the gems change queues
    // one: 2 + 1 + 2 = 5.
    EXPECT_EQ(queue.size(), 5u);

    outer.InvokePostExecutionEvents();
    // Notices come in the order the changes were made, across nesting levels. The second gold
    // notice says 4 and not 11, so it carries the amount added and not the new total.
    EXPECT_EQ(log, (std::vector<std::string>{"gold 7", "accrual 7", "gems 3", "gold 4", "accrual 4"}));
}

TEST(CommandFrameworkTest, AnActionQueuedWhileTheQueueRunsRunsInTheSamePass) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
    CommandsFactory factory(model, nullptr, table);
    std::vector<std::string> log;
    ChainTestCommand command(&log);
    PostExecuteActions queue;
    RunOutermost(factory, command, queue);
    // The action queued by the first one goes to the end of the queue, so it runs after "second"
    // but still in this pass.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "queued by first"}));
    // The four are the first action, the null one, the second and the one queued while running.
    // The null action is stored and counted, but passed over when the queue runs.
    EXPECT_EQ(queue.size(), 4u) << "the queue is not cleared";
}

TEST(CommandFrameworkTest, TransactionArgumentsFollowFieldDeclarationOrder) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
    CommandsFactory factory(model, nullptr, table);
    AddGoldTestCommand command(50, RewardSource::Battle);
    PostExecuteActions queue;
    RunOutermost(factory, command, queue);
    const auto t = command.CreateTransaction();
    ASSERT_TRUE(t->GetArgs().has_value());
    // RewardSource::Battle goes into the arguments as the plain integer 4.
    EXPECT_EQ(*t->GetArgs(), (CommandArgs{UntaggedValue(int32_t{4}), UntaggedValue(int32_t{50})}))
        << "[RewardSource, amount], although the constructor takes amount first";
    // 92 opens an array of two, and each D2 is followed by a four-byte big-endian integer: 4, then
    // hex 32, which is 50. The integers keep their full width although both would fit in one byte.
    EXPECT_EQ(ArgsBytes(*t), Hex("92 D2 00 00 00 04 D2 00 00 00 32"));
    EXPECT_EQ(t->GetCommandType(), "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand");
    EXPECT_EQ(t->GetResultHash(), Hashing::GenerateHash(model));
    const auto bytes = t->Serialize();
    // 83 opens a map of three entries and AB an 11-byte key, "commandType". D9 82 announces a text
    // of 130 bytes: the 54 of the type name plus 76 for the assembly part.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 15), Hex("83 AB 63 6F 6D 6D 61 6E 64 54 79 70 65 D9 82"));
    // The log uses the last part of the type name, not the C++ class name, and ends with a space.
    EXPECT_EQ(command.GetLog(), "Command: AddGoldCommand ");
}

// The arguments must be present but empty, since a reader can tell an empty array (90) from nil
// (C0).
TEST(CommandFrameworkTest, ACommandWithoutArgumentsHasAnEmptyArgsArray) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
    CommandsFactory factory(model, nullptr, table);
    Commands::GenerateRandomCommand command;
    PostExecuteActions queue;
    RunOutermost(factory, command, queue);
    const auto t = command.CreateTransaction();
    ASSERT_TRUE(t->GetArgs().has_value());
    EXPECT_TRUE(t->GetArgs()->empty());
    EXPECT_EQ(ArgsBytes(*t), Hex("90")) << "an empty array, not nil";
}
