#pragma once
// The client's one audio service: plays sounds through a pool of reusable sources, keeps sounds on moving
// objects, and fades the mixer groups towards the volumes the music and sound-effects switches decide.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AudioOutput.h"
#include "platform/engine/World.h"

namespace Halvrek::Client {

enum class MixerGroup : int32_t { Background = 0, Squad = 1, Effects = 2, UI = 3, Environment = 4, Voices = 5, Master = 100 };
[[nodiscard]] const char* MixerGroupName(MixerGroup group);

struct Sound {
    struct FadeSettings {
        float enableFade = 0;
        float disableFade = 0;
    };
    std::string _clip; // empty: never plays
    float _clipLength = 0; // seconds
    MixerGroup _mixerGroup = MixerGroup::Background;
    float _volume = 1;
    int32_t _priority = 128;
    float _minDistance = 0;
    float _maxDistance = 0;
    float _chance = 1;
    FadeSettings _fadeSettings;
};

struct AudioMixerSettings {
    std::string _mixerGroup; // the engine group's name
    float _volume = 1;
    MixerGroup _type = MixerGroup::Background;
};

struct AudioSettingsSO {
    std::vector<AudioMixerSettings> _audioMixers;
    float _velocityVolume = 0.5f;
    // The engine group of the first entry of the type; empty (the default output) when none has it.
    [[nodiscard]] std::string GetMixerGroup(MixerGroup type) const;
};

// Mixer volume v in 0..1 <-> the group's "<Type>Volume" parameter, linear in decibels.
[[nodiscard]] inline float VolumeToDecibels(float v) { return (v - 1) * 80; }
[[nodiscard]] inline float DecibelsToVolume(float dB) { return (dB + 80) / 80; }

class AudioDirector;

class PooledSound {
public:
    [[nodiscard]] Engine::GameObject& sceneObject() const { return *object_; }
    [[nodiscard]] Engine::AudioSource& audioSource() const { return *source_; }
    [[nodiscard]] float disableFadeLength() const { return disableFadeLength_; }
    [[nodiscard]] bool IsTaken() const { return object_->activeSelf(); }
    // Counts the sounds started on this source: tells a holder whether the source still plays its sound.
    [[nodiscard]] uint64_t playId() const { return play_; }
    // Stops at once and frees the source.
    void Disable();
    // Fades out over the length of the sound last started, then frees the source; nothing when free.
    void DisableFaded();

private:
    friend class AudioDirector;
    friend class AttachedSound;
    enum class FadeMode { None, In, Out };
    void Stop();
    void Step(double now, float dt);

    AudioDirector* director_ = nullptr;
    Engine::GameObject* object_ = nullptr;
    Engine::AudioSource* source_ = nullptr;
    float disableFadeLength_ = 0;
    // The clip-length stop belongs to one play: a stop that outlives its play is void.
    std::optional<double> stopAt_;
    uint64_t play_ = 0, stopPlay_ = 0;
    FadeMode fade_ = FadeMode::None;
    float fadeLength_ = 0, fadeT_ = 0, fadeOrigin_ = 0, fadeTarget_ = 0;
};

class AttachedSound {
public:
    [[nodiscard]] PooledSound* pooledSound() const { return pooled_; }
    void Move();
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void RemoveSound();

private:
    friend class AudioDirector;
    PooledSound* pooled_ = nullptr;
    const Sound* sound_ = nullptr;
    Engine::Ref<Engine::Transform> object_;
};

class AudioDirector {
public:
    static constexpr const char* BackgroundSoundStatusKey = "music_status";
    static constexpr const char* EffectsSoundStatusKey = "soundEffects_status";

    // Reads the switches from the preferences store and silences every listed group at once.
    AudioDirector(Engine::World& world, AudioSettingsSO settings, std::function<float()> random = {});
    AudioDirector(const AudioDirector&) = delete;
    AudioDirector& operator=(const AudioDirector&) = delete;

    [[nodiscard]] bool BackgroundSoundEnabled() const { return background_; }
    [[nodiscard]] bool EffectsSoundEnabled() const { return effects_; }
    void UpdateBackgroundSound(bool activate);
    void UpdateEffectsSound(bool activate);

    PooledSound* PlaySound(const Sound* sound, bool loop) { return PlaySound(sound, {0, 0, 0}, loop); }
    PooledSound* PlaySound(const Sound* sound, Engine::Vector3 position, bool loop);
    AttachedSound* PlayAttachedSound(Engine::Transform& followed, const Sound* sound, bool loop);
    void StopAttachedSound(const Engine::Transform& followed, const Sound* sound);

    [[nodiscard]] AudioSettingsSO& settings() { return settings_; }
    [[nodiscard]] const std::vector<std::unique_ptr<PooledSound>>& pooledSounds() const { return pooled_; }
    [[nodiscard]] size_t AttachedCount() const { return attached_.size(); }
    [[nodiscard]] std::optional<float> CurrentVolume(MixerGroup type) const;
    [[nodiscard]] Engine::Transform& audioContainer() const { return *container_; }

private:
    friend class PooledSound;
    bool Playable(const Sound* sound);
    PooledSound& Take();
    void Start(PooledSound& pooled, const Sound& sound, bool loop);
    void EndOfFrame();
    void UpdateVolumes(float dt);
    void UpdateAttached();
    [[nodiscard]] float ReadVolume(MixerGroup type) const;

    Engine::World* world_;
    AudioSettingsSO settings_;
    std::function<float()> random_;
    Engine::Transform* container_ = nullptr;
    std::vector<std::unique_ptr<PooledSound>> pooled_;
    std::vector<std::unique_ptr<AttachedSound>> attached_;
    std::map<MixerGroup, float> volumes_;
    bool background_ = true, effects_ = true;
    Tasks::FrameHook updater_;
};

} // namespace Halvrek::Client
