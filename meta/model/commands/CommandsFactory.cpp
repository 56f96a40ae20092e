/*
 * Turns transactions into commands and runs them on one model with one shared generator. A
 * transaction run builds the command, binds it, executes it, writes the generator's state into the
 * model and only then asks for the hash, so the hash is taken with the new state in place. Nested
 * commands arrive through the provider overloads and draw from the same generator.
 */
#include "meta/model/commands/CommandsFactory.h"

#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"

namespace Halvrek::SharedLogic::MetaModels {

CommandsFactory::CommandsFactory(MetaModel& model, GameSettingsModels::GameSettings* gameSettings,
                                 const CommandTable& commands)
    : model_(model),
      gameSettings_(gameSettings),
      commands_(commands),
      random_(RandomExtensions::Restore(model.lastRandomState.Get())) {}

std::unique_ptr<IMetaCommand> CommandsFactory::Build(const ICommandTransaction& transaction) const {
    const auto& type = transaction.GetCommandType();
    if (!type) throw UnknownCommandTypeError("transaction without a command type");
    static const CommandArgs none;
    // Missing arguments count as default-constructed ones; `none` is static, so no copy is made in
    // either case.
    const auto& args = transaction.GetArgs();
    return commands_.Create(*type, args ? *args : none, ArgumentOrder::Transaction);
}

std::unique_ptr<IMetaCommand> CommandsFactory::CreateCommand(const ICommandTransaction& transaction) {
    auto command = Build(transaction);
    // A std::list leaves its elements in place as it grows, so references held by commands made
    // earlier stay valid.
    PostExecuteActions& queue = createdQueues_.emplace_back();
    CommandExecutionerProvider& provider = createdProviders_.emplace_back(*this, queue);
    command->Initialize(model_, gameSettings_, random_, provider, queue);
    return command;
}

std::optional<std::string> CommandsFactory::ExecuteCommand(const ICommandTransaction& transaction, bool skipCalcHash) {
    // Built and initialised as CreateCommand does, then initialised again with the queue of this
    // run: the Initialize hook runs twice, as commands must allow.
    auto command = CreateCommand(transaction);
    PostExecuteActions queue;
    CommandExecutionerProvider provider(*this, queue);
    command->Initialize(model_, gameSettings_, random_, provider, queue);
    // The command now refers to the local pair, so the pair CreateCommand appended can go, the
    // provider before the queue it was made over.
    createdProviders_.pop_back();
    createdQueues_.pop_back();
    command->Execute();
    StoreRandomState();
    if (skipCalcHash) return std::nullopt;
    return command->GetResultHash();
}

void CommandsFactory::ExecuteCommand(IMetaCommand& metaCommand, ICommandExecutionerProvider& provider) {
    metaCommand.Initialize(model_, gameSettings_, random_, provider, provider.GetPostExecuteActions());
    metaCommand.Execute();
    StoreRandomState();
}

void CommandsFactory::ExecuteCommand(std::string_view commandType, const CommandArgs& args,
                                     ICommandExecutionerProvider& provider) {
    auto command = commands_.Create(commandType, args);
    // Handed to the provider, which takes ownership and keeps the command alive for whatever it
    // queued.
    provider.ExecuteCommand(std::move(command));
}

void CommandsFactory::StoreRandomState() {
    // The bytes GetState would give again; skipped only while the model still holds them.
    if (storedRandom_ && *storedRandom_ == random_ && model_.lastRandomState.HasValue() &&
        *model_.lastRandomState == *storedState_)
        return;
    // The generator is copied last: its copy vouches that storedState_ already holds the matching
    // encoding.
    storedState_ = RandomExtensions::GetState(random_);
    model_.lastRandomState = *storedState_;
    storedRandom_ = random_;
}

}  // namespace Halvrek::SharedLogic::MetaModels
