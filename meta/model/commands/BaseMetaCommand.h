#pragma once
// Base of every meta command. A command's arguments are its public read-only fields, set by its
// constructor; GetArgs lists their values for the transaction: the command's own class's fields
// in declaration order first, then each base class's (CommandArguments::Then). That order, not
// the constructor's, is the wire contract.
//
// A concrete command names its class as the wire does:
//     static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand";
//     std::string_view GetCommandType() const override { return CommandTypeName; }
#include <memory>
#include <string>
#include <string_view>

#include "meta/model/commands/CommandArguments.h"
#include "meta/model/commands/CommandForward.h"
#include "meta/model/commands/ICommandExecutionerProvider.h"
#include "meta/model/commands/IMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

class BaseMetaCommand : public IMetaCommand, public IPostExecutionEvents {
public:
    ~BaseMetaCommand() override;

    // Binds the command, then runs the Initialize hook (which may therefore run more than once).
    void Initialize(MetaModel& metaModel, GameSettingsModels::GameSettings* gameSettings, MetaRandom& random,
                    ICommandExecutionerProvider& commandsFactory, PostExecuteActions& postExecuteActions) final;
    [[nodiscard]] std::string GetResultHash() final;
    // Appends to the shared queue; an empty action is allowed.
    void AddPostExecutionEvents(PostExecutionAction action) final;
    // Runs the queue from its first entry, reading its length before every step, so an action
    // queued by a running action runs in the same pass; empty entries are skipped; the queue is
    // not cleared.
    void InvokePostExecutionEvents() final;

    [[nodiscard]] std::unique_ptr<ICommandTransaction> CreateTransaction() override;
    void Execute() override = 0;
    // "Command: " + the class's short name + " " + GetArgsLog().
    [[nodiscard]] virtual std::string GetLog() const;
    [[nodiscard]] virtual std::string GetArgsLog() const { return {}; }

    // Replaces the command's generator by its own copy of `random`; the runner's generator is not
    // touched.
    void SetRandom(const MetaRandom& random);
    void Log(std::string_view) const {}
    void LogError(std::string_view) const {}

protected:
    BaseMetaCommand();

    // Hook run at every initialisation; empty by default. A command that overrides it and is
    // initialised through its own type adds `using BaseMetaCommand::Initialize;`.
    virtual void Initialize() {}
    // The command's arguments in transaction order; none by default.
    [[nodiscard]] virtual CommandArgs GetArgs() const { return {}; }

    // Valid after initialisation; before it they throw (a fault of the caller).
    [[nodiscard]] MetaModel& metaModel() const;
    [[nodiscard]] GameSettingsModels::GameSettings& gameSettings() const;
    [[nodiscard]] MetaRandom& random() const;
    [[nodiscard]] ICommandExecutionerProvider& executioner() const;
    [[nodiscard]] PostExecuteActions& postExecuteActions() const;

private:
    MetaModel* metaModel_ = nullptr;
    GameSettingsModels::GameSettings* gameSettings_ = nullptr;
    MetaRandom* random_ = nullptr;
    std::unique_ptr<MetaRandom> ownRandom_;
    ICommandExecutionerProvider* executioner_ = nullptr;
    PostExecuteActions* postExecuteActions_ = nullptr;
};

}  // namespace Halvrek::SharedLogic::MetaModels
