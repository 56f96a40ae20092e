#pragma once
// What the unit, projectile, effect and aura providers read of the cards, the client settings, the
// ground data and the current battle, each lookup as the warming rules ask it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Halvrek::Client::Battle {

enum class ProviderCardKind : uint8_t { Squad, Spell, Tower, Other };

// The codes a ranged attack's settings name (RangeAttackSettings, OffsetPerFormationRangeAttackSettings).
struct RangedAttackCodes {
    std::string ProjectileBodyCode;
    std::string ProjectileHitCode;
};

// A squad effect's settings, by base code (SettingsProvider.TryGetSquadEffect).
struct SquadEffectInfo {
    enum class Type : uint8_t { Perk = 0, Aura = 1 };
    struct GradeGroup {
        std::string Key;
        std::optional<std::string> FirstGradeAuraCode;  // none: the group has no grade
    };
    Type EffectType = Type::Perk;
    // Only for settings that are exactly aura-spawn perk settings.
    std::optional<std::vector<GradeGroup>> AuraSpawnGroups;
};

// An aura's view (SettingsProvider.TryGetSquadAura): its effect key and its per-key specific effects' keys.
struct SquadAuraView {
    std::string EffectKey;
    std::vector<std::string> SpecificEffectKeys;
};

class IProviderSettings {
public:
    virtual ~IProviderSettings() = default;

    // Cards (the cards director); none for a code it does not know.
    [[nodiscard]] virtual std::optional<ProviderCardKind> CardKind(const std::string& code) const = 0;
    // Squad settings of a squad card: FormationPositions' count and GetAllUnitCodes.
    [[nodiscard]] virtual int32_t FormationPositionsCount(const std::string& squadCode) const = 0;
    [[nodiscard]] virtual std::vector<std::string> AllUnitCodes(const std::string& squadCode) const = 0;
    // The squad's static effect slot (none when unset) and its effect slots.
    [[nodiscard]] virtual std::optional<std::string> StaticEffect(const std::string& squadCode) const = 0;
    [[nodiscard]] virtual std::vector<std::string> EffectSlots(const std::string& squadCode) const = 0;
    // The ranged attack of a squad card, or the attack of a tower card's settings, when its reference is
    // set and its settings are found and ranged.
    [[nodiscard]] virtual std::optional<RangedAttackCodes> RangedAttack(const std::string& cardCode) const = 0;
    // A spell's projectile and effect codes (GetProjectile); empty texts for none.
    [[nodiscard]] virtual RangedAttackCodes SpellProjectile(const std::string& spellCode) const = 0;
    [[nodiscard]] virtual bool IsTrapDamageSpell(const std::string& spellCode) const = 0;
    [[nodiscard]] virtual std::string SpellViewCode(const std::string& spellCode) const = 0;
    [[nodiscard]] virtual std::string SpellApplyEffect(const std::string& spellCode) const = 0;
    [[nodiscard]] virtual std::vector<std::string> SpellAdditionalEffects(const std::string& spellCode) const = 0;
    // The aura of a poison or fear spell's parameters; none for other spells.
    [[nodiscard]] virtual std::optional<std::string> SpellAura(const std::string& spellCode) const = 0;
    // UnitEffectsData.GetAllEffects of the unit's effect record; throws when the unit has none.
    [[nodiscard]] virtual std::vector<std::string> UnitEffectKeys(const std::string& unitCode) const = 0;
    // The current map's ground footprint effects for the unit (GroundDirector.GetUnitEffectsByCurrentMap).
    [[nodiscard]] virtual std::vector<std::string> GroundFootprints(const std::string& unitCode) const = 0;
    [[nodiscard]] virtual std::optional<SquadEffectInfo> SquadEffect(const std::string& baseCode) const = 0;
    [[nodiscard]] virtual std::optional<SquadAuraView> SquadAura(const std::string& baseCode) const = 0;
    // The neutral auras of the current location's map settings; none without map settings.
    [[nodiscard]] virtual std::optional<std::vector<std::string>> CurrentMapNeutralAuras() const = 0;
};

}  // namespace Halvrek::Client::Battle
