/*
 * Picks a squad's voice for each occasion and sends it through PlaySound, the one place that
 * applies the speed limit and the minimum gap.
 */
#include "client/battlefield/units/SquadAudio.h"

#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client::Battle {

PooledSound* SquadAudioController::PlaySound(const Sound& sound, Engine::Vector3 position) {
    if (loop_->TimeScale() > MaxTimeScaleForVoices) return nullptr;
    const double now = loop_->Time();
    // The last time starts at -10, so at time 0 a first voice passes any gap of up to 10 seconds.
    if (now - timeLastPlaySound_ < settings_._minDeltaTimePlayNextSound) return nullptr;
    PooledSound* started = audioDirector_->PlaySound(&sound, position, false);
    // A sound that did not start leaves the gap untouched, so the next request may still speak.
    if (started != nullptr) timeLastPlaySound_ = now;
    return started;
}

void SquadAudioController::PlaySpawn(Engine::Vector3 position) {
    if (settings_._spawn.empty()) return;
    // The upper end is exclusive: three sounds give 0, 1 or 2.
    const auto pick = Mathf::EngineRandom::Range(0, static_cast<int32_t>(settings_._spawn.size()));
    selectionPreviouslyPlayed_ = PlaySound(settings_._spawn[static_cast<size_t>(pick)], position) != nullptr;
}

void SquadAudioController::PlaySelection(Engine::Vector3 position) {
    if (settings_._selection._clip.empty()) return;
    // Skips one selection after a started spawn or selection voice, so repeated selections go
    // play, skip, play.
    if (selectionPreviouslyPlayed_) {
        selectionPreviouslyPlayed_ = false;
        return;
    }
    selectionPreviouslyPlayed_ = PlaySound(settings_._selection, position) != nullptr;
}

void SquadAudioController::PlayOrder(Engine::Vector3 position, int32_t orderType) {
    for (const SquadOrderSounds& entry : settings_._orders) {
        if (entry._orderType != orderType) continue;
        if (!entry._sounds.empty()) {
            const auto pick = Mathf::EngineRandom::Range(0, static_cast<int32_t>(entry._sounds.size()));
            PlaySound(entry._sounds[static_cast<size_t>(pick)], position);
        }
        // Only the first entry for an order type counts, even when it has no sounds.
        return;
    }
}

}  // namespace Halvrek::Client::Battle
