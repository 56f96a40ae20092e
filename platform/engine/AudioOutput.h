#pragma once
// Audio: a mixer with groups, one volume parameter in decibels per group named "<Group>Volume", sources
// that play clips through a group, and a silent output that records what would play.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Halvrek::Engine {

struct PlayedSound {
    std::string clip;
    std::string group; // empty: straight to the master output
    float volume = 1;  // the source's volume times the one-shot scale
    float groupDecibels = 0;
    bool loop = false;
    bool oneShot = false;
};

class AudioOutput {
public:
    // Declares a group with its volume parameter "<name>Volume" at 0 dB.
    void AddGroup(const std::string& name);
    [[nodiscard]] bool HasGroup(const std::string& name) const { return groups_.count(name) != 0; }
    // False for an unknown parameter (nothing changes).
    bool SetFloat(const std::string& parameter, float decibels);
    [[nodiscard]] std::optional<float> GetFloat(const std::string& parameter) const;

    void Record(PlayedSound sound);
    [[nodiscard]] const std::vector<PlayedSound>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::map<std::string, float, std::less<>> groups_; // parameter name -> dB
    std::vector<PlayedSound> played_;
};

class AudioSource : public Cloneable<AudioSource> {
public:
    std::string clip;
    std::string outputAudioMixerGroup;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop() { playing_ = false; }
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    [[nodiscard]] bool isPlaying() const { return playing_; }
    // How many times Play started the clip (a sound device restarts its voice when this moves).
    [[nodiscard]] uint32_t playCount() const { return playCount_; }

    void OnEnable() override {
        if (playOnAwake && !clip.empty()) Play();
    }
    void OnDisable() override { playing_ = false; }

private:
    void Send(const std::string& what, float scale, bool oneShot);
    bool playing_ = false;
    uint32_t playCount_ = 0;
};

} // namespace Halvrek::Engine
