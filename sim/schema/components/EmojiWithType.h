#pragma once
// One emoji of a computer player's emoji deck (element of BotArmyEmoji.Emojis).
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/EmojiType.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct EmojiWithType {
    Systems::EmojiType Type{};
    int32_t Index = 0;  // index in the bot emoji settings' emoji list

    bool operator==(const EmojiWithType&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1559); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Type", &EmojiWithType::Type},
        SimKit::Field{"Index", &EmojiWithType::Index},
    };
};

struct EmojiWithType_Prototype : StructPrototype<EmojiWithType_Prototype, EmojiWithType> {
    EmojiType_Prototype Type;
    int32_t Index = 0;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Type", &EmojiWithType_Prototype::Type},
        SimKit::Field{"Index", &EmojiWithType_Prototype::Index},
    };
};

}  // namespace Halvrek::Systems
