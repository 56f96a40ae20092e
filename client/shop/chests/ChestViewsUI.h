#pragma once
// The small views of chest rewards: the result card, the rune view and the map-access view that the
// chest opening screen reveals (each object also carries the group alpha and the clip animation
// component that the issue sequences drive), and the pooled chest icon views with which the main lobby shows a
// chest on offer. They change no model state, except that a result card clears its card's
// recently-received mark.
#include <cstdint>
#include <string>
#include <vector>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/services/Card.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/ui/cards/CardViewContracts.h"
#include "client/ui/common/UIDataAssets.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Collection {
class ProgressBarStateHandlerUI;
}

namespace Halvrek::Client::Shop {

using Rarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity;
using Gradient = UI::Common::Gradient;
using Sprite = UI::Common::Sprite;

// The gradient effect of a UI graphic.
class UIGradientEffect final : public Engine::Cloneable<UIGradientEffect> {
public:
    Gradient EffectGradient;
};
// A particle system's gradient colours (start colour and colour over lifetime).
class ParticleGradientColors final : public Engine::Cloneable<ParticleGradientColors> {
public:
    Gradient startColor;
    Gradient colorOverLifetime;
};

// The new-card effects of one rarity, behind and in front of the card.
struct NewCardBackground {
    Rarity _backgroundRarity = Rarity::Common;
    Engine::GameObject* _backEffectGO = nullptr;
    Engine::GameObject* _fontEffectGO = nullptr;
};
struct UpgradeRarityData {
    Rarity _rarity = Rarity::Common;
    Gradient _gradientColor;
    Mathf::Color _fxBgIdleColor{1, 1, 1, 1};
    Gradient _fxBgIdleStartColor;
    Gradient _fxBgLightColor;
    Mathf::Color _fgLightColor{1, 1, 1, 1};
};
struct UpgradeData {
    std::vector<UpgradeRarityData> _upgradeRarityDatas;
};

class ChestCardUI final : public Engine::Cloneable<ChestCardUI, UI::Lobby::ChestCardUI> {
public:
    std::vector<Halvrek::UI::Image*> _bgImages;
    Halvrek::UI::Image* _iconImage = nullptr;
    Halvrek::UI::Image* _squadImage = nullptr;
    Halvrek::UI::Image* _standImage = nullptr;
    Halvrek::UI::Text* _squadNameText = nullptr;
    Halvrek::UI::Text* _rarityText = nullptr;
    Halvrek::UI::Text* _typeText = nullptr;
    std::vector<Halvrek::UI::Text*> _countCopiesText;
    Halvrek::UI::Text* _levelText = nullptr;
    Halvrek::UI::Text* _costText = nullptr;
    Collection::ProgressBarStateHandlerUI* _progressBarStateHandlerUI = nullptr;
    Halvrek::UI::Image* _mainAbilityImage = nullptr;
    Halvrek::UI::Image* _mainAbilityBGImage = nullptr;
    Engine::GameObject* _secondAbilityGO = nullptr;
    Halvrek::UI::Image* _secondAbilityImage = nullptr;
    Halvrek::UI::Image* _secondAbilityBGImage = nullptr;
    Engine::GameObject* _rootParticleGO = nullptr;
    Halvrek::UI::CanvasGroup* _rootParticleCG = nullptr;
    std::vector<Halvrek::UI::Image*> _shirtImages;
    std::vector<NewCardBackground> _cardBackgrounds;
    Halvrek::UI::Text* _newCardText = nullptr;
    UpgradeData _upgradeData;
    UIGradientEffect* _standGradient = nullptr;
    std::vector<Halvrek::UI::Image*> _fxBgIdleImages;
    std::vector<ParticleGradientColors*> _fxBgIdlePS;
    ParticleGradientColors* _fxBgLight = nullptr;
    Halvrek::UI::Image* _fgLightImage = nullptr;
    Engine::TweenManager* tweens = nullptr;

    Cards::Card* card = nullptr;
    int32_t copies = 0;

    void Setup(Cards::Card& card, const Sprite& previewSprite, const Sprite& largeIconSprite, const Sprite& standIcon, int32_t copies,
               Mathf::Color rarityColor, Mathf::Color rarityLevelColor) override;
    void SetUpgradeRarity(Rarity rarity);
    void UpdateRecentlyReceived();
    void SetBackgroundCard(const Sprite& background, const Sprite& shirt, int32_t copies) override;
    void SetActiveBackgroundCard(bool isActive);
    void SetAbilityCard(const Sprite& specCircle, const Sprite& mainAbility, const Sprite& secondAbility) override;
    void SetupResultCardProgressView();
    void PlayAddCardCopies();
    void SetParticleGOStatus(bool isActive);
    void SetParticleCGStatus();
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
};

class ChestRuneUI final : public Engine::Cloneable<ChestRuneUI> {
public:
    std::vector<Halvrek::UI::Text*> _typeRuneTexts;
    std::vector<Halvrek::UI::Text*> _amountRuneTexts;
    Halvrek::UI::Image* _runeImage = nullptr;

    void SetupRune(int32_t amountRunes, const std::string& runeTypeText, const Sprite& runeIcon, Mathf::Color textColor);
    // A copy points its labels and picture at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
};

class ChestAccessMapUI final : public Engine::Cloneable<ChestAccessMapUI> {
public:
    Engine::Transform* _mapRootTransform = nullptr;
    Halvrek::UI::Image* _mapBgImage = nullptr;
    std::string mapCode;

    [[nodiscard]] Engine::Transform* MapIconRoot() const { return _mapRootTransform; }
    void Setup(const std::string& mapCode, const Sprite& mapBgSprite);
    // A copy points its map root and background at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
};

// A pooled chest icon of the lobby.
class BaseChestUI : public Engine::Cloneable<BaseChestUI>, public IPoolableGO {
public:
    std::string _poolKey;
    Halvrek::UI::Image* _iconImage = nullptr;

    BaseChestUI() = default;
    BaseChestUI(const BaseChestUI& other) : Cloneable(other), IPoolableGO(other), _poolKey(other._poolKey), _iconImage(other._iconImage) {}

    [[nodiscard]] std::string Key() const override { return _poolKey; }
    [[nodiscard]] bool IsUIElement() const override { return true; }
    void Setup() override {}
    void Dispose() override;
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override;
    void SetActive(bool status) override { gameObject().SetActive(status); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }
    virtual void UpdateView(const Sprite& icon);
    void SetScale(Mathf::Vector3 scale) { transform().SetLocalScale(scale); }
    // The editor's validation of the template's values.
    virtual void OnValidate();

private:
    ReturnToPoolEvent returnToPool_;
};

class ChestUIWithEffect final : public Engine::Cloneable<ChestUIWithEffect, BaseChestUI>, public Lobby::IChestUIWithEffect {
public:
    Engine::Transform* _effectRoot = nullptr;
    IPoolableGO* effect = nullptr;

    using BaseChestUI::SetScale;
    using BaseChestUI::UpdateView;
    void UpdateView(const Sprite& icon, IPoolableGO* newEffect);
    void Dispose() override;
    void OnValidate() override;
    // The main lobby's form: it places the effect from the pool itself.
    void UpdateView(const std::string& chestIcon, const std::string& effectName) override;
    void SetScale(float scale) override { BaseChestUI::SetScale({scale, scale, scale}); }
};

class ChestEffectUI final : public Engine::Cloneable<ChestEffectUI>, public IPoolableGO {
public:
    std::string _poolKey;
    Mathf::Vector3 _position{};
    Mathf::Vector3 _scale{1, 1, 1};

    ChestEffectUI() = default;
    ChestEffectUI(const ChestEffectUI& other)
        : Cloneable(other), IPoolableGO(other), _poolKey(other._poolKey), _position(other._position), _scale(other._scale) {}

    [[nodiscard]] std::string Key() const override { return _poolKey; }
    [[nodiscard]] bool IsUIElement() const override { return true; }
    void Setup() override {}
    void Dispose() override { returnToPool_.Raise(*this); }
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override;
    void UpdatePosition();
    void SetActive(bool status) override { gameObject().SetActive(status); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }
    void OnValidate();

private:
    ReturnToPoolEvent returnToPool_;
};

}  // namespace Halvrek::Client::Shop
