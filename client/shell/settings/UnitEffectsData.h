#pragma once
// The effects of one unit kind by effect key, and the ground types its footprints depend on.
#include <cstdint>
#include <string>
#include <vector>

namespace Halvrek::Client {

enum class GroundType : uint8_t { Dirt = 0, Grass = 1, Sand = 2, Stone = 3, Swamp = 4, Water = 5 };

// The footprint effect key of a unit on one ground type.
struct GroundTypeVFXKey {
    GroundType _groundType = GroundType::Dirt;
    std::string _footprintsPrefixVFXKey;
};

struct UnitEffectsData {
    std::string unitKey;
    std::vector<std::string> effectKeys;  // further keys the content lists for warming
    std::string spawnVFXKey = "spawn";
    std::string stunVFXKey = "stun";
    std::string berserkVFXKey = "berserk";
    std::string fearVFXKey = "fear";
    std::string deathEffect = "death";
    std::string meleeHitVFXKey = "hit-sword";
    std::string rangedHitVFXKey = "hit-range";
    std::string firstStrikeVFXKey = "perk-spear";
    std::string throwVFXKey = "hit-flame";
    std::string fromInvisibleVFXKey = "from-invisible";
    std::string criticalHitVFXKey = "aura-on-unit-critical-hit";
    std::string hawkEyeVFXKey = "aura-on-unit-hawk-eye";
    std::string healVFXKey = "aura-on-unit-heal";
    std::string triggeredVFXKey;
    std::vector<GroundTypeVFXKey> footprintsVFXKeys;

    [[nodiscard]] const std::string& UnitKey() const { return unitKey; }
    [[nodiscard]] const std::string& SpawnVFXKey() const { return spawnVFXKey; }
    [[nodiscard]] const std::string& StunVFXKey() const { return stunVFXKey; }
    [[nodiscard]] const std::string& BerserkVFXKey() const { return berserkVFXKey; }
    [[nodiscard]] const std::string& FearVFXKey() const { return fearVFXKey; }
    [[nodiscard]] const std::string& DeathEffect() const { return deathEffect; }
    [[nodiscard]] const std::string& MeleeHitVFXKey() const { return meleeHitVFXKey; }
    [[nodiscard]] const std::string& RangedHitVFXKey() const { return rangedHitVFXKey; }
    [[nodiscard]] const std::string& FirstStrikeVFXKey() const { return firstStrikeVFXKey; }
    [[nodiscard]] const std::string& ThrowVFXKey() const { return throwVFXKey; }
    [[nodiscard]] const std::string& FromInvisibleVFXKey() const { return fromInvisibleVFXKey; }
    [[nodiscard]] const std::string& CriticalHitVFXKey() const { return criticalHitVFXKey; }
    [[nodiscard]] const std::string& HawkEyeVFXKey() const { return hawkEyeVFXKey; }
    [[nodiscard]] const std::string& HealVFXKey() const { return healVFXKey; }
    [[nodiscard]] const std::string& TriggeredVFXKey() const { return triggeredVFXKey; }
    [[nodiscard]] const std::vector<GroundTypeVFXKey>& FootprintsVFXKeys() const { return footprintsVFXKeys; }

    // The keys the effect provider warms, in order: spawn, stun, berserk, fear, death, melee hit, ranged
    // hit, first strike, throw, from invisible, critical hit, hawk eye, heal, triggered.
    void GetAllEffects(std::vector<std::string>& list) const {
        for (const std::string* key : {&spawnVFXKey, &stunVFXKey, &berserkVFXKey, &fearVFXKey, &deathEffect, &meleeHitVFXKey,
                                       &rangedHitVFXKey, &firstStrikeVFXKey, &throwVFXKey, &fromInvisibleVFXKey,
                                       &criticalHitVFXKey, &hawkEyeVFXKey, &healVFXKey, &triggeredVFXKey})
            list.push_back(*key);
    }
};

}  // namespace Halvrek::Client
