/*
 * Picks one of a key's sounds with the engine's random range. The returned pointer leads into the
 * table, so it lasts only while the table is unchanged.
 */
#include "client/shell/audio/SoundTables.h"

#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client {
namespace {
int32_t EnginePick(int32_t count) { return Mathf::EngineRandom::Range(0, count); }
} // namespace

const Sound* FindSoundByKey(const std::vector<KeyValueSounds>& table, std::string_view key,
                            const std::function<int32_t(int32_t)>& pick) {
    for (const KeyValueSounds& entry : table) {
        if (entry.key != key) continue;
        // An empty entry ends the search; a later one with the same key is not tried.
        if (entry.sounds.empty()) return nullptr;
        const int32_t count = static_cast<int32_t>(entry.sounds.size());
        int32_t index = pick(count);
        // A bad index, such as 3 for three sounds, becomes 0.
        if (index < 0 || index >= count) index = 0;
        return &entry.sounds[static_cast<size_t>(index)];
    }
    return nullptr;
}

const Sound* SquadAudioDataSO::GetSoundByKey(std::string_view key) const { return FindSoundByKey(_squadSounds, key, EnginePick); }

const Sound* EffectsAudioDataSO::GetEffectSoundByKey(std::string_view key) const {
    return FindSoundByKey(EffectSounds, key, EnginePick);
}

} // namespace Halvrek::Client
