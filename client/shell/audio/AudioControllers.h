/*
 * Turns game events into sounds: a controller finds a Sound in its table, or takes one from the
 * caller, and hands it by address to an AudioDirector, which owns the pooled sources. The director
 * is held by plain pointer and must outlive the controllers. The background, interface and effects
 * tables come through OnClientSettingsLoad, while the battle table is given at construction.
 * Interface sounds asked for before their table has come are dropped, not queued. The music track
 * is kept past its start through a SoundHandle, because a freed source may be given to another
 * sound.
 */
#pragma once
// Controllers that pick sounds for the scene music and the interface, and the click sound of buttons.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/audio/AudioDirector.h"
#include "client/shell/audio/SoundTables.h"
#include "meta/model/cards/AddCardResultType.h"
#include "meta/model/rewards/RewardType.h"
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
    // Make the handle directly from what PlaySound returned, before the source can pass to another
    // sound, because the play number is read here. Null is accepted, as PlaySound returns it for a
    // sound that does not play.
    explicit SoundHandle(PooledSound* pooled) : pooled_(pooled), play_(pooled ? pooled->playId() : 0) {}
    // The pool reuses its sources, so the pointer alone cannot tell whose sound is playing. A
    // handle taken at play 3 yields null once the source is freed, since IsTaken turns false, and
    // still null after reuse, since the director has raised the number to 4. The null test comes
    // first because the others read through the pointer.
    [[nodiscard]] PooledSound* Get() const { return pooled_ && pooled_->IsTaken() && pooled_->playId() == play_ ? pooled_ : nullptr; }

private:
    // Borrowed from the director's pool, which holds its sources by unique_ptr: the address
    // survives growth of the pool, but not the end of the director.
    PooledSound* pooled_ = nullptr;
    uint64_t play_ = 0;
};

// Has a single handle, so it reaches just the track stored last; a looping track replaced without
// being stopped would play on out of its reach.
class BackgroundAudioController {
public:
    BackgroundAudioController(AudioDirector& director, Engine::World& world, Engine::SceneManager& scenes);
    ~BackgroundAudioController();
    // A copy would carry the same listener number and the same music handle, leaving two objects
    // in charge of one track.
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

    // Null when no track was started, or when it has ended or its source now plays another sound.
    // Ask again at each use, since the director's end-of-frame pass may free the source.
    [[nodiscard]] PooledSound* currentTrack() const { return sceneBackgroundPS.Get(); }

private:
    void Refresh(const std::string& sceneName);

    AudioDirector* director;
    Engine::World* world;
    Engine::SceneManager* scenes;
    int sceneListener = 0;
    // Empty until a table is stored, so it has to be tested before a sound is read from it.
    std::optional<BackgroundAudioDataSO> audioData;
    SoundHandle sceneBackgroundPS;
    bool waitingForSceneSound = false;
    std::string sceneNameWaitingSound;
};

// Sounds are nested in groups so that UIAudioController::Play can name one by two member pointers,
// the group and then the field. A field left unset has an empty clip and stays silent.
struct UIAudioDataSO {
    struct RewardSound {
        SharedLogic::Source::RewardData::RewardType _rewardType = SharedLogic::Source::RewardData::RewardType::None;
        Sound _sound;
    };
    struct CommonSounds {
        Sound _standardButtonSound, _loadButtonSound, _buyButtonSound, _openNotificationSound, _goldRewardSound,
            _gemRewardSound, _tokensRewardSound;
        std::vector<RewardSound> _clickRewardSounds;
    };
    struct CollectionSounds {
        Sound _cardClickSound, _cardDragSound, _cardPutSound, _copiesLimitSound, _manaLimitSound, _failAddCardSound;
    };
    struct CardInfoSounds {
        Sound _upgradeSound;
    };
    struct OpenChestSounds {
        Sound _openSound, _goldItemSound, _cardItemSound, _newCardItemSound;
    };
    struct NetworkSounds {
        Sound _opponentFoundSound;
    };
    struct ShopSounds {
        Sound _purchaseForGemsSound, _purchaseForGoldSound, _purchaseForFreeSound;
    };
    struct BattlePassSounds {
        Sound _buySound, _clickReceivedSound;
    };
    CommonSounds _commonSounds;
    CollectionSounds _collectionSounds;
    CardInfoSounds _cardInfoSounds;
    OpenChestSounds _openChestSounds;
    NetworkSounds _networkSounds;
    ShopSounds _shopSounds;
    BattlePassSounds _battlePassSounds;
    // These two lie outside the groups, where the pair of member pointers cannot reach them, so
    // their methods test for the table themselves.
    Sound _uiManaFullSound, _doubleManaSound;
};

// The calls written out here start a sound once, at the origin, and drop the director's result, so
// a caller has no way to stop what it started.
class UIAudioController {
public:
    using RewardType = SharedLogic::Source::RewardData::RewardType;
    using AddCardResultType = SharedLogic::MetaModels::Cards::Decks::AddCardResultType;

    explicit UIAudioController(AudioDirector& director) : director(&director) {}
    // The client settings database's table (taken at once when it is loaded, else on its announcement).
    void OnClientSettingsLoad(const UIAudioDataSO& data) { audioData = data; }

    void PlayButtonStandard() { Play(&UIAudioDataSO::_commonSounds, &UIAudioDataSO::CommonSounds::_standardButtonSound); }
    void PlayButtonLoad() { Play(&UIAudioDataSO::_commonSounds, &UIAudioDataSO::CommonSounds::_loadButtonSound); }
    void PlayButtonBuy() { Play(&UIAudioDataSO::_commonSounds, &UIAudioDataSO::CommonSounds::_buyButtonSound); }
    void PlayOpenNotification() { Play(&UIAudioDataSO::_commonSounds, &UIAudioDataSO::CommonSounds::_openNotificationSound); }
    void PlayGoldReward() { Play(&UIAudioDataSO::_commonSounds, &UIAudioDataSO::CommonSounds::_goldRewardSound); }
    void PlayGemReward() { Play(&UIAudioDataSO::_commonSounds, &UIAudioDataSO::CommonSounds::_gemRewardSound); }
    void PlayTokensReward() { Play(&UIAudioDataSO::_commonSounds, &UIAudioDataSO::CommonSounds::_tokensRewardSound); }
    // The first entry of the reward type; nothing when there is none.
    void PlayClickRewardSound(RewardType rewardType);
    void PlayCollectionCardClick() { Play(&UIAudioDataSO::_collectionSounds, &UIAudioDataSO::CollectionSounds::_cardClickSound); }
    void PlayCollectionCardDrag() { Play(&UIAudioDataSO::_collectionSounds, &UIAudioDataSO::CollectionSounds::_cardDragSound); }
    void PlayCollectionCardPut() { Play(&UIAudioDataSO::_collectionSounds, &UIAudioDataSO::CollectionSounds::_cardPutSound); }
    void PlayCollectionCopiesLimit() { Play(&UIAudioDataSO::_collectionSounds, &UIAudioDataSO::CollectionSounds::_copiesLimitSound); }
    void PlayCollectionManaLimitPut() { Play(&UIAudioDataSO::_collectionSounds, &UIAudioDataSO::CollectionSounds::_manaLimitSound); }
    void PlayCollectionFailAddCard() { Play(&UIAudioDataSO::_collectionSounds, &UIAudioDataSO::CollectionSounds::_failAddCardSound); }
    void PlayCollectionAddCardFeedback(AddCardResultType result);
    void PlayCardInfoUpgrade() { Play(&UIAudioDataSO::_cardInfoSounds, &UIAudioDataSO::CardInfoSounds::_upgradeSound); }
    void PlayOpenChestOpen() { Play(&UIAudioDataSO::_openChestSounds, &UIAudioDataSO::OpenChestSounds::_openSound); }
    void PlayOpenChestGoldItem() { Play(&UIAudioDataSO::_openChestSounds, &UIAudioDataSO::OpenChestSounds::_goldItemSound); }
    void PlayOpenChestCardItem() { Play(&UIAudioDataSO::_openChestSounds, &UIAudioDataSO::OpenChestSounds::_cardItemSound); }
    void PlayOpenChestNewCardItem() { Play(&UIAudioDataSO::_openChestSounds, &UIAudioDataSO::OpenChestSounds::_newCardItemSound); }
    void PlayNetworkOpponentFound() { Play(&UIAudioDataSO::_networkSounds, &UIAudioDataSO::NetworkSounds::_opponentFoundSound); }
    void PlayShopPurchaseForGems() { Play(&UIAudioDataSO::_shopSounds, &UIAudioDataSO::ShopSounds::_purchaseForGemsSound); }
    void PlayShopPurchaseForGold() { Play(&UIAudioDataSO::_shopSounds, &UIAudioDataSO::ShopSounds::_purchaseForGoldSound); }
    void PlayShopPurchaseForFree() { Play(&UIAudioDataSO::_shopSounds, &UIAudioDataSO::ShopSounds::_purchaseForFreeSound); }
    void PlayBattlePassBuy() { Play(&UIAudioDataSO::_battlePassSounds, &UIAudioDataSO::BattlePassSounds::_buySound); }
    void PlayBattlePassClickReceived() { Play(&UIAudioDataSO::_battlePassSounds, &UIAudioDataSO::BattlePassSounds::_clickReceivedSound); }
    void PlayUIManaFullSound() {
        if (audioData) director->PlaySound(&audioData->_uiManaFullSound, false);
    }
    void PlayUIDoubleManaSound() {
        if (audioData) director->PlaySound(&audioData->_doubleManaSound, false);
    }
    // Needs no table, so it works before OnClientSettingsLoad. Null or an empty clip is turned
    // down by the director.
    void PlayCustomSound(const Sound* sound) { director->PlaySound(sound, false); }

private:
    // Group is deduced from both arguments, so a field paired with the wrong group does not
    // compile. For PlayButtonBuy it is CommonSounds, and the address passed on is that of
    // audioData->_commonSounds._buyButtonSound.
    template <class Group>
    void Play(Group UIAudioDataSO::*group, Sound Group::*which) {
        if (audioData) director->PlaySound(&((*audioData).*group.*which), false);
    }
    AudioDirector* director;
    // Held by value. A new table may overwrite these Sounds while some are playing, because
    // PlaySound copies what it needs during the call and keeps no pointer.
    std::optional<UIAudioDataSO> audioData;
};

// Squad and unit sounds of the battle; every sound once, at the given position. Random choices come
// from pick(count), an index in [0, count) (the engine's general generator unless given).
class BattleAudioController {
public:
    using Pick = std::function<int32_t(int32_t)>;
    BattleAudioController(AudioDirector& director, std::shared_ptr<const SquadAudioDataSO> data, Pick pick = {});

    void PlayHitUnitMelee(std::string_view unitCode, Engine::Vector3 position);
    void PlayHitUnitRanged(std::string_view unitCode, Engine::Vector3 position);
    void PlaySquadCrySound(Engine::Vector3 position) { PlayRandom(&SquadAudioDataSO::_squadCrySound, position); }
    void PlaySquadSwordSound(Engine::Vector3 position) { PlayRandom(&SquadAudioDataSO::_squadSwordSound, position); }
    void PlaySquadMeleeElephantSound(Engine::Vector3 position) { PlayRandom(&SquadAudioDataSO::_squadMeleeElephantSound, position); }
    void PlaySquadHorseSound(Engine::Vector3 position) { PlayRandom(&SquadAudioDataSO::_squadHorseSound, position); }
    void PlaySquadElephantSound(Engine::Vector3 position) { PlayRandom(&SquadAudioDataSO::_squadElephantSound, position); }
    void PlaySquadSpawnReserveSound(Engine::Vector3 position);
    // False and no sound when the list is empty.
    bool TryGetUnitMovementSound(bool isHorse, const Sound*& sound) const;
    void PlaySoundByKey(std::string_view key, Engine::Vector3 position);
    // An AttachedSound belongs to the director, which deletes it in an end-of-frame pass that
    // finds its source free, so the pointer must not be kept without care. A looping sound gets no
    // stop time and runs until it is removed or its transform is gone.
    AttachedSound* PlayAttachedSoundByKey(std::string_view key, Engine::Transform* transform, bool isLoop);
    // Plays the caller's own Sound without the table or pick; the director still applies the
    // sound's chance.
    void PlayEffectSound(const Sound* sound, Engine::Vector3 position) { director->PlaySound(sound, position, false); }

private:
    // The member pointer lets one body serve all the lists. An empty list leaves pick no valid
    // index to return.
    void PlayRandom(std::vector<Sound> SquadAudioDataSO::*list, Engine::Vector3 position);
    [[nodiscard]] const Sound* Keyed(std::string_view key) const;
    AudioDirector* director;
    std::shared_ptr<const SquadAudioDataSO> audioData;
    Pick pick;
};

// Sounds of visual effects, projectiles, spells and spawns, looked up by key.
class EffectsAudioController {
public:
    using Pick = std::function<int32_t(int32_t)>;
    explicit EffectsAudioController(AudioDirector& director, Pick pick = {});
    // Taken on every announcement of the client settings database.
    void OnClientSettingsLoad(std::shared_ptr<const EffectsAudioDataSO> data) { effectSounds = std::move(data); }
    void PlayEffectSoundByKey(std::string_view key, Engine::Vector3 position);
    void PlayAttachedSoundByKey(std::string_view key, Engine::Transform* transform, bool isLoop);
    void PlayEffectSound(const Sound* sound, Engine::Vector3 position) { director->PlaySound(sound, position, false); }

private:
    [[nodiscard]] const Sound* Keyed(std::string_view key) const;
    AudioDirector* director;
    // Null until the first table arrives. An attached sound keeps the address of its Sound for
    // matching, so after a new table replaces this one, a sound started from the old table no
    // longer matches the new entry in StopAttachedSound.
    std::shared_ptr<const EffectsAudioDataSO> effectSounds;
    Pick pick;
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
    // Null until CustomInject has run, which therefore has to happen before a click can reach the
    // controller. Not owned.
    UIAudioController* uiAudio = nullptr;
};

} // namespace Halvrek::Client
