// The emoji command routes, compiled once for every test program that uses them.
#include "meta/rules/commands/emoji/CheckEmojiCollectionCommand.h"
#include "meta/rules/commands/emoji/RemoveEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/ReplaceEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/SetEmojiCurrentDeckIdCommand.h"
#include "meta/rules/commands/emoji/SetEmojiPresetCommand.h"
#include "meta/rules/commands/emoji/SetEmojiToDeckSlotCommand.h"
#include "meta/rules/commands/emoji/ShowEmojiCommand.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {

// Registers the seven emoji signals with the rig, which then runs the real command when one of
// them is fired. A test that needs the signal's name and arguments without its effect on the model
// can put the name in the rig's recordOnly set; the route may stay registered, since that set is
// checked first.
void RouteEmojiCommands(MetaServicesRig& rig) {
    namespace EmojiCommands = SharedLogic::MetaModels::Commands::Emoji;
    rig.Route<EmojiCommands::ShowEmojiCommand>("ShowEmojiMetaSignal");
    // Selecting a deck, filling a slot and applying a preset are three separate routes with
    // similar names.
    rig.Route<EmojiCommands::SetEmojiCurrentDeckIdCommand>("SetEmojiCurrentDeckIdMetaSignal");
    rig.Route<EmojiCommands::SetEmojiToDeckSlotCommand>("SetEmojiToDeckSlotMetaSignal");
    rig.Route<EmojiCommands::RemoveEmojiAtDeckCommand>("RemoveEmojiAtDeckMetaSignal");
    rig.Route<EmojiCommands::ReplaceEmojiAtDeckCommand>("ReplaceEmojiAtDeckMetaSignal");
    rig.Route<EmojiCommands::CheckEmojiCollectionCommand>("CheckEmojiCollectionMetaSignal");
    rig.Route<EmojiCommands::SetEmojiPresetCommand>("SetEmojiPresetMetaSignal");
}

}  // namespace Halvrek::Testing
