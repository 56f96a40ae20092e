#pragma once
// Names the command framework uses without needing their definitions. The game settings belong to
// the layer above: commands receive them by pointer and never look inside here.
#include <deque>

#include "meta/model/IPostExecutionEvents.h"

namespace Halvrek::SharedLogic::GameSettingsModels {
class GameSettings;
}  // namespace Halvrek::SharedLogic::GameSettingsModels

namespace Halvrek::SharedLogic {
class MetaRandom;
}  // namespace Halvrek::SharedLogic

namespace Halvrek::SharedLogic::MetaModels {

class MetaModel;
class IMetaCommand;
class ICommandExecutioner;
class ICommandExecutionerProvider;

// The queue of one outermost command and every command nested in it. A deque, so an action
// queued while the queue runs never moves the action that is running.
using PostExecuteActions = std::deque<PostExecutionAction>;

}  // namespace Halvrek::SharedLogic::MetaModels
