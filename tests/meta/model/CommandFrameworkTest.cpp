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
#include "tests/meta/model/SettingsStandIn.h"
#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/SerializerOptions.h"
#include "platform/msgpack/TypeNameRegistry.h"

// A game settings type is never complete here: the framework only passes it along.
namespace Halvrek::SharedLogic::GameSettingsModels {
class GameSettings;
}

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels;
using Halvrek::SharedLogic::MetaModels::Commands::RewardSource;
using Halvrek::Wire::Testing::Hex;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;
namespace Serializer = Halvrek::Wire::MessagePackSerializer;

namespace {

// Commands of the shapes the rules layer has. A base declaring `amount`, a command declaring
// RewardSource: the transaction lists the command's own field first.
class BaseAddResourceTestCommand : public BaseMetaCommand {
public:
    const int32_t amount;

protected:
    explicit BaseAddResourceTestCommand(int32_t amount) : amount(amount) {}
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(amount); }
};

class AddGoldTestCommand final : public BaseAddResourceTestCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand";
    const RewardSource RewardSource_;

    AddGoldTestCommand(int32_t amount, RewardSource rewardSource)
        : BaseAddResourceTestCommand(amount), RewardSource_(rewardSource) {}
    // Transaction values come in field order.
    static std::unique_ptr<AddGoldTestCommand> FromTransaction(RewardSource rewardSource, int32_t amount) {
        return std::make_unique<AddGoldTestCommand>(amount, rewardSource);
    }

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override {
        auto& resources = *metaModel().gameResources;
        resources.Gold->Add(amount, *this);
        const int32_t a = amount;
        const RewardSource s = RewardSource_;
        AddPostExecutionEvents([&resources, a, s] { resources.InvokeOnCurrencyAccrual(Halvrek::SharedLogic::Shop::CurrencyType::Gold, a, s); });
    }

protected:
    [[nodiscard]] CommandArgs GetArgs() const override {
        return CommandArguments::Then(CommandArguments::Args(RewardSource_), BaseAddResourceTestCommand::GetArgs());
    }
};

// Runs a nested gold command, then changes gems and queues its own notice.
class OuterTestCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.OuterTestCommand";
    const int32_t gems;
    explicit OuterTestCommand(int32_t gems) : gems(gems) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override {
        executioner().ExecuteCommand(std::make_unique<AddGoldTestCommand>(7, RewardSource::Battle));
        metaModel().gameResources->Gems->Add(gems, *this);
        // A nested command built from its class name and untagged arguments.
        // By name the arguments come in constructor order: amount 4, reward source 1.
        executioner().ExecuteCommand(AddGoldTestCommand::CommandTypeName, CommandArguments::Args(int32_t{4}, int32_t{1}));
    }

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(gems); }
};

// Arguments that are a record and lists; a second constructor takes the lists as read back.
class ListsTestCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.ListsTestCommand";
    const BaseReward Reward;
    const std::vector<std::string> Cards;
    const std::vector<int32_t> Amounts;
    ListsTestCommand(BaseReward reward, std::vector<std::string> cards, std::vector<int32_t> amounts)
        : Reward(std::move(reward)), Cards(std::move(cards)), Amounts(std::move(amounts)) {}
    ListsTestCommand(BaseReward reward, UntaggedValue::List cards, UntaggedValue::List amounts)
        : ListsTestCommand(std::move(reward), Convert<std::string>(cards), Convert<int32_t>(amounts)) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override { metaModel().gameResources->Gold->Value += Reward.Value; }

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(Reward, Cards, Amounts); }

private:
    template <class T>
    static std::vector<T> Convert(const UntaggedValue::List& list) {
        std::vector<T> out;
        for (const auto& v : list) out.push_back(CommandArguments::FromArg<T>(v).value());
        return out;
    }
};

// Queues a notice whose action queues another one.
class ChainTestCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.ChainTestCommand";
    explicit ChainTestCommand(std::vector<std::string>* log) : log_(log) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override {
        AddPostExecutionEvents([this] {
            log_->push_back("first");
            AddPostExecutionEvents([this] { log_->push_back("queued by first"); });
        });
        AddPostExecutionEvents(nullptr);
        AddPostExecutionEvents([this] { log_->push_back("second"); });
    }

private:
    std::vector<std::string>* log_;
};

CommandTable TestTable() {
    auto framework = FrameworkCommandEntries();
    std::vector<CommandFactoryEntry> entries(framework.begin(), framework.end());
    entries.push_back(MakeCommandEntry<AddGoldTestCommand, CommandConstructor<int32_t, RewardSource>,
                                       TransactionBinding<RewardSource, int32_t>>());
    entries.push_back(MakeCommandEntry<OuterTestCommand, CommandConstructor<int32_t>>());
    entries.push_back(MakeCommandEntry<ListsTestCommand,
                                       CommandConstructor<BaseReward, std::vector<std::string>, std::vector<int32_t>>,
                                       CommandConstructor<BaseReward, UntaggedValue::List, UntaggedValue::List>>());
    return CommandTable(std::move(entries));
}

// A new player's model as the server sends it: with a stored generator state.
MetaModel NewModel() {
    MetaModel m{Testing::GameSettingsStandIn{}};
    m.lastRandomState = RandomExtensions::GetState(MetaRandom(10));
    return m;
}

// What the client's runner does for one outermost command: one queue, one provider, run the
// queue when the command has finished.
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
    return {a + static_cast<ptrdiff_t>(key.size()), b};
}

}  // namespace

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
    CommandExecutionerProvider provider(factory, queue);
    factory.ExecuteCommand(outer, provider);
    EXPECT_EQ(model.gameResources->Gold->Value, 11);
    EXPECT_EQ(model.gameResources->Gems->Value, 3);
    EXPECT_TRUE(log.empty()) << "nothing fires before the outermost command's runner runs the queue";
    EXPECT_EQ(queue.size(), 5u);

    outer.InvokePostExecutionEvents();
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
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "queued by first"}));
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
    EXPECT_EQ(*t->GetArgs(), (CommandArgs{UntaggedValue(int32_t{4}), UntaggedValue(int32_t{50})}))
        << "[RewardSource, amount], although the constructor takes amount first";
    EXPECT_EQ(ArgsBytes(*t), Hex("92 D2 00 00 00 04 D2 00 00 00 32"));
    EXPECT_EQ(t->GetCommandType(), "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand");
    EXPECT_EQ(t->GetResultHash(), Hashing::GenerateHash(model));
    const auto bytes = t->Serialize();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 15), Hex("83 AB 63 6F 6D 6D 61 6E 64 54 79 70 65 D9 82"));
    EXPECT_EQ(command.GetLog(), "Command: AddGoldCommand ");
}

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

TEST(CommandFrameworkTest, TheFactoryRebuildsAnEqualCommandFromTheWire) {
    const CommandTable table = TestTable();
    Halvrek::Wire::TypeNameRegistry names;
    table.RegisterTypeNames(names);
    Halvrek::Wire::SerializerOptions options = Halvrek::Wire::SerializerOptions::Default();
    options.TypeNames = &names;

    const BaseReward reward(RewardType::Gold, "gold", 25);
    struct Case {
        std::function<std::unique_ptr<BaseMetaCommand>()> make;
    };
    const Case cases[] = {
        {[] { return std::make_unique<AddGoldTestCommand>(50, RewardSource::Shop); }},
        {[] { return std::make_unique<OuterTestCommand>(2); }},
        {[&] { return std::make_unique<ListsTestCommand>(reward, std::vector<std::string>{"a", "b"}, std::vector<int32_t>{1, 300}); }},
        {[] { return std::make_unique<Commands::RandomTestCommand>(); }},
    };
    for (const auto& c : cases) {
        MetaModel clientModel = NewModel();
        MetaModel serverModel = clientModel;
        CommandsFactory client(clientModel, nullptr, table);
        auto command = c.make();
        PostExecuteActions queue;
        RunOutermost(client, *command, queue);
        const auto sent = command->CreateTransaction();

        const auto received = Serializer::Deserialize<CommandTransaction>(sent->Serialize(), options);
        CommandsFactory server(serverModel, nullptr, table);
        const auto rebuilt = server.CreateCommand(received);
        EXPECT_EQ(rebuilt->GetCommandType(), command->GetCommandType());
        EXPECT_EQ(rebuilt->CreateTransaction()->GetArgs(), sent->GetArgs()) << "the same arguments, in the same order";

        const auto hash = server.ExecuteCommand(received, false);
        EXPECT_EQ(hash, sent->GetResultHash()) << command->GetCommandType();
        EXPECT_TRUE(serverModel == clientModel);
    }
}

TEST(CommandFrameworkTest, UnknownNamesAndUnfitArgumentsAreRefused) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
    CommandsFactory factory(model, nullptr, table);
    EXPECT_THROW((void)table.Create("Halvrek.SharedLogic.MetaModels.Commands.NoSuchCommand", {}), UnknownCommandTypeError);
    EXPECT_THROW((void)factory.CreateCommand(CommandTransaction("Halvrek.Other.AddGoldCommand", CommandArgs{}, std::nullopt)),
                 UnknownCommandTypeError);
    EXPECT_THROW((void)factory.CreateCommand(CommandTransaction(std::nullopt, CommandArgs{}, std::nullopt)),
                 UnknownCommandTypeError);

    const std::string gold(AddGoldTestCommand::CommandTypeName);
    EXPECT_THROW((void)table.Create(gold, {UntaggedValue(int32_t{1})}), CommandArgumentsError) << "wrong count";
    EXPECT_THROW((void)table.Create(gold, {UntaggedValue(int64_t{1} << 40), UntaggedValue(int32_t{1})}),
                 CommandArgumentsError)
        << "an integer that does not fit the parameter";
    EXPECT_THROW((void)table.Create(gold, {UntaggedValue("1"), UntaggedValue(int32_t{1})}), CommandArgumentsError);
    // Integers of any width convert, also into an enumeration parameter; a transaction binds in
    // field order, a nested command by name in constructor order.
    auto made = table.Create(gold, {UntaggedValue(uint8_t{200}), UntaggedValue(int16_t{3})});
    EXPECT_EQ(dynamic_cast<AddGoldTestCommand&>(*made).amount, 200);
    EXPECT_EQ(dynamic_cast<AddGoldTestCommand&>(*made).RewardSource_, RewardSource::WarPass);
    made = table.Create(gold, {UntaggedValue(uint8_t{3}), UntaggedValue(int16_t{200})}, ArgumentOrder::Transaction);
    EXPECT_EQ(dynamic_cast<AddGoldTestCommand&>(*made).amount, 200);
    EXPECT_EQ(dynamic_cast<AddGoldTestCommand&>(*made).RewardSource_, RewardSource::WarPass);

    EXPECT_THROW(CommandTable({MakeCommandEntry<OuterTestCommand, CommandConstructor<int32_t>>(),
                               MakeCommandEntry<OuterTestCommand, CommandConstructor<int32_t>>()}),
                 std::invalid_argument);

    // The wire reader refuses a name outside the table.
    Halvrek::Wire::TypeNameRegistry names;
    table.RegisterTypeNames(names);
    EXPECT_TRUE(names.Contains(std::string(gold) + ", Halvrek.SharedLogic, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"));
    EXPECT_FALSE(names.Contains("Halvrek.SharedLogic.MetaModels.Commands.NoSuchCommand, Halvrek.SharedLogic, "
                                "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"));
}

TEST(CommandFrameworkTest, SkippingTheHashStillStoresTheGeneratorState) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
    const auto before = model.lastRandomState;
    CommandsFactory factory(model, nullptr, table);
    const auto hash = factory.ExecuteCommand(
        CommandTransaction(std::string(Commands::RandomTestCommand::CommandTypeName), CommandArgs{}, std::nullopt), true);
    EXPECT_FALSE(hash.has_value());
    EXPECT_FALSE(model.lastRandomState == before);
    MetaRandom expected = RandomExtensions::Restore(before.Get());
    EXPECT_EQ(model.gameResources->Gold->Value, expected.Next());
    EXPECT_TRUE(model.lastRandomState == Box<RandomState>(RandomExtensions::GetState(expected)));
}

TEST(CommandFrameworkTest, GenerateRandomChangesOnlyTheStoredStateByOneDraw) {
    const CommandTable table = TestTable();
    MetaModel model = NewModel();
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
    MetaModel rest = model;
    rest.lastRandomState = before.lastRandomState;
    EXPECT_TRUE(rest == before) << "nothing else changes";
    EXPECT_EQ(hash, Hashing::GenerateHash(model));
}

TEST(CommandFrameworkTest, UsingACommandBeforeInitializeIsRefused) {
    Commands::RandomTestCommand command;
    EXPECT_THROW(command.Execute(), std::logic_error);
    EXPECT_THROW(command.AddPostExecutionEvents([] {}), std::logic_error);
}
