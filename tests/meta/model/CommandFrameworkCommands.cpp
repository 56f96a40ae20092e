// Compiled once for the framework test files: the table instantiates every test command's entry.
#include "tests/meta/model/CommandFrameworkCommands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/meta/model/SettingsStandIn.h"

namespace Halvrek::SharedLogic::MetaModels::Testing {

// The framework's own entries come first and the three test commands are appended, so a test can
// run both kinds through one table.
CommandTable TestTable() {
    auto framework = FrameworkCommandEntries();
    std::vector<CommandFactoryEntry> entries(framework.begin(), framework.end());
    // The constructor takes amount then source, while a transaction lists source then amount. The
    // binding gives the transaction's order, which AddGoldTestCommand::FromTransaction swaps back.
    entries.push_back(MakeCommandEntry<AddGoldTestCommand, CommandConstructor<int32_t, RewardSource>,
                                       TransactionBinding<RewardSource, int32_t>>());
    entries.push_back(MakeCommandEntry<OuterTestCommand, CommandConstructor<int32_t>>());
    // Two constructors are listed because lists read from the wire arrive as untagged values, not
    // as typed vectors.
    entries.push_back(MakeCommandEntry<ListsTestCommand,
                                       CommandConstructor<BaseReward, std::vector<std::string>, std::vector<int32_t>>,
                                       CommandConstructor<BaseReward, UntaggedValue::List, UntaggedValue::List>>());
    return CommandTable(std::move(entries));
}

MetaModel NewModel() {
    MetaModel m{Testing::GameSettingsStandIn{}};
    m.lastRandomState = RandomExtensions::GetState(MetaRandom(10));
    return m;
}

// The queue is run only after ExecuteCommand has returned, so it also holds what nested commands
// queued. The cast throws std::bad_cast for a command not derived from BaseMetaCommand.
void RunOutermost(CommandsFactory& factory, IMetaCommand& command, PostExecuteActions& queue) {
    CommandExecutionerProvider provider(factory, queue);
    factory.ExecuteCommand(command, provider);
    dynamic_cast<BaseMetaCommand&>(command).InvokePostExecutionEvents();
}

std::vector<uint8_t> ArgsBytes(const ICommandTransaction& t) {
    const auto bytes = t.Serialize();
    // "args" key, then the value up to the "resultHash" key.
    const auto key = Hex("A4 61 72 67 73");
    const auto end = Hex("AA 72 65 73 75 6C 74 48 61 73 68");
    auto a = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
    auto b = std::search(bytes.begin(), bytes.end(), end.begin(), end.end());
    EXPECT_TRUE(a != bytes.end() && b != bytes.end());
    // Skips the five key bytes, the A4 header and four letters, so the result starts at the
    // value's own header.
    return {a + static_cast<ptrdiff_t>(key.size()), b};
}

}  // namespace Halvrek::SharedLogic::MetaModels::Testing
