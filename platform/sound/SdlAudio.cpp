/*
 * Plays a world's audio sources and one-shots through an SDL output device, mixing them in
 * software as interleaved stereo floats. Clips are converted to that format when loaded. Update
 * turns the state of the world into voices and sets their target gains; Mix, called by SDL on its
 * audio thread, ramps the gains, adds up the samples and drops finished voices. Both hold mutex_
 * while they touch the voices. A voice is normally ended by setting its stopping flag, so that Mix
 * can fade it out, rather than by removing it from the list.
 */
#include "platform/sound/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "platform/log/EngineLog.h"

namespace Halvrek::Sound {
namespace {

// One stereo frame is two floats, 8 bytes, so a buffer of 8192 bytes asks Mix for 1024 frames.
void Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

} // namespace

SdlAudio::SdlAudio() = default;
SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::EngineLog::Error(fmt::format("Sound: SDL audio: {}", SDL_GetError()));
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    // SDL keeps this pointer for the callback, so the object must stay at its address until Close.
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no allowed changes (the last 0), SDL converts to whatever the hardware uses, so Mix can
    // rely on the requested rate, sample type and channel count.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::EngineLog::Error(fmt::format("Sound: no audio device: {}", SDL_GetError()));
        // Balances the successful SDL_InitSubSystem above, which SDL counts per call.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; the callback starts running only after this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Close() {
    if (!device_) return;
    // Closing waits for a running callback to finish, so Mix is not called by SDL afterwards.
    // mutex_ must not be held here, since that callback may be waiting for it.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::LoadClip(const std::string& name, const std::string& wavPath) {
    return LoadWav(name, SDL_RWFromFile(wavPath.c_str(), "rb"), wavPath);
}

bool SdlAudio::LoadClipFromMemory(const std::string& name, std::string_view wavBytes) {
    // SDL reads these bytes in place without copying them. They need to live only until LoadWav
    // returns, because it reads the stream to its end and stores its own samples.
    return LoadWav(name, SDL_RWFromConstMem(wavBytes.data(), static_cast<int>(wavBytes.size())), "memory");
}

bool SdlAudio::LoadWav(const std::string& name, SDL_RWops* from, const std::string& where) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // A null stream, such as one from a file that could not be opened, ends here too. The argument
    // 1 makes SDL close the stream whether or not the load succeeds.
    if (!from || !SDL_LoadWAV_RW(from, 1, &spec, &data, &length)) {
        Log::EngineLog::Error(fmt::format("Sound: cannot read clip '{}' from {}: {}", name, where, SDL_GetError()));
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, SampleRate) < 0) {
        SDL_FreeWAV(data);
        Log::EngineLog::Error(fmt::format("Sound: clip '{}' has a format SDL cannot convert: {}", name, SDL_GetError()));
        return false;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size. For example,
    // 16-bit mono grows from 2 to 8 bytes a frame even at an unchanged rate.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.len = static_cast<int>(length);
    cvt.buf = buffer.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    // len_cvt is the size after conversion; without a conversion the loaded length already counts
    // stereo floats.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    AddClip(name, std::move(samples));
    return true;
}

void SdlAudio::AddClip(const std::string& name, std::vector<float> stereo) {
    std::lock_guard lock(mutex_);
    // Replacing a name does not disturb voices already playing it: each holds its own shared_ptr
    // to the old samples. Later starts get the new ones.
    clips_[name] = std::make_shared<const std::vector<float>>(std::move(stereo));
}

bool SdlAudio::HasClip(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return clips_.find(name) != clips_.end();
}

size_t SdlAudio::ClipFrames(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = clips_.find(name);
    // Two floats make one frame. An unknown name and an empty clip both give 0.
    return it == clips_.end() ? 0 : it->second->size() / 2;
}

std::vector<std::string> SdlAudio::ClipNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

// Lists one name per voice, so a clip playing twice appears twice, and voices still fading out are
// included.
std::vector<std::string> SdlAudio::PlayingClips() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& v : voices_)
        if (!v->done) names.push_back(v->name);
    return names;
}

// Called from Update with mutex_ held. The name list is capped at StartedKept while the counter
// keeps running, which lets StartedSince work out how many entries are new.
void SdlAudio::Started(const std::string& clip) {
    started_.push_back(clip);
    if (started_.size() > StartedKept) started_.pop_front();
    ++startedCount_;
}

size_t SdlAudio::startedCount() const {
    std::lock_guard lock(mutex_);
    return startedCount_;
}

std::vector<std::string> SdlAudio::StartedSince(size_t count) const {
    std::lock_guard lock(mutex_);
    // With a total of 10 and a count of 7, the last 3 names are returned. If more have started
    // than are kept, only the kept ones come back; a count at or past the total gives none.
    const size_t newer = startedCount_ > count ? std::min(startedCount_ - count, started_.size()) : 0;
    return {started_.end() - static_cast<ptrdiff_t>(newer), started_.end()};
}

// Takes no lock itself, since Update calls it with mutex_ held. The set insert succeeds once per
// name, so a missing clip is not logged every frame.
std::shared_ptr<const std::vector<float>> SdlAudio::Clip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    if (missingLogged_.insert(name).second) Log::EngineLog::Error(fmt::format("Sound: no clip '{}'; it plays silent", name));
    return nullptr;
}

float SdlAudio::GroupGain(const Engine::AudioOutput& out, const std::string& group) {
    if (group.empty()) return 1;
    // The group's level is in decibels: -20 gives a factor of 0.1, and an unset parameter counts
    // as 0 dB, a factor of 1. From -80 down the result is exactly 0 instead of a tiny remainder.
    const float db = out.GetFloat(group + "Volume").value_or(0);
    return db <= -80 ? 0.0f : std::pow(10.0f, db / 20);
}

void SdlAudio::Update(Engine::World& world) {
    std::lock_guard lock(mutex_);
    const Engine::AudioOutput& out = world.audio();
    // The sources, found again only when the tree changed (every frame asks).
    world.Rescan(knownSources_, [](Engine::GameObject* o, auto&& add) {
        for (const auto& c : o->components())
            if (auto* source = dynamic_cast<Engine::AudioSource*>(c.get())) add(source);
    });
    std::set<const Engine::AudioSource*> seen;
    for (const auto& [serial, source] : knownSources_.entries()) {
        // Left out of seen, so the clean-up loop below fades its voice and drops its entry.
        if (source->gameObject().IsDestroyed()) continue;
        seen.insert(source);
        auto it = sources_.find(source);
        if (it != sources_.end() && it->second.source.IsDestroyed()) {  // a new source where a freed one was
            if (it->second.voice) it->second.voice->stopping = true;
            sources_.erase(it);
            it = sources_.end();
        }
        const bool playing = source->isPlaying() && source->isActiveAndEnabled();
        // A looping source whose clip was not there yet (music started while the clips load) starts once it is.
        const bool late = it != sources_.end() && !it->second.voice && source->loop && clips_.count(source->clip) != 0;
        // A changed play count means the source was played again: the old voice fades out while a
        // new one starts from the beginning. With an unchanged count, a clip that ran to its end
        // is not restarted.
        if (playing && (it == sources_.end() || it->second.playCount != source->playCount() || late)) {
            auto clip = Clip(source->clip);
            if (it != sources_.end() && it->second.voice) it->second.voice->stopping = true;
            // The entry is stored even without a clip. It remembers the play count, so a missing
            // clip is not tried again each frame unless the source loops.
            SourceVoice sv{source, source->playCount(), nullptr};
            if (clip) {
                sv.voice = std::make_shared<Voice>();
                sv.voice->name = source->clip;
                sv.voice->clip = std::move(clip);
                voices_.push_back(sv.voice);
                Started(source->clip);
            }
            it = sources_.insert_or_assign(source, std::move(sv)).first;
        }
        if (it == sources_.end() || !it->second.voice) continue;
        Voice& v = *it->second.voice;
        if (!playing) {
            v.stopping = true;
            it->second.voice = nullptr;
            // With the entry gone, a source that becomes playing again gets a new voice from the
            // start of the clip, even if its play count is the same.
            sources_.erase(it);
            continue;
        }
        v.loop = source->loop;
        v.target = source->mute ? 0.0f : std::max(0.0f, source->volume) * GroupGain(out, source->outputAudioMixerGroup);
        // A new voice starts at full target gain, so its attack is not softened; later changes are
        // ramped by Mix. The lock held since the voice was listed keeps Mix from seeing it before
        // this.
        if (!v.started) v.gain = v.target;
        v.started = true;
    }
    // Sources that are gone fade out.
    for (auto it = sources_.begin(); it != sources_.end();) {
        // The key is only compared here, not dereferenced, as its source may be gone. voices_
        // shares ownership of the voice, which therefore outlives the entry for its fade.
        if (!seen.count(it->first) || it->second.source.IsDestroyed()) {
            if (it->second.voice) it->second.voice->stopping = true;
            it = sources_.erase(it);
        } else {
            ++it;
        }
    }
    // One-shots from the record, once each.
    const auto& played = out.played();
    // recordsSeen_ is an index into one world's record. Another world, or a record that shrank,
    // say from 5 entries to 2, is read from the start.
    if (recordOf_ != &world || played.size() < recordsSeen_) recordsSeen_ = 0;
    recordOf_ = &world;
    for (size_t i = recordsSeen_; i < played.size(); ++i) {
        if (!played[i].oneShot) continue;
        auto clip = Clip(played[i].clip);
        // A one-shot without its clip is dropped for good, because recordsSeen_ moves past it
        // below.
        if (!clip) continue;
        auto v = std::make_shared<Voice>();
        v->name = played[i].clip;
        v->clip = std::move(clip);
        voices_.push_back(v);
        Started(played[i].clip);
        oneShots_.push_back({played[i].group, played[i].volume, v});
    }
    recordsSeen_ = played.size();
    std::erase_if(oneShots_, [](const OneShot& s) { return s.voice->done; });
    for (OneShot& s : oneShots_) {
        // Recomputed on every update, so a change of group volume also reaches one-shots already
        // sounding.
        s.voice->target = std::max(0.0f, s.volume) * GroupGain(out, s.group);
        if (!s.voice->started) s.voice->gain = s.voice->target;
        s.voice->started = true;
    }
}

void SdlAudio::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    // Gain change per frame: a full swing between 0 and 1 takes RampSeconds, a swing of half that
    // size half the time.
    const float step = 1.0f / (RampSeconds * SampleRate);
    for (auto& vp : voices_) {
        Voice& v = *vp;
        const std::vector<float>& clip = *v.clip;
        const size_t length = clip.size() / 2;
        // Ends an empty clip before the loop could index into it.
        if (length == 0) v.done = true;
        for (int f = 0; f < frames && !v.done; ++f) {
            const float target = v.stopping ? 0.0f : v.target;
            // min and max stop the ramp exactly on the target, so a fade-out reaches 0 and meets
            // the test below.
            if (v.gain < target) v.gain = std::min(target, v.gain + step);
            else if (v.gain > target) v.gain = std::max(target, v.gain - step);
            if (v.stopping && v.gain <= 0) {
                v.done = true;
                break;
            }
            out[2 * f] += clip[2 * v.position] * v.gain;
            out[2 * f + 1] += clip[2 * v.position + 1] * v.gain;
            // A looping voice wraps within the same buffer, without a gap. Any other voice ends
            // here, leaving the rest of the buffer to the other voices.
            if (++v.position >= length) {
                if (v.loop) v.position = 0;
                else v.done = true;
            }
        }
    }
    // Only this list's reference goes. Update's entries may still hold the voice and read its done
    // flag.
    std::erase_if(voices_, [](const std::shared_ptr<Voice>& v) { return v->done; });
    // Clamped after summing, because voices add up: two samples of 0.8 make 1.6, which becomes 1.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

size_t SdlAudio::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

} // namespace Halvrek::Sound
