#pragma once
// Controllers that pick sounds for the scene music and the interface, and the click sound of buttons.
#include <optional>
#include <string>
#include <vector>

#include "client/shell/audio/AudioDirector.h"
#include "platform/engine/SceneManager.h"

namespace Halvrek::Client {

struct SceneBackgroundSound {
    std::string _sceneName;
    Sound _sound;
};

enum class CustomBackgroundSoundType : int32_t { NetworkPanel = 0, BattlePassPanel = 1, QuestPanel = 2, TrophyRoadPanel = 3, ManaBoost = 4 };

struct BackgroundAudioDataSO {
    Sound _lobbyBackgroundSound;
    std::vector<SceneBackgroundSound> _battleBackgroundSounds; // the last one is the default
    Sound _networkPanelBackgroundSound, _battlePassPanelBackgroundSound, _questPanelBackgroundSound,
        _trophyRoadPanelBackgroundSound, _manaBoostBackgroundSound;
    Sound _startBattleSound, _finishBattleVictorySound, _finishBattleDefeatSound;
};

// A source held past its sound: valid only while the source still plays the sound it was taken for.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(PooledSound* pooled) : pooled_(pooled), play_(pooled ? pooled->playId() : 0) {}
    [[nodiscard]] PooledSound* Get() const { return pooled_ && pooled_->IsTaken() && pooled_->playId() == play_ ? pooled_ : nullptr; }

private:
    PooledSound* pooled_ = nullptr;
    uint64_t play_ = 0;
};

class BackgroundAudioController {
public:
    BackgroundAudioController(AudioDirector& director, Engine::World& world, Engine::SceneManager& scenes);
    ~BackgroundAudioController();
    BackgroundAudioController(const BackgroundAudioController&) = delete;
    BackgroundAudioController& operator=(const BackgroundAudioController&) = delete;

    // The client settings database was announced.
    void OnClientSettingsLoad(const BackgroundAudioDataSO& data);
    void OnSceneLoaded(const std::string& sceneName);
    void OnEnemyPlayerInfoUpdated() { StopBackgroundSound(); }

    void PlayBackgroundSound();
    void StopBackgroundSound();
    void StopImmediatelyBackgroundSound();
    void PlayCustomBackgroundSound(CustomBackgroundSoundType type);
    void PlayStartBattleSound();
    void PlayFinishBattleSound(bool isWin);

    [[nodiscard]] PooledSound* currentTrack() const { return sceneBackgroundPS.Get(); }

private:
    void Refresh(const std::string& sceneName);

    AudioDirector* director;
    Engine::World* world;
    Engine::SceneManager* scenes;
    int sceneListener = 0;
    std::optional<BackgroundAudioDataSO> audioData;
    SoundHandle sceneBackgroundPS;
    bool waitingForSceneSound = false;
    std::string sceneNameWaitingSound;
};

struct UIAudioDataSO {
    struct CommonSounds {
        Sound _standardButtonSound, _loadButtonSound, _buyButtonSound;
    };
    CommonSounds _commonSounds;
};

class UIAudioController {
public:
    explicit UIAudioController(AudioDirector& director) : director(&director) {}
    void OnClientSettingsLoad(const UIAudioDataSO& data) { audioData = data; }
    void PlayButtonStandard() { Play(&UIAudioDataSO::CommonSounds::_standardButtonSound); }
    void PlayButtonLoad() { Play(&UIAudioDataSO::CommonSounds::_loadButtonSound); }
    void PlayButtonBuy() { Play(&UIAudioDataSO::CommonSounds::_buyButtonSound); }
    void PlayCustomSound(const Sound* sound) { director->PlaySound(sound, false); }

private:
    void Play(Sound UIAudioDataSO::CommonSounds::*which) {
        if (audioData) director->PlaySound(&(audioData->_commonSounds.*which), false);
    }
    AudioDirector* director;
    std::optional<UIAudioDataSO> audioData;
};

// The click sound of an interactive element: subscribes, when it starts, to the button or toggle on its object.
class AudioButtonClick : public Engine::Behaviour<AudioButtonClick> {
public:
    enum class TypeSound : int32_t { Standard = 0, Load = 1, Buy = 2 };
    Sound _customSound;
    TypeSound _typeSound = TypeSound::Standard;

    void CustomInject(UIAudioController& controller) { uiAudio = &controller; }
    void Start() override;
    void Click();

private:
    UIAudioController* uiAudio = nullptr;
};

} // namespace Halvrek::Client
