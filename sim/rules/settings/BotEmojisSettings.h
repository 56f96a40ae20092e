#pragma once
// The computer opponent's emojis by code.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/components/EmojiType.h"

namespace Halvrek::Systems {

class BotEmojisSettings : public SimKit::AssetBase<BotEmojisSettings> {
public:
    static constexpr std::string_view ClassName = "BotEmojisSettings";

    struct Emoji {
        std::string Code;
        EmojiType Type = EmojiType::LaughPositive;
        static constexpr auto Fields =
            SimKit::FieldTable{SimKit::Field{"Code", &Emoji::Code}, SimKit::Field{"Type", &Emoji::Type}};
    };
    struct EmojisContainer {
        std::vector<Emoji> Emojis;
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Emojis", &EmojisContainer::Emojis}};
    };

    EmojisContainer Container;

    // The type of the first emoji with that code; false with type 0 when none has it.
    bool TryGetEmojiType(const SimKit::Frame& frame, std::string_view code, EmojiType& type) const;

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Container", &BotEmojisSettings::Container}};
};

}  // namespace Halvrek::Systems
