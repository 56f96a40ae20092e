/*
 * Builds the list that ties each emoji command class to the argument types it is constructed from,
 * so that commands can be created from a table.
 */
#include "meta/rules/commands/emoji/EmojiCommandEntries.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/serialization/UntaggedValue.h"
#include "meta/rules/commands/emoji/ActivateEmojiCommand.h"
#include "meta/rules/commands/emoji/CheckEmojiCollectionCommand.h"
#include "meta/rules/commands/emoji/EmojiRewardCommand.h"
#include "meta/rules/commands/emoji/RemoveEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/ReplaceEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/SetEmojiCurrentDeckIdCommand.h"
#include "meta/rules/commands/emoji/SetEmojiPresetCommand.h"
#include "meta/rules/commands/emoji/SetEmojiToDeckSlotCommand.h"
#include "meta/rules/commands/emoji/ShowEmojiCommand.h"
#include "meta/rules/commands/emoji/UnlockAllEmojiCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

// Each call builds a new vector. The entries are copied out of the braced list, so
// CommandFactoryEntry has to stay copyable.
std::vector<CommandFactoryEntry> EmojiCommandEntries() {
    using namespace Emoji;
    // The types in CommandConstructor repeat a constructor's parameters in their order: deck,
    // slot, code for SetEmojiToDeckSlotCommand. Change a constructor and its entry together. Where
    // neighbouring parameters share a type, as deck and slot do, a swap still compiles.
    return {
        MakeCommandEntry<CheckEmojiCollectionCommand, CommandConstructor<>>(),
        MakeCommandEntry<ActivateEmojiCommand, CommandConstructor<NullableString>>(),
        MakeCommandEntry<ShowEmojiCommand, CommandConstructor<NullableString>>(),
        MakeCommandEntry<UnlockAllEmojiCommand, CommandConstructor<>>(),
        MakeCommandEntry<SetEmojiPresetCommand, CommandConstructor<>>(),
        MakeCommandEntry<SetEmojiToDeckSlotCommand, CommandConstructor<int32_t, int32_t, NullableString>>(),
        MakeCommandEntry<RemoveEmojiAtDeckCommand, CommandConstructor<int32_t, int32_t>>(),
        // Built from the list as it arrives, typed or not.
        MakeCommandEntry<ReplaceEmojiAtDeckCommand, CommandConstructor<int32_t, UntaggedValue>>(),
        MakeCommandEntry<SetEmojiCurrentDeckIdCommand, CommandConstructor<int32_t>>(),
        MakeCommandEntry<EmojiRewardCommand,
                         CommandConstructor<Source::RewardData::BaseReward, int32_t, RewardSource>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
