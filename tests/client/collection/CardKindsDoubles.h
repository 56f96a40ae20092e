/*
 * Supplies squad and spell values to the card screens from plain public fields that a test can
 * set. A test adds a double under a card code, edits it through the returned reference and makes a
 * card with the same code; the code is the only link between the two. The getters read the fields
 * on each call, so a change made after the card exists shows up at the next read. A code that was
 * never added yields null from the lookup.
 */
#pragma once
// Scripted squad and spell values behind the card kinds port, and cards made from a view of the test's own.
#include <map>
#include <memory>
#include <string>

#include "client/collection/CardKinds.h"
#include "tests/client/services/CardWorld.h"

namespace Halvrek::Testing {

namespace Col = Client::Collection;

class ScriptedSquad final : public Col::SquadCard {
public:
    // The defaults describe a melee squad without shield, armor, ranged attack or any growth. A
    // test therefore sets only the values it is about, and an improvement appears only where the
    // test asked for one.
    float health = 100, shield = 0, melee = 10, ranged = 0, healthUp = 0, shieldUp = 0, meleeUp = 0, rangedUp = 0;
    float armor = 0, meleeDps = 5, rangeDps = 0, meleeDpsUp = 0, rangeDpsUp = 0, meleeHit = 2, rangeHit = 0, range = 0;
    float speed = 1.5f;
    bool hasMelee = true, hasRanged = false;
    std::string mainAttack = "Melee";
    int32_t formation = 4;
    std::vector<Col::EffectInfo> effects;
    // slot -> grade -> name
    std::map<int32_t, std::map<int32_t, std::string>> perkNames;

    float CurrentHealth() const override { return health; }
    float CurrentShield() const override { return shield; }
    float MeleeDamage() const override { return melee; }
    float RangeDamage() const override { return ranged; }
    float ImprovementGradeHealth() const override { return healthUp; }
    float ImprovementGradeShield() const override { return shieldUp; }
    float ImprovementGradeMeleeDamage() const override { return meleeUp; }
    float ImprovementGradeRangeDamage() const override { return rangedUp; }
    float CurrentArmorPercentDamage() const override { return armor; }
    float MeleeDps() const override { return meleeDps; }
    float RangeDps() const override { return rangeDps; }
    float ImprovementGradeMeleeDps() const override { return meleeDpsUp; }
    float ImprovementGradeRangeDps() const override { return rangeDpsUp; }
    float MeleeHitSpeed() const override { return meleeHit; }
    float RangeHitSpeed() const override { return rangeHit; }
    float Range() const override { return range; }
    float MoveSpeed() const override { return speed; }
    bool MeleeAttackEnabled() const override { return hasMelee; }
    bool RangeAttackEnabled() const override { return hasRanged; }
    // The prefix is added here, so a test sets only the last part: "Melee" comes out as
    // "Range/Melee".
    std::string GetMainAttackName() const override { return "Range/" + mainAttack; }
    int32_t FormationPositions() const override { return formation; }
    // The list is the same whether or not the upgrade is asked for; the flag is only recorded, so
    // a test can check what the caller passed.
    std::vector<Col::EffectInfo> GetEffectsInfo(bool showUpgrade) const override {
        lastShowUpgrade = showUpgrade;
        return effects;
    }
    void GetInfoForPerkGrade(int32_t slot, int32_t grade, bool showUpgrade, std::string& name,
                             std::string& description) const override {
        auto s = perkNames.find(slot);
        // When the slot is missing, g is an empty iterator that must not be compared or
        // dereferenced. The next line tests the slot first, and its short circuit keeps g
        // untouched in that case.
        auto g = s == perkNames.end() ? std::map<int32_t, std::string>::const_iterator{} : s->second.find(grade);
        name = s != perkNames.end() && g != s->second.end() ? g->second : std::string();
        // A perk named "Rage" gives "Rage preview" with the upgrade shown and "Rage text" without.
        // An unknown slot or grade leaves both strings empty, overwriting what the caller had in
        // them.
        description = name.empty() ? std::string() : name + (showUpgrade ? " preview" : " text");
    }
    // Mutable because the getter that writes it is const. It holds the latest GetEffectsInfo call
    // only; perk lookups don't touch it.
    mutable bool lastShowUpgrade = false;
};

class ScriptedSpell final : public Col::SpellCard {
public:
    // Health, hit speed and duration start at zero and shots at one, the values for which the
    // spell list hides its rows.
    float damage = 40, health = 0, damageUp = 0, healthUp = 0, area = 2.5f, hitSpeed = 0, duration = 0;
    int32_t shots = 1;
    float CurrentDamage() const override { return damage; }
    float CurrentHealth() const override { return health; }
    float ImprovementGradeDamage() const override { return damageUp; }
    float ImprovementGradeHealth() const override { return healthUp; }
    float Area() const override { return area; }
    int32_t Shots() const override { return shots; }
    float HitSpeed() const override { return hitSpeed; }
    float Duration() const override { return duration; }
};

class ScriptedKinds final : public Col::ICardKinds {
public:
    // Looks up by code alone and ignores the card's prototype type. Using find keeps an unknown
    // code from adding an empty entry.
    const Col::SquadCard* Squad(const Cards::Card& card) const override {
        auto it = squads.find(card.Code());
        return it == squads.end() ? nullptr : it->second.get();
    }
    const Col::SpellCard* Spell(const Cards::Card& card) const override {
        auto it = spells.find(card.Code());
        return it == spells.end() ? nullptr : it->second.get();
    }
    // References stay valid while other codes are added, because each double lives in its own
    // allocation. Adding the same code again destroys the earlier double, and references to it
    // with it.
    ScriptedSquad& AddSquad(const std::string& code) { return *(squads[code] = std::make_unique<ScriptedSquad>()); }
    ScriptedSpell& AddSpell(const std::string& code) { return *(spells[code] = std::make_unique<ScriptedSpell>()); }
    std::map<std::string, std::unique_ptr<ScriptedSquad>> squads;
    std::map<std::string, std::unique_ptr<ScriptedSpell>> spells;
};

// A card of the world's catalogue entry for `code` (or a bare entry) with a view made here.
inline std::unique_ptr<Cards::Card> MakeCard(CardWorld& w, const std::string& code, Cards::CardPrototypeType type,
                                             const Cards::CardViewSO& view = {}) {
    Cards::CatalogueCard entry;
    entry.Code = code;
    Cards::CardSettingsGroup group;
    group.View = view;
    // Set after the view is copied in, so the code argument wins over whatever code the caller's
    // view carried.
    group.View._code = code;
    group.PrototypeType = type;
    return std::make_unique<Cards::Card>(entry, group, 0, w.hub, w.resources, w.director, w.models.settings);
}

}  // namespace Halvrek::Testing
