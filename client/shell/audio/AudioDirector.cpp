/*
 * Turns a Sound into a running source and looks after it until it ends. Playable filters the
 * request, Take finds or creates a source, and Start copies the sound's settings and arms its stop
 * time and fade. From then on the end-of-frame hook does the work: it moves the mixer volumes,
 * then the attached sounds, then steps fades and clip ends. Whether a source is free is told
 * solely by its object's active flag, which Take sets and PooledSound::Stop clears.
 */
#include "client/shell/audio/AudioDirector.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "client/shell/util/Logger.h"
#include "client/shell/util/PlayerPrefsHelper.h"

namespace Halvrek::Client {

// The names form the mixer's parameter names, such as "UI" + "Volume" for "UIVolume", so they must
// match the mixer. Routing uses the names from the settings instead.
const char* MixerGroupName(MixerGroup group) {
    switch (group) {
    case MixerGroup::Background: return "Background";
    case MixerGroup::Squad: return "Squad";
    case MixerGroup::Effects: return "Effects";
    case MixerGroup::UI: return "UI";
    case MixerGroup::Environment: return "Environment";
    case MixerGroup::Voices: return "Voices";
    case MixerGroup::Master: return "Master";
    }
    return "";
}

std::string AudioSettingsSO::GetMixerGroup(MixerGroup type) const {
    for (const auto& entry : _audioMixers)
        if (entry._type == type) return entry._mixerGroup;
    return {};
}

namespace {
// Stored 1 is on, any other integer off, an absent key on.
bool ReadSwitch(const char* key) {
    int32_t value = 0;
    if (!PlayerPrefsHelper::TryGetInt(key, value)) return true;
    return value == 1;
}
void WriteSwitch(const char* key, bool on) {
    PlayerPrefsHelper::Store().SetInt(key, on ? 1 : 0);
    PlayerPrefsHelper::Store().Save();
}
} // namespace

// Deactivating the object is what returns the source to Take. The play number stays as it is, and
// the volume may too, since Start sets it anew.
void PooledSound::Stop() {
    source_->Stop();
    source_->clip.clear();
    source_->loop = false;
    stopAt_.reset();
    fade_ = FadeMode::None;
    object_->SetActive(false);
}

void PooledSound::Disable() { Stop(); }

// Starts from the present volume, so leaving in the middle of a fade-in makes no jump. With a
// length of 0 the source is freed at the next Step, not in this call.
void PooledSound::DisableFaded() {
    if (!object_->activeSelf()) return;
    fade_ = FadeMode::Out;
    fadeLength_ = disableFadeLength_;
    fadeT_ = 0;
    fadeOrigin_ = source_->volume;
    fadeTarget_ = 0;
}

// The clip's end is checked first and cuts off a running fade. The volume is set before the time
// advances: a fade-in to 0.8 over 1 s at 0.25 s a frame gives 0, 0.2, 0.4, 0.6 and 0.8.
void PooledSound::Step(double now, float dt) {
    if (!object_->activeSelf()) return;
    // The end is measured on the loop's clock, not asked of the source, so a sound paused through
    // AttachedSound still gives its source back.
    if (stopAt_ && stopPlay_ == play_ && now >= *stopAt_) {
        Stop();
        return;
    }
    if (fade_ == FadeMode::None) return;
    // A zero length counts as finished, which also avoids dividing by zero.
    float progress = fadeLength_ > 0 ? std::clamp(fadeT_ / fadeLength_, 0.0f, 1.0f) : 1.0f;
    source_->volume = fadeOrigin_ + (fadeTarget_ - fadeOrigin_) * progress;
    if (progress >= 1) {
        if (fade_ == FadeMode::Out) Stop();
        fade_ = FadeMode::None;
        return;
    }
    fadeT_ += dt;
}

void AttachedSound::Move() {
    if (pooled_ && object_) pooled_->object_->transform().SetPosition(object_->position());
}
void AttachedSound::Play() {
    if (pooled_ && !pooled_->source_->isPlaying() && pooled_->object_->activeSelf()) pooled_->source_->Play();
}
// Silences the source but leaves its object active, so it stays taken, keeps following and can be
// started again by Play. RemoveSound is the call that frees it.
void AttachedSound::Stop() {
    if (pooled_ && pooled_->source_->isPlaying()) pooled_->source_->Stop();
}
void AttachedSound::Pause() { Stop(); }
void AttachedSound::UnPause() { Play(); }
void AttachedSound::RemoveSound() {
    if (pooled_) pooled_->Disable();
}

AudioDirector::AudioDirector(Engine::World& world, AudioSettingsSO settings, std::function<float()> random)
    : world_(&world), settings_(std::move(settings)), random_(std::move(random)) {
    // The generator lives in the function, so that the header needs no <random>.
    if (!random_)
        random_ = [engine = std::make_shared<std::mt19937>(std::random_device{}())] {
            // The lambda is const, so it reaches the generator through a shared pointer; copies of
            // the function draw from one sequence.
            return std::uniform_real_distribution<float>(0.0f, 1.0f)(*engine);
        };
    background_ = ReadSwitch(BackgroundSoundStatusKey);
    effects_ = ReadSwitch(EffectsSoundStatusKey);
    Engine::GameObject& pool = world.CreateGameObject("[AudioPool]");
    // The pooled sources are children of this object and are held by raw pointer, so they have to
    // survive scene changes.
    world.DontDestroyOnLoad(pool);
    container_ = &pool.transform();
    updater_ = world.loop().AddHook(Tasks::FrameStage::EndOfFrame, [this] { EndOfFrame(); });
    // Every listed group starts silent and fades in; a repeated type stops the silencing there.
    for (const auto& entry : settings_._audioMixers) {
        // Volume 0 is -80 dB, and 1 is 0 dB.
        world.audio().SetFloat(std::string(MixerGroupName(entry._type)) + "Volume", VolumeToDecibels(0));
        if (!volumes_.emplace(entry._type, 0.0f).second) {
            Logger::LogError(std::string("mixer group listed twice: ") + MixerGroupName(entry._type));
            break;
        }
    }
}

// Sets just the flag and the stored value. Running music is not stopped; UpdateVolumes glides its
// group to silence or back.
void AudioDirector::UpdateBackgroundSound(bool activate) {
    background_ = activate;
    WriteSwitch(BackgroundSoundStatusKey, activate);
}
void AudioDirector::UpdateEffectsSound(bool activate) {
    effects_ = activate;
    WriteSwitch(EffectsSoundStatusKey, activate);
}

std::optional<float> AudioDirector::CurrentVolume(MixerGroup type) const {
    auto it = volumes_.find(type);
    if (it == volumes_.end()) return std::nullopt;
    return it->second;
}

bool AudioDirector::Playable(const Sound* sound) {
    if (!sound || sound->_clip.empty()) return false;
    // The default draw lies between 0 and 1, so a chance of 1 passes and 0.25 passes about one
    // time in four.
    return random_() <= sound->_chance;
}

// The pool grows when no source is free and does not shrink, so it settles at the largest number
// of sounds played at once.
PooledSound& AudioDirector::Take() {
    for (auto& pooled : pooled_)
        if (!pooled->object_->activeSelf()) {
            pooled->object_->SetActive(true);
            return *pooled;
        }
    Engine::GameObject& object = world_->CreateGameObject("AudioSource");
    object.transform().SetParent(container_);
    auto pooled = std::make_unique<PooledSound>();
    pooled->director_ = this;
    pooled->object_ = &object;
    pooled->source_ = &object.AddComponent<Engine::AudioSource>();
    pooled_.push_back(std::move(pooled));
    return *pooled_.back();
}

void AudioDirector::Start(PooledSound& pooled, const Sound& sound, bool loop) {
    Engine::AudioSource& source = *pooled.source_;
    source.volume = sound._volume;
    source.clip = sound._clip;
    source.outputAudioMixerGroup = settings_.GetMixerGroup(sound._mixerGroup);
    source.loop = loop;
    pooled.disableFadeLength_ = sound._fadeSettings.disableFade;
    ++pooled.play_;
    pooled.stopAt_.reset();
    pooled.fade_ = PooledSound::FadeMode::None;
    if (!loop) {
        // A clip of 1.5 s started at time 12 is stopped by the first end of frame at 13.5 or
        // later. Looping sounds get no stop time.
        pooled.stopAt_ = world_->loop().Time() + sound._clipLength;
        pooled.stopPlay_ = pooled.play_;
    }
    if (sound._fadeSettings.enableFade != 0) {
        pooled.fade_ = PooledSound::FadeMode::In;
        pooled.fadeLength_ = sound._fadeSettings.enableFade;
        pooled.fadeT_ = 0;
        pooled.fadeOrigin_ = 0;
        // The target must be read before the volume is zeroed on the next line, and Play comes
        // last so that the sound does not start at full volume.
        pooled.fadeTarget_ = source.volume;
        source.volume = 0;
    }
    source.Play();
}

PooledSound* AudioDirector::PlaySound(const Sound* sound, Engine::Vector3 position, bool loop) {
    if (!Playable(sound)) return nullptr;
    PooledSound& pooled = Take();
    pooled.object_->transform().SetPosition(position);
    Start(pooled, *sound, loop);
    return &pooled;
}

AttachedSound* AudioDirector::PlayAttachedSound(Engine::Transform& followed, const Sound* sound, bool loop) {
    if (!Playable(sound)) return nullptr;
    PooledSound& pooled = Take();
    Start(pooled, *sound, loop);
    pooled.object_->transform().SetPosition(followed.position());
    auto attached = std::make_unique<AttachedSound>();
    attached->pooled_ = &pooled;
    attached->sound_ = sound;
    attached->object_ = Engine::Ref<Engine::Transform>(&followed);
    attached_.push_back(std::move(attached));
    return attached_.back().get();
}

// Matches by address, so a copy of the Sound does not count. One call ends the oldest match; a
// sound attached twice needs two calls.
void AudioDirector::StopAttachedSound(const Engine::Transform& followed, const Sound* sound) {
    for (auto it = attached_.begin(); it != attached_.end(); ++it)
        if ((*it)->object_.Get() == &followed && (*it)->sound_ == sound) {
            (*it)->pooled_->Disable();
            attached_.erase(it);
            return;
        }
}

float AudioDirector::ReadVolume(MixerGroup type) const {
    auto dB = world_->audio().GetFloat(std::string(MixerGroupName(type)) + "Volume");
    return DecibelsToVolume(dB.value_or(0));
}

void AudioDirector::UpdateVolumes(float dt) {
    for (const auto& entry : settings_._audioMixers) {
        auto it = volumes_.find(entry._type);
        // Types listed after a repeated one never entered volumes_ and are left at the mixer's own
        // level.
        if (it == volumes_.end()) continue;
        float target = entry._volume;
        if (entry._type == MixerGroup::UI || entry._type == MixerGroup::Environment) target = effects_ ? entry._volume : 0;
        if (entry._type == MixerGroup::Background) target = background_ ? entry._volume : 0;
        // Compares with the mixer's real value, not the stored one, so a level changed from
        // outside is noticed and written again.
        if (std::fabs(ReadVolume(entry._type) - target) <= 0.001f) continue;
        // At a velocity of 0.5 and 0.02 s a frame the step is 0.01, so a full rise takes 2 s; min
        // and max keep it from passing the target.
        float step = settings_._velocityVolume * dt;
        float v = it->second;
        v = v < target ? std::min(target, v + step) : std::max(target, v - step);
        world_->audio().SetFloat(std::string(MixerGroupName(entry._type)) + "Volume", VolumeToDecibels(v));
        it->second = v;
    }
}

void AudioDirector::UpdateAttached() {
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = attached_.size(); i-- > 0;) {
        AttachedSound& a = *attached_[i];
        if (!a.pooled_->object_->activeSelf()) {
            attached_.erase(attached_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!a.object_) {
            a.pooled_->Disable();
        } else {
            a.Move();
        }
    }
}

void AudioDirector::EndOfFrame() {
    float dt = world_->loop().DeltaTime();
    UpdateVolumes(dt);
    UpdateAttached();
    double now = world_->loop().Time();
    for (auto& pooled : pooled_) pooled->Step(now, dt);
}

} // namespace Halvrek::Client
