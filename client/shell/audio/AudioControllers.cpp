/*
 * Chooses sounds for music, buttons, rewards, cards, battles and effects and passes them to the
 * AudioDirector for playing. The background, battle and effect controllers stay silent while their
 * audio data is absent. Background music keeps one handle to the current track, and a scene loaded
 * before the data is remembered and served when the data arrives. Battle and effect sounds are
 * drawn from several candidates through a pick function the caller may supply.
 */
#include "client/shell/audio/AudioControllers.h"

#include <algorithm>
#include <cctype>

#include "platform/mathf/EngineRandom.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {
namespace {

// An empty pick is replaced here once, so the code that draws a sound can call it without testing
// it.
BattleAudioController::Pick OrEngine(BattleAudioController::Pick pick) {
    if (pick) return pick;
    return [](int32_t count) { return Mathf::EngineRandom::Range(0, count); };
}

// For three sounds pick should answer 0, 1 or 2; an answer such as -1 or 3 falls back to the first
// sound. The result points into the list, so it is valid only while the list is unchanged.
const Sound* Choose(const std::vector<Sound>& list, const BattleAudioController::Pick& pick) {
    if (list.empty()) return nullptr;
    const int32_t count = static_cast<int32_t>(list.size());
    const int32_t index = pick(count);
    return &list[static_cast<size_t>(index >= 0 && index < count ? index : 0)];
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

BackgroundAudioController::BackgroundAudioController(AudioDirector& director, Engine::World& world,
                                                     Engine::SceneManager& scenes)
    : director(&director), world(&world), scenes(&scenes) {
    sceneListener = scenes.AddSceneLoaded([this](Engine::Scene& scene, Engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
}

// The scene listener captures this, so it must be removed before the controller goes; the scene
// manager therefore has to outlive the controller.
BackgroundAudioController::~BackgroundAudioController() { scenes->RemoveSceneLoaded(sceneListener); }

void BackgroundAudioController::OnClientSettingsLoad(const BackgroundAudioDataSO& data) {
    audioData = data;
    // Only a scene that was waiting starts music here. Loading settings again replaces the data
    // but leaves the current track playing.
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
    // One name is kept: if two scenes load before the data arrives, only the later one is
    // refreshed.
    sceneNameWaitingSound = sceneName;
    waitingForSceneSound = true;
}

void BackgroundAudioController::Refresh(const std::string& sceneName) {
    // The old track is cut without a fade, also when the new scene is "StartScene", which gets no
    // music of its own.
    StopImmediatelyBackgroundSound();
    if (sceneName != "StartScene") PlayBackgroundSound();
}

void BackgroundAudioController::PlayBackgroundSound() {
    if (!audioData) return;
    // The track follows the world's active scene, not the scene name that Refresh received.
    const Engine::Scene& scene = world->activeScene();
    const Sound* track = nullptr;
    if (scene.buildIndex() == 0 || scene.buildIndex() == 1) {
        track = &audioData->_lobbyBackgroundSound;
    } else if (!audioData->_battleBackgroundSounds.empty()) {
        // The last entry is the default: with entries for A, B and C, a scene named D gets C's
        // sound. Among entries with the same name the first wins.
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
    // The handle is dropped here, while the faded stop keeps it, so a fading track can still be
    // cut for as long as Get() returns it.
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
    // This test comes before the stop, so a panel without a clip leaves the current music playing.
    if (!sound || sound->_clip.empty()) return;
    StopBackgroundSound();
    // The custom track takes over the single handle, so the next stop or scene refresh ends it
    // like an ordinary scene track.
    sceneBackgroundPS = SoundHandle(director->PlaySound(sound, true));
}

void BackgroundAudioController::PlayStartBattleSound() {
    if (audioData) director->PlaySound(&audioData->_startBattleSound, false);
}

void BackgroundAudioController::PlayFinishBattleSound(bool isWin) {
    if (!audioData) return;
    StopBackgroundSound();
    // The result is not kept in sceneBackgroundPS, so later background stops do not reach the
    // victory or defeat sound.
    director->PlaySound(isWin ? &audioData->_finishBattleVictorySound : &audioData->_finishBattleDefeatSound, false);
}

void AudioButtonClick::Start() {
    // An object with both widgets reacts only through its button. The listeners capture this, so
    // the component must exist whenever the widget can fire.
    if (auto* button = gameObject().GetComponent<UI::Button>()) {
        button->onClick.AddListener([this] { Click(); });
    } else if (auto* toggle = gameObject().GetComponent<UI::Toggle>()) {
        // The new value is ignored: switching on and switching off sound the same.
        toggle->onValueChanged.AddListener([this](bool) { Click(); });
    }
}

void AudioButtonClick::Click() {
    if (!uiAudio) return;
    // A custom sound with a clip takes precedence over _typeSound.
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

// ---- interface sounds ----

void UIAudioController::PlayClickRewardSound(RewardType rewardType) {
    if (!audioData) return;
    // The first entry for the reward type is played; a type without an entry is silent.
    for (const auto& entry : audioData->_commonSounds._clickRewardSounds) {
        if (entry._rewardType == rewardType) {
            director->PlaySound(&entry._sound, false);
            return;
        }
    }
}

void UIAudioController::PlayCollectionAddCardFeedback(AddCardResultType result) {
    switch (result) {
    case AddCardResultType::SuccessAddCopy:
    case AddCardResultType::SuccessFreeSlot:
    case AddCardResultType::SuccessReplace: PlayCollectionCardPut(); break;
    case AddCardResultType::FailMaxCost:
    case AddCardResultType::FailExceedCost: PlayCollectionManaLimitPut(); break;
    case AddCardResultType::FailMaxCopies: PlayCollectionCopiesLimit(); break;
    case AddCardResultType::FailNoSlots: PlayCollectionFailAddCard(); break;
    // These results are silent on purpose of the switch: they have cases but play nothing.
    case AddCardResultType::Empty:
    case AddCardResultType::FailOther: break;
    }
}

// ---- battle sounds ----

BattleAudioController::BattleAudioController(AudioDirector& director, std::shared_ptr<const SquadAudioDataSO> data, Pick pick)
    : director(&director), audioData(std::move(data)), pick(OrEngine(std::move(pick))) {}

// The pointer to member names which list of the data to draw from, so one method serves every
// random battle sound and the list is read only after the null check.
void BattleAudioController::PlayRandom(std::vector<Sound> SquadAudioDataSO::*list, Engine::Vector3 position) {
    if (!audioData) return;
    if (const Sound* sound = Choose((*audioData).*list, pick)) director->PlaySound(sound, position, false);
}

void BattleAudioController::PlayHitUnitMelee(std::string_view unitCode, Engine::Vector3 position) {
    // The code is compared in lower case, so "Afro-Elephant" matches too. The squad's cry follows
    // in both cases, giving two sounds per melee hit.
    if (Lower(unitCode) == "afro-elephant")
        PlaySquadMeleeElephantSound(position);
    else
        PlaySquadSwordSound(position);
    PlaySquadCrySound(position);
}

void BattleAudioController::PlayHitUnitRanged(std::string_view, Engine::Vector3 position) { PlaySquadCrySound(position); }

void BattleAudioController::PlaySquadSpawnReserveSound(Engine::Vector3 position) {
    if (audioData) director->PlaySound(&audioData->_squadSpawnReserveSound, position, false);
}

// On false, sound is null: the data is absent or the chosen list is empty. On true it points into
// the data this controller shares ownership of.
bool BattleAudioController::TryGetUnitMovementSound(bool isHorse, const Sound*& sound) const {
    sound = audioData ? Choose(isHorse ? audioData->_horseMovementSound : audioData->_unitMovementSound, pick) : nullptr;
    return sound != nullptr;
}

const Sound* BattleAudioController::Keyed(std::string_view key) const {
    if (!audioData || key.empty()) return nullptr;
    return FindSoundByKey(audioData->_squadSounds, key, pick);
}

void BattleAudioController::PlaySoundByKey(std::string_view key, Engine::Vector3 position) {
    if (const Sound* sound = Keyed(key)) director->PlaySound(sound, position, false);
}

// Callers must expect null: it is returned for a null transform, an empty or unknown key, or
// absent data.
AttachedSound* BattleAudioController::PlayAttachedSoundByKey(std::string_view key, Engine::Transform* transform, bool isLoop) {
    if (!transform) return nullptr;
    const Sound* sound = Keyed(key);
    return sound ? director->PlayAttachedSound(*transform, sound, isLoop) : nullptr;
}

// ---- effect sounds ----

EffectsAudioController::EffectsAudioController(AudioDirector& director, Pick pick)
    : director(&director), pick(OrEngine(std::move(pick))) {}

// Before effectSounds is set, and for an empty key, this gives null and both play methods do
// nothing.
const Sound* EffectsAudioController::Keyed(std::string_view key) const {
    if (!effectSounds || key.empty()) return nullptr;
    return FindSoundByKey(effectSounds->EffectSounds, key, pick);
}

void EffectsAudioController::PlayEffectSoundByKey(std::string_view key, Engine::Vector3 position) {
    if (const Sound* sound = Keyed(key)) director->PlaySound(sound, position, false);
}

void EffectsAudioController::PlayAttachedSoundByKey(std::string_view key, Engine::Transform* transform, bool isLoop) {
    // The transform is tested first because it is dereferenced in the call below.
    if (!transform) return;
    if (const Sound* sound = Keyed(key)) director->PlayAttachedSound(*transform, sound, isLoop);
}

} // namespace Halvrek::Client
