#pragma once
// The world-space banner over a troop: pin and shield in its side's colours with the squad-type icon,
// grade, health bar with a trailing damage bar, current order, order-efficiency mark, berserk
// background, reload and hidden marks. It eases after its troop, faces the camera, fades while its troop
// is hidden and reports every frame whether its shield is on screen. Authored references are paths of
// objects below the banner's root (empty: none).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/assets/SceneObjectsPool.h"
#include "client/battlefield/views/TroopData.h"
#include "platform/engine/Tweens.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::UI {
class Image;
class Text;
class CanvasGroup;
}  // namespace Halvrek::UI

namespace Halvrek::Engine {
class Animation;
class RectTransform;
}  // namespace Halvrek::Engine

namespace Halvrek::Client::Battle {

// The squad-type icon of a card's banner (the cards director's card view and the UI data provider).
class IBannerIcons {
public:
    virtual ~IBannerIcons() = default;
    // None for an unknown card.
    [[nodiscard]] virtual std::optional<std::string> SquadTypeBannerIcon(const std::string& cardCode) const = 0;
};

class TroopBanner final : public Engine::Behaviour<TroopBanner>, public IPoolableGO, public IInjectable {
public:
    static constexpr float FadeAlphaValue = 0.5f;
    static constexpr float SmoothTime = 0.15f;
    static constexpr float AlphaSpeed = 2.0f;  // per second
    static constexpr float OrderStatusShowTime = 2.0f, OrderStatusFadeTime = 0.3f, ScaleTime = 0.5f, UnselectedScale = 0.95f;
    enum Order : int32_t { Empty = 0, Cancel = 1, Defense = 2, Movement = 3, Attack = 4 };
    enum Efficiency : int32_t { Bad = 0, Good = 1, Neutral = 2 };

    struct Pin {
        std::string _mainImage, _selectedImage, _rootRectTransform;
    };
    struct Shield {
        std::string _orderCanvasGroup, _rootRectTransform, _mainBackgroundImage, _typeImage, _healthBarBgImage, _damageBgImage,
            _healthBarFgImage;
        float _healthBarImageLength = 100, _minHealthBarImageLength = 0;
        std::string _levelText, _healthText, _orderIconImage, _orderAttackSprite, _orderPointSprite, _reloadStatusGO, _hiddenSquadGO,
            _berserkBackground, _defenceOrderGO, _targetGO, _typeOrderImage, _goodOrderSprite, _badOrderSprite;
    };
    struct Glow {
        std::string _lightImage, _shieldImage;
    };
    Pin _pin;
    Shield _shield;
    Glow _glow;
    std::vector<Mathf::Color> _teamColors;
    std::vector<std::string> _teamMaterials;
    std::vector<std::string> _teamShieldSprites;

    using SightHandler = std::function<void(TroopBanner&, const Troops::TroopData&)>;

    TroopBanner() = default;
    TroopBanner(const TroopBanner& other);
    ~TroopBanner() override;

    // IPoolableGO
    [[nodiscard]] std::string Key() const override { return poolKey_.empty() ? gameObject().name() : poolKey_; }
    [[nodiscard]] bool IsUIElement() const override { return false; }
    void Setup() override {}
    void Dispose() override;
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override;
    void SetActive(bool status) override { gameObject().SetActive(status); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }
    void InjectDependencies(DI::DiContainer& container) override;
    void SetTweenManager(Engine::TweenManager* tweens) { tweens_ = tweens; }

    // The troop's banner from now on; the icon source may be none.
    void Setup(const Troops::TroopData& troop, const IBannerIcons* icons, Mathf::Vector3 offset, int32_t health);
    void SetPositionAndRotationForPortal(Mathf::Vector3 position, Mathf::Vector3 rotation);
    void SetPosition(Mathf::Vector3 position);
    void SetTargetPosition(Mathf::Vector3 position) { targetPosition_ = position; }
    void UpdateHealth(float percent, int32_t value);
    void UpdateIdGrade(int32_t value);
    void UpdateBerserkView();
    void UpdateOrderView();
    void Select(bool status, bool isTarget);
    void ShowEfficiencyOrder(bool status, int32_t efficiencyType);
    void PlayTakeDamageAnimation();
    void TakeDamage() { PlayTakeDamageAnimation(); }
    void SetOrder(int32_t type);
    void SetBerserk(bool status);
    void SetFade(bool status) { targetAlpha_ = !status ? 1.0f : (IsSelected ? 1.0f : FadeAlphaValue); }
    void PlayScaleUpAnimation(bool up);
    [[nodiscard]] Mathf::Vector3 ShieldPosition() const;
    // The health bar's fill, which dims and comes back on each hit.
    [[nodiscard]] Halvrek::UI::Image* HealthBar() const { return ImageAt(_shield._healthBarFgImage); }

    [[nodiscard]] int32_t OrderType() const { return orderType_; }
    [[nodiscard]] bool Berserk() const { return isBerserk_; }
    [[nodiscard]] float TargetAlpha() const { return targetAlpha_; }
    [[nodiscard]] bool CanShowHiddenSquadStatus() const { return canShowHiddenSquadStatus_; }
    bool IsSelected = false;

    // Fired every frame with whether the shield is on screen; a disabled banner reports visible once.
    void SubscribeSight(SightHandler becameInvisible, SightHandler becameVisible);
    void ClearSight();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopTweens(); }
    void Update() override;

private:
    [[nodiscard]] Engine::Transform* At(const std::string& path) const;
    [[nodiscard]] Engine::GameObject* ObjectAt(const std::string& path) const;
    [[nodiscard]] Halvrek::UI::Image* ImageAt(const std::string& path) const;
    [[nodiscard]] Halvrek::UI::Text* TextAt(const std::string& path) const;
    [[nodiscard]] Engine::RectTransform* RectAt(const std::string& path) const;
    void SetActiveAt(const std::string& path, bool active) const;
    void ShowOrderStatus();
    void HideOrderStatus();
    void ShowHiddenSquadStatus(bool flag);
    void PlaySelectAnimation();
    void UpdateReloadStatus();
    void UpdateHiddenStatus();
    void UpdatePauseAnimation();
    void CheckVisibility();
    void ScalePin(float scale);
    void StopTweens();
    [[nodiscard]] bool IsOwn() const { return troop_ != nullptr && troop_->isLocalTeam; }

    std::string poolKey_;
    ReturnToPoolEvent returnToPool_;
    Engine::TweenManager* tweens_ = nullptr;
    const Troops::TroopData* troop_ = nullptr;
    Mathf::Vector3 offset_;
    int32_t orderType_ = Empty;
    bool isBerserk_ = false, isReloadStatus_ = false, isHiddenSquadStatus_ = false, canShowHiddenSquadStatus_ = true;
    bool isTarget_ = false, isSelectAnimation_ = false;
    float targetAlpha_ = 1;
    Mathf::Vector3 targetPosition_, velocity_;
    std::vector<Engine::TweenHandle> sizeTweens_;
    Engine::TweenHandle orderSequence_, damageSequence_, scaleTween_;
    float lastAnimationTime_ = 0;
    SightHandler onInvisible_, onVisible_;
};

}  // namespace Halvrek::Client::Battle
