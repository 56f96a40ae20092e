/*
 * Builds the factory table entries for the notice and game-trigger commands, each pairing a
 * command class with the argument types of its constructor.
 */
#include "meta/rules/commands/triggers/NoticeCommandEntries.h"

#include <string>

#include "meta/rules/commands/triggers/AddGameTriggerCommand.h"
#include "meta/rules/commands/triggers/ChangeLogViewedCommand.h"
#include "meta/rules/commands/triggers/DiscordInvitationViewedCommand.h"
#include "meta/rules/commands/triggers/NoticeChangeNameViewedCommand.h"
#include "meta/rules/commands/triggers/NoticeLeaveFeedbackViewedCommand.h"
#include "meta/rules/commands/triggers/NoticeTermsOfUseViewedCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels {

std::vector<CommandFactoryEntry> NoticeCommandEntries() {
    // Each type list has to follow the constructor's parameters in order, which is also the order
    // GetArgs returns them: AddGameTriggerCommand takes the id text first and the time second. An
    // empty list stands for a command built without arguments.
    return {
        MakeCommandEntry<Commands::NoticeChangeNameViewedCommand, CommandConstructor<>>(),
        MakeCommandEntry<Commands::NoticeLeaveFeedbackViewedCommand, CommandConstructor<>>(),
        MakeCommandEntry<Commands::NoticeTermsOfUseViewedCommand, CommandConstructor<>>(),
        MakeCommandEntry<Commands::DiscordInvitationViewedCommand, CommandConstructor<>>(),
        MakeCommandEntry<SharedLogic::Commands::Common::ChangeLogViewedCommand,
                         CommandConstructor<std::string>>(),
        MakeCommandEntry<Common::AddGameTriggerCommand, CommandConstructor<std::string, Wire::DateTime>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
