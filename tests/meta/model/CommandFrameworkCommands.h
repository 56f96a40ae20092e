#pragma once
// The framework tests' commands, one of each shape the rules layer has, and their table and runner.
#include <memory>
#include <string>
#include <string_view>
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

namespace Halvrek::SharedLogic::MetaModels::Testing {

using Commands::RewardSource;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;
using ::Halvrek::Wire::Testing::Hex;
namespace Serializer = ::Halvrek::Wire::MessagePackSerializer;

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

CommandTable TestTable();
// A new player's model as the server sends it: with a stored generator state.
MetaModel NewModel();
// What the client's runner does for one outermost command: one queue, one provider, run the
// queue when the command has finished.
void RunOutermost(CommandsFactory& factory, IMetaCommand& command, PostExecuteActions& queue);
// The transaction's "args" value, as written.
std::vector<uint8_t> ArgsBytes(const ICommandTransaction& t);

}  // namespace Halvrek::SharedLogic::MetaModels::Testing
