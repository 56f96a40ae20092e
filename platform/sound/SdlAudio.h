#pragma once
// The sound back end on SDL2 audio: plays the world's audio sources and one-shots through the mixer's groups.
// Once a frame (after LateUpdate) Update reads the sources: a source that plays gets a voice, one whose Play
// ran again restarts it, one that stopped, went inactive or was destroyed fades out; every voice's gain
// follows its source's volume times its group's "<Group>Volume" decibels, ramped over RampSeconds so that
// the audio service's per-frame fades and every stop are smooth (a voice starts at its gain, so that a short
// one-shot is not swallowed by the ramp). Looping sources loop; others end
// with their clip. One-shots are taken from the silent output's record, which stays as it is for tests.
//
//     Sound::SdlAudio audio;
//     audio.Open();                       // SDL_AUDIODRIVER=dummy plays into nothing
//     audio.LoadClip("ui/click", "content/.../click.wav");      // or LoadClipFromMemory(name, bytes)
//     loop.AddHook(Tasks::FrameStage::EndOfFrame, [&] { audio.Update(world); });
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AudioOutput.h"
#include "platform/engine/TreeScan.h"
#include "platform/engine/World.h"

struct SDL_RWops;

namespace Halvrek::Sound {

class SdlAudio {
public:
    static constexpr int SampleRate = 48000;
    static constexpr float RampSeconds = 0.02f;

    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default output device (stereo float at SampleRate) and starts it; false (logged) when SDL
    // has none. Without an open device Mix still works (what the device would be fed).
    bool Open();
    void Close();
    [[nodiscard]] bool isOpen() const { return device_ != 0; }

    // Clips by name: a WAV file (or its bytes) converted to the device's format, or interleaved stereo
    // samples at SampleRate. False (logged) for bytes that are no WAV SDL can read or convert.
    bool LoadClip(const std::string& name, const std::string& wavPath);
    bool LoadClipFromMemory(const std::string& name, std::string_view wavBytes);
    void AddClip(const std::string& name, std::vector<float> stereo);
    [[nodiscard]] bool HasClip(std::string_view name) const;
    // The clip's length in frames at SampleRate; 0 for a clip that is not there.
    [[nodiscard]] size_t ClipFrames(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> ClipNames() const;

    void Update(Engine::World& world);
    // Mixes the next frames (interleaved left, right) of every voice; the device's callback.
    void Mix(float* out, int frames);
    [[nodiscard]] size_t voiceCount() const;
    // The clips of the voices that sound now (a fading one too), in the order they started.
    [[nodiscard]] std::vector<std::string> PlayingClips() const;
    // Every voice started so far is counted; the clips of the voices started since a count (the last
    // StartedKept of them at most).
    static constexpr size_t StartedKept = 256;
    [[nodiscard]] size_t startedCount() const;
    [[nodiscard]] std::vector<std::string> StartedSince(size_t count) const;

private:
    struct Voice {
        std::string name;
        std::shared_ptr<const std::vector<float>> clip;
        size_t position = 0;  // in frames
        bool loop = false;
        float gain = 0;
        float target = 0;
        bool stopping = false;
        bool done = false;
        bool started = false;  // a voice starts at its gain; only later changes ramp
    };
    struct SourceVoice {
        Engine::Ref<Engine::AudioSource> source;
        uint32_t playCount = 0;
        std::shared_ptr<Voice> voice;
    };
    struct OneShot {
        std::string group;
        float volume;
        std::shared_ptr<Voice> voice;
    };
    [[nodiscard]] std::shared_ptr<const std::vector<float>> Clip(const std::string& name);
    bool LoadWav(const std::string& name, SDL_RWops* from, const std::string& where);
    static float GroupGain(const Engine::AudioOutput& out, const std::string& group);

    mutable std::mutex mutex_;  // the device's thread mixes while the frame updates
    uint32_t device_ = 0;
    std::map<std::string, std::shared_ptr<const std::vector<float>>, std::less<>> clips_;
    std::set<std::string, std::less<>> missingLogged_;
    std::map<const Engine::AudioSource*, SourceVoice> sources_;
    Engine::TreeFinds<Engine::AudioSource*> knownSources_;  // every source of the world
    std::vector<OneShot> oneShots_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::deque<std::string> started_;
    size_t startedCount_ = 0;
    void Started(const std::string& clip);
    const Engine::World* recordOf_ = nullptr;
    size_t recordsSeen_ = 0;
};

} // namespace Halvrek::Sound
