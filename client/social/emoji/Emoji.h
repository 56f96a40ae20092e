#pragma once
// The client's record of one shown emoji and the actions of the emoji screens' buttons.
#include <cstdint>
#include <string>

#include "client/collection/EmojiAction.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "meta/rules/settings/emoji/EmojiGroup.h"
#include "meta/rules/settings/emoji/EmojiSettings.h"

namespace Halvrek::Client::Social {

using EmojiGroup = SharedLogics::EmojiGroup;
using EmojiRarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity;

struct Emoji {
    std::string Code;
    EmojiGroup Group = EmojiGroup::Text;
    SharedLogics::EmojiType Type{};
    EmojiRarity Rarity = EmojiRarity::Common;
    bool CanUse = false;  // the player owns it
    bool IsNew = false;   // not viewed yet
    void SetViewed() {}
};

using EmojiAction = Collection::EmojiAction;

[[nodiscard]] const char* EmojiActionName(EmojiAction action);

}  // namespace Halvrek::Client::Social
