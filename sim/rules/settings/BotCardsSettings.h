#pragma once
// Which cards counter which for the computer opponent, and which it must not play against them.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"

namespace Halvrek::Systems {

class BotCardsSettings : public SimKit::AssetBase<BotCardsSettings> {
public:
    static constexpr std::string_view ClassName = "BotCardsSettings";

    struct CounterCard {
        std::string Code;  // a card that counters the listing card
        bool DontUse = false;
        std::vector<int32_t> VisibleOnLevels;  // [v]: level v only; [a, b]: a to b inclusive

        // With two values a <= level <= b, with one value level == v, otherwise false.
        [[nodiscard]] bool IsOnLevel(int32_t level) const;

        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Code", &CounterCard::Code},
            SimKit::Field{"DontUse", &CounterCard::DontUse},
            SimKit::Field{"VisibleOnLevels", &CounterCard::VisibleOnLevels},
        };
    };
    struct Card {
        std::string Code;
        std::vector<CounterCard> EffectiveAgainstCards;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Code", &Card::Code},
            SimKit::Field{"EffectiveAgainstCards", &Card::EffectiveAgainstCards},
        };
    };

    std::vector<Card> Cards;

    // The codes, in table order, of the counter cards of the first card with that code that are
    // visible on level (those marked DontUse included); true when there is at least one.
    bool TryGetCounterCards(int32_t level, std::string_view code, std::vector<std::string>& counterCodes) const;
    // The codes of the counter cards marked DontUse of the first card with that code, whatever the level.
    [[nodiscard]] std::vector<std::string> GetDontUseCards(std::string_view code) const;

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Cards", &BotCardsSettings::Cards}};

private:
    [[nodiscard]] const Card* Find(std::string_view code) const;
};

}  // namespace Halvrek::Systems
