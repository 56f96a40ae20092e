/*
 * Records sounds as data, with mixer group levels kept in decibels under a parameter name. A
 * source checks its own state, then Send stamps the sound with the group's current level and hands
 * it to the world's output.
 */
#include "platform/engine/AudioOutput.h"

#include "platform/engine/World.h"

namespace Halvrek::Engine {

// Group "Music" becomes parameter "MusicVolume", starting at 0 dB.
void AudioOutput::AddGroup(const std::string& name) { groups_.emplace(name + "Volume", 0.0f); }

bool AudioOutput::SetFloat(const std::string& parameter, float decibels) {
    auto it = groups_.find(parameter);
    if (it == groups_.end()) return false;
    it->second = decibels;
    return true;
}

std::optional<float> AudioOutput::GetFloat(const std::string& parameter) const {
    auto it = groups_.find(parameter);
    if (it == groups_.end()) return std::nullopt;
    return it->second;
}

void AudioOutput::Record(PlayedSound sound) { played_.push_back(std::move(sound)); }

void AudioSource::Send(const std::string& what, float scale, bool oneShot) {
    AudioOutput& out = world().audio();
    PlayedSound sound{what, outputAudioMixerGroup, volume * scale, 0, loop && !oneShot, oneShot};
    // The level is copied now, so later SetFloat calls leave this record unchanged; an unknown
    // group counts as 0.
    if (!outputAudioMixerGroup.empty()) sound.groupDecibels = out.GetFloat(outputAudioMixerGroup + "Volume").value_or(0);
    out.Record(std::move(sound));
}

void AudioSource::Play() {
    // An inactive or muted source makes no sound.
    if (!isActiveAndEnabled() || clip.empty()) return;
    playing_ = true;
    ++playCount_;
    // A muted source still counts as playing; only the record is skipped.
    if (!mute) Send(clip, 1, false);
}

// Leaves playing_ and playCount_ untouched.
void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (!isActiveAndEnabled() || mute || oneShotClip.empty()) return;
    Send(oneShotClip, volumeScale, true);
}

} // namespace Halvrek::Engine
