#include "client/shell/audio/AudioControllers.h"

#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

BackgroundAudioController::BackgroundAudioController(AudioDirector& director, Engine::World& world,
                                                     Engine::SceneManager& scenes)
    : director(&director), world(&world), scenes(&scenes) {
    sceneListener = scenes.AddSceneLoaded([this](Engine::Scene& scene, Engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
}

BackgroundAudioController::~BackgroundAudioController() { scenes->RemoveSceneLoaded(sceneListener); }

void BackgroundAudioController::OnClientSettingsLoad(const BackgroundAudioDataSO& data) {
    audioData = data;
    if (waitingForSceneSound) {
        waitingForSceneSound = false;
        Refresh(sceneNameWaitingSound);
    }
}

void BackgroundAudioController::OnSceneLoaded(const std::string& sceneName) {
    if (audioData) {
        Refresh(sceneName);
        return;
    }
    sceneNameWaitingSound = sceneName;
    waitingForSceneSound = true;
}

void BackgroundAudioController::Refresh(const std::string& sceneName) {
    StopImmediatelyBackgroundSound();
    if (sceneName != "StartScene") PlayBackgroundSound();
}

void BackgroundAudioController::PlayBackgroundSound() {
    if (!audioData) return;
    const Engine::Scene& scene = world->activeScene();
    const Sound* track = nullptr;
    if (scene.buildIndex() == 0 || scene.buildIndex() == 1) {
        track = &audioData->_lobbyBackgroundSound;
    } else if (!audioData->_battleBackgroundSounds.empty()) {
        track = &audioData->_battleBackgroundSounds.back()._sound;
        for (const auto& entry : audioData->_battleBackgroundSounds)
            if (entry._sceneName == scene.name()) {
                track = &entry._sound;
                break;
            }
    }
    sceneBackgroundPS = SoundHandle(director->PlaySound(track, true));
}

// The handle reaches the source only while it still plays the track, never a sound that reused it.
void BackgroundAudioController::StopBackgroundSound() {
    if (PooledSound* track = sceneBackgroundPS.Get()) track->DisableFaded();
}

void BackgroundAudioController::StopImmediatelyBackgroundSound() {
    if (PooledSound* track = sceneBackgroundPS.Get()) track->Disable();
    sceneBackgroundPS = SoundHandle();
}

void BackgroundAudioController::PlayCustomBackgroundSound(CustomBackgroundSoundType type) {
    if (!audioData) return;
    const Sound* sound = nullptr;
    switch (type) {
    case CustomBackgroundSoundType::NetworkPanel: sound = &audioData->_networkPanelBackgroundSound; break;
    case CustomBackgroundSoundType::BattlePassPanel: sound = &audioData->_battlePassPanelBackgroundSound; break;
    case CustomBackgroundSoundType::QuestPanel: sound = &audioData->_questPanelBackgroundSound; break;
    case CustomBackgroundSoundType::TrophyRoadPanel: sound = &audioData->_trophyRoadPanelBackgroundSound; break;
    case CustomBackgroundSoundType::ManaBoost: sound = &audioData->_manaBoostBackgroundSound; break;
    }
    if (!sound || sound->_clip.empty()) return;
    StopBackgroundSound();
    sceneBackgroundPS = SoundHandle(director->PlaySound(sound, true));
}

void BackgroundAudioController::PlayStartBattleSound() {
    if (audioData) director->PlaySound(&audioData->_startBattleSound, false);
}

void BackgroundAudioController::PlayFinishBattleSound(bool isWin) {
    if (!audioData) return;
    StopBackgroundSound();
    director->PlaySound(isWin ? &audioData->_finishBattleVictorySound : &audioData->_finishBattleDefeatSound, false);
}

void AudioButtonClick::Start() {
    if (auto* button = gameObject().GetComponent<UI::Button>()) {
        button->onClick.AddListener([this] { Click(); });
    } else if (auto* toggle = gameObject().GetComponent<UI::Toggle>()) {
        toggle->onValueChanged.AddListener([this](bool) { Click(); });
    }
}

void AudioButtonClick::Click() {
    if (!uiAudio) return;
    if (!_customSound._clip.empty()) {
        uiAudio->PlayCustomSound(&_customSound);
        return;
    }
    switch (_typeSound) {
    case TypeSound::Standard: uiAudio->PlayButtonStandard(); break;
    case TypeSound::Load: uiAudio->PlayButtonLoad(); break;
    case TypeSound::Buy: uiAudio->PlayButtonBuy(); break;
    }
}

} // namespace Halvrek::Client
