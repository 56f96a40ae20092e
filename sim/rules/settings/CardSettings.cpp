/*
 * Fills the shared part of a card from a balance row and tells squad cards from other kinds.
 */
#include "sim/rules/settings/CardSettings.h"

#include "sim/rules/settings/SettingsJson.h"

#include "sim/rules/settings/SquadCardSettings.h"

namespace Halvrek::Systems {

bool CardSettings::IsSquad() const { return &Class() == &SquadCardSettings::StaticClass(); }

// Code and ParentCard have no row key and keep their authored values.
void CardSettings::SetCardSettings(const CardSettingsAdapter& adapter) {
    Mana = adapter.Mana;
    Rarity = adapter.Rarity;
    CardType = adapter.CardType;
    StaticEffectSlot = adapter.StaticEffectSlot;
    EffectSlots = SplitEffectSlots(adapter.EffectSlots);
    ExperienceMultiplier = adapter.ExperienceMultiplier;
}

// "a,,b" gives {a, b}: the dropped piece moves b to index 1, and so to perk grade 1. Empty text
// gives an empty list.
std::vector<std::string> CardSettings::SplitEffectSlots(std::string_view text) {
    std::vector<std::string> codes;
    size_t start = 0;
    // The bound includes size() so that a trailing comma leads to one last, empty piece, which is
    // dropped.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string_view::npos ? text.size() : comma;
        if (end > start) codes.emplace_back(text.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return codes;
}

}  // namespace Halvrek::Systems

HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::CardSettingsAdapter)
