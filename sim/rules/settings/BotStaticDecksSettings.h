#pragma once
// Fixed decks of the computer opponent: the battle client picks the first deck of the battle's mode
// and the player's battle count and passes its index in RuntimeConfig.BotStaticDeckIndex.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Systems {

class BotStaticDecksSettings : public SimKit::AssetBase<BotStaticDecksSettings> {
public:
    static constexpr std::string_view ClassName = "BotStaticDecksSettings";

    struct Deck {
        Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;
        int32_t BattleCount = 0;
        SimKit::FixedPoint ManaMultiplier;
        std::vector<DeckSlot> Slots;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"BattleMode", &Deck::BattleMode},
            SimKit::Field{"BattleCount", &Deck::BattleCount},
            SimKit::Field{"ManaMultiplier", &Deck::ManaMultiplier},
            SimKit::Field{"Slots", &Deck::Slots},
        };
    };
    struct DecksContainer {
        std::vector<Deck> Decks;
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Decks", &DecksContainer::Decks}};
    };

    DecksContainer Container;

    // The deck at index; nullptr for a negative index or one not below the number of decks.
    [[nodiscard]] const Deck* GetDeck(int32_t index) const {
        if (index < 0 || index >= static_cast<int32_t>(Container.Decks.size())) return nullptr;
        return &Container.Decks[static_cast<size_t>(index)];
    }

    // The index of the first deck of the mode and the player's battle count; -1 when there is none.
    [[nodiscard]] int32_t FindDeckIndex(Systems::BattleMode mode, int32_t battleCount) const {
        for (size_t i = 0; i < Container.Decks.size(); ++i) {
            if (Container.Decks[i].BattleMode == mode && Container.Decks[i].BattleCount == battleCount) return static_cast<int32_t>(i);
        }
        return -1;
    }

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Container", &BotStaticDecksSettings::Container}};
};

}  // namespace Halvrek::Systems
