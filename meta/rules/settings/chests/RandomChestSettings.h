#pragma once
// A chest drawn at random: cards, gold and runes by arena level and rarity weights. Every list named
// per arena is indexed by the player's arena level, clamped into the list.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"
#include "meta/rules/settings/chests/Range.h"
#include "meta/rules/settings/chests/RarityData.h"
#include "meta/rules/settings/chests/RuneTypeSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class RandomChestSettings : public BaseChestSettings {
public:
    static constexpr std::string_view Kind = "RandomChestSettings";

    // Wire members, in order; on the wire they come first, then the base's Code.
    std::optional<std::vector<int32_t>> _cardsPerArena;  // cards in the chest
    RecordArray<Range> _goldPerArena;                    // the gold range
    RecordArray<RarityData> _copyCardRarityFactors;      // per rarity, the weight of copies of owned cards
    std::optional<std::vector<int32_t>> _newCardMultiplierPerArena;  // multiplier of the new-card chance
    int32_t _maxNewCards = 0;                                        // most cards not yet owned in one chest
    RecordArray<RarityData> _newCardRarityFactors;  // per rarity, the base of the new-card chance
    int32_t _uniqueCards = 0;                       // slots reserved for distinct cards
    RecordArray<RarityData> _uniqueCardsByRarity;   // the same per rarity
    RecordArray<RuneTypeSettings> _runeTypes;       // rune kinds the chest can hold
    int32_t _maxRuneSlots = 0;                      // most rune slots in one chest

    [[nodiscard]] std::string_view KindName() const override { return Kind; }
    [[nodiscard]] bool Equals(const BaseChestSettings& other) const override {
        const auto* o = dynamic_cast<const RandomChestSettings*>(&other);
        return o != nullptr && typeid(*this) == typeid(other) && *this == *o;
    }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return ExtendMapRecord(
            BaseChestSettings::MessagePackKeys(), Key<"_cardsPerArena">(&RandomChestSettings::_cardsPerArena),
            Key<"_goldPerArena">(&RandomChestSettings::_goldPerArena),
            Key<"_copyCardRarityFactors">(&RandomChestSettings::_copyCardRarityFactors),
            Key<"_newCardMultiplierPerArena">(&RandomChestSettings::_newCardMultiplierPerArena),
            Key<"_maxNewCards">(&RandomChestSettings::_maxNewCards),
            Key<"_newCardRarityFactors">(&RandomChestSettings::_newCardRarityFactors),
            Key<"_uniqueCards">(&RandomChestSettings::_uniqueCards),
            Key<"_uniqueCardsByRarity">(&RandomChestSettings::_uniqueCardsByRarity),
            Key<"_runeTypes">(&RandomChestSettings::_runeTypes),
            Key<"_maxRuneSlots">(&RandomChestSettings::_maxRuneSlots));
    }

    friend bool operator==(const RandomChestSettings&, const RandomChestSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
