#pragma once
// The squad and effect sound tables of the client settings database: fixed sounds and sounds by key.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/audio/AudioDirector.h"

namespace Halvrek::Client {

struct KeyValueSounds {
    std::string key;
    std::vector<Sound> sounds; // at least one
};

// One of the sounds of the first entry with the key (case-sensitive), chosen by pick(count), which
// answers an index in [0, count); none when no entry has the key or the entry has no sounds.
[[nodiscard]] const Sound* FindSoundByKey(const std::vector<KeyValueSounds>& table, std::string_view key,
                                          const std::function<int32_t(int32_t)>& pick);

struct SquadAudioDataSO {
    Sound _squadSpawnReserveSound;
    std::vector<Sound> _unitMovementSound, _horseMovementSound, _squadSwordSound, _squadMeleeElephantSound,
        _squadHorseSound, _squadElephantSound, _squadCrySound;
    std::vector<KeyValueSounds> _squadSounds;

    [[nodiscard]] const Sound& SquadSpawnReserveSound() const { return _squadSpawnReserveSound; }
    // Uses the engine's general random generator.
    [[nodiscard]] const Sound* GetSoundByKey(std::string_view key) const;
};

struct EffectsAudioDataSO {
    std::vector<KeyValueSounds> EffectSounds;
    // Uses the engine's general random generator.
    [[nodiscard]] const Sound* GetEffectSoundByKey(std::string_view key) const;
};

} // namespace Halvrek::Client
