/*
 * Binds a command to the model, settings, generator, executioner and queue supplied by its runner,
 * and implements the hashing, transaction, logging and queue steps on top of them. Initialize must
 * come first, because the accessors throw std::logic_error while their pointer is null. The bound
 * objects are borrowed and must outlive their use here; only a generator set by SetRandom is
 * owned.
 */
#include "meta/model/commands/BaseMetaCommand.h"

#include <stdexcept>

#include "meta/model/MetaModel.h"
#include "meta/model/hashing/ModelHashCache.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/model/serialization/CommandTransaction.h"

namespace Halvrek::SharedLogic::MetaModels {

namespace {
template <class T>
T& Bound(T* p, const char* what) {
    if (!p) throw std::logic_error(std::string("command used before Initialize: no ") + what);
    return *p;
}
}  // namespace

BaseMetaCommand::BaseMetaCommand() = default;
BaseMetaCommand::~BaseMetaCommand() = default;

void BaseMetaCommand::Initialize(MetaModel& metaModel, GameSettingsModels::GameSettings* gameSettings,
                                 MetaRandom& random, ICommandExecutionerProvider& commandsFactory,
                                 PostExecuteActions& postExecuteActions) {
    metaModel_ = &metaModel;
    // Null is accepted here; it only throws once gameSettings() is called.
    gameSettings_ = gameSettings;
    // Drops the copy from an earlier SetRandom, so SetRandom has to be called after Initialize to
    // take effect.
    ownRandom_.reset();
    random_ = &random;
    executioner_ = &commandsFactory;
    postExecuteActions_ = &postExecuteActions;
    // The hook runs last, so an override can already use the accessors.
    Initialize();
}

std::string BaseMetaCommand::GetResultHash() { return Hashing::CachedModelHash(metaModel()); }

void BaseMetaCommand::AddPostExecutionEvents(PostExecutionAction action) {
    postExecuteActions().push_back(std::move(action));
}

void BaseMetaCommand::InvokePostExecutionEvents() {
    PostExecuteActions& actions = postExecuteActions();
    // A deque keeps the running action in place while later ones are appended.
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i]) actions[i]();
}

std::unique_ptr<ICommandTransaction> BaseMetaCommand::CreateTransaction() {
    // The hash reflects the model at the moment of this call, not at Initialize or Execute.
    return std::make_unique<CommandTransaction>(std::string(GetCommandType()), GetArgs(), GetResultHash());
}

std::string BaseMetaCommand::GetLog() const {
    std::string_view name = GetCommandType();
    // Keeps the text after the last dot, so "Commands.AddGoldCommand" logs as "AddGoldCommand"; a
    // name without a dot stays whole.
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    return "Command: " + std::string(name) + " " + GetArgsLog();
}

void BaseMetaCommand::SetRandom(const MetaRandom& random) {
    // The new copy is complete before the old one is released, so passing the command's own
    // generator works.
    ownRandom_ = std::make_unique<MetaRandom>(random);
    random_ = ownRandom_.get();
}

MetaModel& BaseMetaCommand::metaModel() const { return Bound(metaModel_, "model"); }
GameSettingsModels::GameSettings& BaseMetaCommand::gameSettings() const { return Bound(gameSettings_, "settings"); }
MetaRandom& BaseMetaCommand::random() const { return Bound(random_, "generator"); }
ICommandExecutionerProvider& BaseMetaCommand::executioner() const { return Bound(executioner_, "executioner"); }
PostExecuteActions& BaseMetaCommand::postExecuteActions() const {
    return Bound(postExecuteActions_, "notification queue");
}

}  // namespace Halvrek::SharedLogic::MetaModels
