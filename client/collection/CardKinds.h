#pragma once
// What the card details read of a card's kind: a squad's or a spell's battle values converted for the
// lobby (settings raw x 2^-16 x the grade factor of the card's current or next grade), its perk texts
// and its formation. Display conversions only; they never feed a rule.
#include <cstdint>
#include <string>
#include <vector>

#include "client/collection/CollectionPorts.h"

namespace Halvrek::Client::Collection {

// One perk slot's view: its icon and its texts at the slot's current grade.
struct EffectInfo {
    Sprite iconSprite;
    std::string name;
    bool isPerk = true;
    std::string description;
};

class SquadCard {
public:
    virtual ~SquadCard() = default;
    // Health, shield and damage are whole numbers; improvements are next grade minus current, at least 0.
    [[nodiscard]] virtual float CurrentHealth() const = 0;
    [[nodiscard]] virtual float CurrentShield() const = 0;
    [[nodiscard]] virtual float MeleeDamage() const = 0;
    [[nodiscard]] virtual float RangeDamage() const = 0;
    [[nodiscard]] virtual float ImprovementGradeHealth() const = 0;
    [[nodiscard]] virtual float ImprovementGradeShield() const = 0;
    [[nodiscard]] virtual float ImprovementGradeMeleeDamage() const = 0;
    [[nodiscard]] virtual float ImprovementGradeRangeDamage() const = 0;
    [[nodiscard]] virtual float CurrentArmorPercentDamage() const = 0;
    [[nodiscard]] virtual float MeleeDps() const = 0;
    [[nodiscard]] virtual float RangeDps() const = 0;
    [[nodiscard]] virtual float ImprovementGradeMeleeDps() const = 0;
    [[nodiscard]] virtual float ImprovementGradeRangeDps() const = 0;
    [[nodiscard]] virtual float MeleeHitSpeed() const = 0;
    [[nodiscard]] virtual float RangeHitSpeed() const = 0;
    [[nodiscard]] virtual float Range() const = 0;
    // The squad settings' move speed raw x 2^-16 (not graded).
    [[nodiscard]] virtual float MoveSpeed() const = 0;
    [[nodiscard]] virtual bool MeleeAttackEnabled() const = 0;
    [[nodiscard]] virtual bool RangeAttackEnabled() const = 0;
    // The localised "Range/" + the card's main attack key.
    [[nodiscard]] virtual std::string GetMainAttackName() const = 0;
    [[nodiscard]] virtual int32_t FormationPositions() const = 0;
    [[nodiscard]] virtual std::vector<EffectInfo> GetEffectsInfo(bool showUpgrade) const = 0;
    // Empty texts when the perk is unknown.
    virtual void GetInfoForPerkGrade(int32_t slot, int32_t grade, bool showUpgrade, std::string& name,
                                     std::string& description) const = 0;
};

class SpellCard {
public:
    virtual ~SpellCard() = default;
    [[nodiscard]] virtual float CurrentDamage() const = 0;
    [[nodiscard]] virtual float CurrentHealth() const = 0;
    [[nodiscard]] virtual float ImprovementGradeDamage() const = 0;
    [[nodiscard]] virtual float ImprovementGradeHealth() const = 0;
    // Raw x 2^-16.
    [[nodiscard]] virtual float Area() const = 0;
    [[nodiscard]] virtual int32_t Shots() const = 0;
    [[nodiscard]] virtual float HitSpeed() const = 0;
    [[nodiscard]] virtual float Duration() const = 0;
};

// The kind of a card object; none when the card is not of that kind.
class ICardKinds {
public:
    virtual ~ICardKinds() = default;
    [[nodiscard]] virtual const SquadCard* Squad(const Cards::Card& card) const = 0;
    [[nodiscard]] virtual const SpellCard* Spell(const Cards::Card& card) const = 0;
};

// Whether a value shows growth: below 10 its one-decimal rounding, from 10 its whole rounding is above 0.
[[nodiscard]] bool ShowsGrowth(float value);

}  // namespace Halvrek::Client::Collection
