/*
 * Holds one emoji as a plain value record whose members carry defaults, and pairs each member with
 * a string key for the MessagePack formatter.
 */
#pragma once
// One emoji of the catalogue.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "meta/rules/settings/emoji/EmojiGroup.h"
#include "meta/rules/settings/emoji/EmojiType.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogics {

class EmojiSettings {
public:
    // Wire members, in order.
    SharedLogic::NullableString Code;
    bool isAvailableOnStart = false;  // owned by a new player
    SharedLogics::EmojiGroup emojiGroup = SharedLogics::EmojiGroup::Text;
    SharedLogic::Source::GameSettings::CardsSettings::Rarity rarity =
        SharedLogic::Source::GameSettings::CardsSettings::Rarity::Common;
    // Undefined is 0, so an emoji built without a type stays distinct from one with a named
    // expression.
    SharedLogics::EmojiType type = SharedLogics::EmojiType::Undefined;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        // Key strings and member pointers are paired by hand, so renaming a member leaves its key
        // unchanged unless the string is edited too.
        return MapRecord(Key<"Code">(&EmojiSettings::Code),
                         Key<"isAvailableOnStart">(&EmojiSettings::isAvailableOnStart),
                         Key<"emojiGroup">(&EmojiSettings::emojiGroup), Key<"rarity">(&EmojiSettings::rarity),
                         Key<"type">(&EmojiSettings::type));
    }

    friend bool operator==(const EmojiSettings&, const EmojiSettings&) = default;
};

}  // namespace Halvrek::SharedLogics
