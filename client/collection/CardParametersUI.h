#pragma once
// A card's numbers on the card details screen: three segment bars (damage, health, speed) on the main
// panel, and the parameter details with the exact values at the current grade (a squad list or a spell
// list), optionally with the next grade's growth, a copies bar and a short video or still picture.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "client/collection/CardCopiesBars.h"
#include "client/collection/CardKinds.h"
#include "client/collection/ClipPlayer.h"
#include "client/collection/UIEffects.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Collection {

// The text of a number as the device writes it: shortest form, the culture's decimal separator.
[[nodiscard]] std::string FormatNumber(float value, char decimalSeparator);
// One decimal below 10, a whole number from 10 (halves to even).
[[nodiscard]] float RoundSquadValue(float value);

class LobbyCardDefaultParametersUI final : public Engine::Behaviour<LobbyCardDefaultParametersUI> {
public:
    struct Parameter {
        Engine::GameObject* _root = nullptr;
        std::vector<Engine::GameObject*> _segmentsGO;
        ClipPlayer* _parameterUpgradeAnimation = nullptr;
        std::string _upgradeClip = "ParameterUpgrade";
        Engine::ParticleSystem* _parameterParticleSystem = nullptr;
        bool showAnimation = false;
        void Setup(bool status, int32_t value, bool animate);
    };
    Parameter _damageParametr, _hpParametr, _speedParametr;

    // A clone finds its own parameters: the object named like each, its segments that object's children.
    void Awake() override;

    void SetupParameters(const Cards::CardViewSO::SquadParameters& squadParameters, bool showDamageUpgradeAnim,
                         bool showHpUpgradeAnim, bool showSpeedUpgradeAnim);
    void PlayParametersAnimation();
    void StopParametersParticles();
};

// One value row of the parameter lists.
struct ParameterRow {
    Engine::GameObject* _root = nullptr;
    Halvrek::UI::LayoutGroup* _rootHorizontalLayoutGroup = nullptr;
    Halvrek::UI::Text* _valueText = nullptr;
    Halvrek::UI::Text* _improvementText = nullptr;
    bool showAnimation = false;

    // Squad rows: '.' whatever the culture, "%" on percentages.
    void SetupSquad(bool status, float value, float improvement, bool isPercent, char decimalSeparator);
    // Spell rows: always one decimal, the culture's separator.
    void SetupSpell(bool status, float value, float improvement, char decimalSeparator);
    void SetupText(bool status, const std::string& value);
    // The row of that name below the root: its layout, its "Value" and "Improvement" texts.
    void Bind(const Engine::Transform& root, std::string_view name);

private:
    void Hide();
    void ShowImprovement(float rounded, const std::string& text);
    void Rebuild();
};

class LobbySquadParametersUI final : public Engine::Behaviour<LobbySquadParametersUI> {
public:
    ParameterRow _meleeParameter, _meleeDpsParameter, _rangedParameter, _rangeDpsParameter, _hpParameter,
        _armorParameter, _speedParameter, _hitSpeedMeleeParametr, _hitSpeedRangeParametr, _attackRangeParametet,
        _shieldParameter;
    char decimalSeparator = '.';

    void SetKinds(const ICardKinds& kinds) { kinds_ = &kinds; }
    void Setup(Cards::Card* card, bool showImprovement);
    void UpdateAfterGrade() { Setup(card_, true); }
    void UpdateSquadInfoPanel() {}
    // A clone finds its rows: the objects named like the fields.
    void Awake() override;

private:
    const ICardKinds* kinds_ = nullptr;
    Cards::Card* card_ = nullptr;
};

class LobbySpellParametersUI final : public Engine::Behaviour<LobbySpellParametersUI> {
public:
    ParameterRow _damageParameter, _areaParameter, _shotsParameter, _hitSpeedParametr, _durationParametr,
        _healthParametr;
    char decimalSeparator = '.';

    void SetKinds(const ICardKinds& kinds) { kinds_ = &kinds; }
    void Setup(Cards::Card* card, bool showImprovement);
    void UpdateAfterGrade() { Setup(card_, true); }
    void UpdateSquadInfoPanel() {}
    void Awake() override;

private:
    const ICardKinds* kinds_ = nullptr;
    Cards::Card* card_ = nullptr;
};

// Whether the interface's additional effects (the parameter video) are off at this quality level.
class IUIEffectsQuality {
public:
    virtual ~IUIEffectsQuality() = default;
    [[nodiscard]] virtual bool DisableAdditionalUIEffects() const = 0;
};

class CardParametersDetails final : public Engine::Behaviour<CardParametersDetails>, public IInjectable {
public:
    LobbySquadParametersUI* _lobbySquadParametersUI = nullptr;
    LobbySpellParametersUI* _lobbySpellParametersUI = nullptr;
    Halvrek::UI::Image* _squadDetailsImage = nullptr;
    SliderBarStateHandlerUI* _detailsSliderBarStateHandlerUI = nullptr;
    VideoPlayer* _detailsVideoPlayer = nullptr;
    Engine::GameObject* _detailsVideoAvatarRawImageGO = nullptr;
    Engine::GameObject* _detailsVideoSystemGO = nullptr;
    Engine::GameObject* _detailsLoadingGO = nullptr;

    CardParametersDetails() = default;
    CardParametersDetails(const CardParametersDetails& other);
    void InjectDependencies(DI::DiContainer& container) override;
    // A clone finds its parts: the lists, the picture, the copies bar and the video objects named like the fields.
    void Awake() override;
    void SetServices(RemoteAssetProvider& assets, const IUIEffectsQuality& quality, Engine::TweenManager& tweens) {
        assets_ = &assets;
        quality_ = &quality;
        tweens_ = &tweens;
    }

    void ShowParametersDetails(Cards::Card* card, bool isActive, bool showImprovement);
    // The clip loads by address; the screen releases them when it hides.
    [[nodiscard]] std::map<std::string, AssetHandle>& ClipHandles() { return clipHandles_; }
    [[nodiscard]] bool IsVideoRoutineRunning() const { return video_.Valid() && !video_.IsCompleted(); }
    [[nodiscard]] int VideoStarts() const { return videoStarts_; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryPlayDetailsVideo();
    void OnDetailsClipLoaded(const AssetHandle& handle);
    void StartVideo(AssetRef clip);
    Tasks::Task<void> VideoRoutine(AssetRef clip);
    void StopPlayingDetailsVideo();
    Halvrek::UI::Graphic* VideoImage() const;

    RemoteAssetProvider* assets_ = nullptr;
    const IUIEffectsQuality* quality_ = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    std::map<std::string, AssetHandle> clipHandles_;
    Cards::Card* card_ = nullptr;
    Tasks::Task<void> video_;
    Engine::TweenHandle fade_;
    int videoStarts_ = 0;
};

}  // namespace Halvrek::Client::Collection
