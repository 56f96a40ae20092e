#pragma once
// The emoji catalogue and deck layout.
#include <optional>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/emoji/EmojiDeckSettings.h"
#include "meta/rules/settings/emoji/EmojiSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogics {

class EmojiSystemSettings {
public:
    // Wire members, in order.
    std::optional<std::vector<SharedLogic::NullableString>>
        EmojiPreset;  // codes put into the deck by the preset command
    SharedLogic::Box<EmojiDeckSettings> DeckSettings;
    SharedLogic::RecordArray<EmojiSettings> Emojies;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"EmojiPreset">(&EmojiSystemSettings::EmojiPreset),
                         Key<"DeckSettings">(&EmojiSystemSettings::DeckSettings),
                         Key<"Emojies">(&EmojiSystemSettings::Emojies));
    }

    friend bool operator==(const EmojiSystemSettings&, const EmojiSystemSettings&) = default;
};

}  // namespace Halvrek::SharedLogics
