#pragma once
// The card details' card kinds over the battle settings the settings provider holds: a squad's health,
// shield, armour, attacks and perks, a spell's damage, health, area, shots and timings, converted for
// the lobby at the card's current and next grade, read live so that an upgrade shows at once.
#include <map>
#include <memory>
#include <string>

#include "client/collection/CardKinds.h"

namespace Halvrek::Client {

class SettingsProvider;

class SettingsCardKinds final : public Collection::ICardKinds {
public:
    // The provider must outlive the kinds.
    explicit SettingsCardKinds(const SettingsProvider& provider);
    ~SettingsCardKinds() override;
    SettingsCardKinds(const SettingsCardKinds&) = delete;
    SettingsCardKinds& operator=(const SettingsCardKinds&) = delete;

    // None for a card of another kind or without battle settings. The object answers for the card last
    // asked about with its code and stays valid as long as the kinds.
    [[nodiscard]] const Collection::SquadCard* Squad(const Cards::Card& card) const override;
    [[nodiscard]] const Collection::SpellCard* Spell(const Cards::Card& card) const override;

    class SquadFigures;
    class SpellFigures;

private:
    const SettingsProvider& provider_;
    mutable std::map<std::string, std::unique_ptr<SquadFigures>, std::less<>> squads_;
    mutable std::map<std::string, std::unique_ptr<SpellFigures>, std::less<>> spells_;
};

} // namespace Halvrek::Client
