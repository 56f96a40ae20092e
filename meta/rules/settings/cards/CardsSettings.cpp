/*
 * Finds catalogue cards by a linear scan, so the cost grows with the table and the earlier of two
 * equal codes wins. The rarity lookup builds on the const card lookup.
 */
#include "meta/rules/settings/cards/CardsSettings.h"

#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

bool CardsSettings::TryGetCard(std::optional<std::string_view> code, CardSettings*& cardSettings) {
    // The result points into Cards, so edits through it change the catalogue, and it must not
    // outlive the entry.
    cardSettings = SettingsLookup::FindFirst(Cards, [&](const CardSettings& c) { return c.Code == code; });
    return cardSettings != nullptr;
}

bool CardsSettings::TryGetCard(std::optional<std::string_view> code,
                               const CardSettings*& cardSettings) const {
    cardSettings = SettingsLookup::FindFirst(Cards, [&](const CardSettings& c) { return c.Code == code; });
    return cardSettings != nullptr;
}

bool CardsSettings::TryGetCardRarity(std::optional<std::string_view> cardCode, Rarity& rarity) const {
    const CardSettings* card = nullptr;
    if (!TryGetCard(cardCode, card)) {
        rarity = Rarity::Common;
        return false;
    }
    rarity = card->Rarity;
    return true;
}

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
