#pragma once
// The client's record of one shown emoji and the actions of the emoji screens' buttons.
#include <cstdint>
#include <string>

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

enum class EmojiAction : uint8_t {
    OnClickUse = 0,
    OnClickRemove = 1,
    OnClickShowEmojisInBattle = 2,
    OnClickHideEmojisInBattle = 3,
    OnClickBack = 4,
    OnClickHome = 5,
    OnClickGold = 6,
    OnClickGems = 7,
    OnClickBackground = 8,
    OnClickSort = 10,
};

[[nodiscard]] const char* EmojiActionName(EmojiAction action);

}  // namespace Halvrek::Client::Social
