#pragma once
// Short-lived texts on the battle's screen-space UI: centred popups, warnings at a screen point, damage
// and heal numbers that follow their owner on the field, and the win-point reward that flies from a
// squad's banner into the HUD's win-points bar. Each mark is a pooled view scrubbing its clip by game
// time; the director is the one service that creates them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battlefield/ui/HealthChangeNumbers.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battlefield/views/HealthChanges.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Engine {
class Animation;
}

namespace Halvrek::Client::Battle {

class IBattleMark {
public:
    virtual ~IBattleMark() = default;
};

// A pooled mark: its text (a path below it, "." itself), its clip scrubbed over a duration of game time.
class BattleMarkView : public Engine::Component, public IPoolableGO {
public:
    std::string _textValue = ".";

    BattleMarkView() = default;
    BattleMarkView(const BattleMarkView& other) : Engine::Component(other), _textValue(other._textValue) {}

    [[nodiscard]] std::string Key() const override { return gameObject().name(); }
    [[nodiscard]] bool IsUIElement() const override { return true; }
    void Setup() override {}
    void Dispose() override;
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override { transform().SetParent(parent); }
    void SetActive(bool active) override { gameObject().SetActive(active); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }
    [[nodiscard]] bool WantsUpdate() const override { return true; }

    void SetWorldPosition(Engine::Vector3 world);
    void SetScreenPosition(Engine::Vector3 screen) { transform().SetPosition({screen.x, screen.y, 0}); }
    void Initialize();
    void SetText(const std::string& message);
    void SetupText(const std::string& message, int32_t size, Mathf::Color color);
    // Scrubs the clip by game time over the duration, then returns to the pool.
    void Show(float duration);
    [[nodiscard]] bool IsShowing() const { return showing_; }
    [[nodiscard]] std::string Text() const;
    // Keeps the mark over a world point each end of frame while the followed transform lives.
    void Follow(Engine::Transform& followed, std::function<Engine::Vector3(Engine::Vector3)> place);
    // Ends with the view's return to its pool.
    void Hold(std::shared_ptr<IBattleMark> mediator) { mediator_ = std::move(mediator); }

    void LateUpdate() override;

protected:
    ReturnToPoolEvent returnToPool_;
    std::shared_ptr<IBattleMark> mediator_;

private:
    bool showing_ = false;
    float duration_ = 0, elapsed_ = 0;
    Engine::Ref<Engine::Transform> followed_;
    std::function<Engine::Vector3(Engine::Vector3)> place_;
};

class BattleMarkTextView final : public Engine::Cloneable<BattleMarkTextView, BattleMarkView> {
public:
    float animationLength = 1;
};

class BattleMarkNumberView final : public Engine::Cloneable<BattleMarkNumberView, BattleMarkView> {
public:
    float animationLengthInSeconds = 1;
};

// The win-point mark's authored clip, played on game time: the scale of its object and the opacity of
// the object's canvas group keyed over its length, and the moment of its one event (the bar's bounce).
class BattleMarkClip final : public Engine::Cloneable<BattleMarkClip> {
public:
    float length = 1;
    float eventTime = -1;  // none when negative
    Engine::AnimationCurve scale, alpha;  // a curve without keys leaves its value alone

    void Play();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] float time() const { return elapsed_; }
    // Whether the event came due since the last ask; each play raises it at most once.
    bool TakeEvent();
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Update() override;

private:
    void Apply();
    bool playing_ = false, eventDue_ = false, eventRaised_ = false;
    float elapsed_ = 0;
};

class BattleMarkSquadWinPointsView final : public Engine::Cloneable<BattleMarkSquadWinPointsView, BattleMarkView> {
public:
    std::string _backgroundImage, _fxGlowImage;  // paths below the view
    std::string _winPointAnimation;              // the object carrying the second animation (an animation or a mark clip)
    std::vector<Mathf::Color> _teamColors, _teamGlowColors;

    BattleMarkSquadWinPointsView() = default;
    BattleMarkSquadWinPointsView(const BattleMarkSquadWinPointsView& other)
        : Engine::Cloneable<BattleMarkSquadWinPointsView, BattleMarkView>(other),
          _backgroundImage(other._backgroundImage),
          _fxGlowImage(other._fxGlowImage),
          _winPointAnimation(other._winPointAnimation),
          _teamColors(other._teamColors),
          _teamGlowColors(other._teamGlowColors) {}

    void SetTeamColors(int32_t idLocalTeam);
    // Enables the second animation, plays it and disables it once it has played.
    void PlayWinPointAnimation();
    // An event of the template's win-point animation.
    void OnBounce() {
        auto handlers = onStartBounceAnimation;
        for (auto& h : handlers) h();
    }
    std::vector<std::function<void()>> onStartBounceAnimation;
    void LateUpdate() override;

private:
    [[nodiscard]] Engine::Animation* WinPointAnimation() const;
    [[nodiscard]] BattleMarkClip* WinPointClip() const;
    bool watchingWinPoint_ = false;
};

// The mark templates by view type name ("Views/Marks/" and the name without "View"), loaded once.
class IBattleMarkTemplates {
public:
    virtual ~IBattleMarkTemplates() = default;
    virtual bool TryGetBattleMarkView(const std::string& viewTypeName, const Engine::GameObject*& markTemplate) = 0;
};

// The HUD's win-points bars (the battle's UI links).
class IWinPointsBars {
public:
    virtual ~IWinPointsBars() = default;
    [[nodiscard]] virtual Engine::Transform* TryGetWinPointsBar(bool isLeft) = 0;
};

class BattleMarksDirector final : public IHealthChangeMarks, public IRewardWinPointsMarks, public DI::IInitializable, public DI::IDisposable {
public:
    static constexpr float LockedInTutorialInterval = 1.0f;
    static constexpr float FlyDelay = 0.35f, FlyTime = 0.85f, FlyHold = 0.4f;

    BattleMarksDirector(Engine::World& world, BaseSceneObjectsPool& pool, IBattleMarkTemplates& templates, Signals::SignalHub& hub,
                        IWinPointsBars& bars, Engine::TweenManager& tweens);

    void Initialize() override;
    void Dispose() override;
    Engine::Transform* UIRoot = nullptr;

    std::shared_ptr<IBattleMark> ShowDoubleManaPopup();
    std::shared_ptr<IBattleMark> Show10SecondsLeftPopup();
    void ShowAutoBattleNotificationsPopup(const std::string& text);
    std::shared_ptr<IBattleMark> ShowLowestGraphicsQualityPopup();
    std::shared_ptr<IBattleMark> ShowNotEnoughMana(Engine::Vector3 screenPoint);
    void ShowLockedInTutorial();
    void ShowRewardWinPoints(Engine::Vector3 worldPosition, float value, int32_t idLocalTeam, bool isTargetLeft) override;
    void ShowHealthChange(const IMarkOwnable& markOwner, const std::string& value, Mathf::Color color, int32_t textSize,
                          Engine::Vector3 offset) override;

    [[nodiscard]] bool IsBattleFinish() const { return isBattleFinish_; }
    // The camera's right and forward on the ground plane, scaled by the offset's x and y.
    [[nodiscard]] static Engine::Vector3 OffsetShowPosition(const Engine::World& world, Engine::Vector3 ownerPosition, Engine::Vector3 offset);
    // One decimal place, an exact half to the even neighbour, a point as the separator, no trailing zeros.
    [[nodiscard]] static std::string WinPointsText(float value);

private:
    template <class T>
    T* TryGetMarkView(const char* name);
    std::shared_ptr<IBattleMark> ShowTextMark(Engine::Vector3 position, const std::string& value, int32_t size, Mathf::Color color);
    [[nodiscard]] Engine::Vector3 ScreenCentre() const;

    Engine::World* world_;
    BaseSceneObjectsPool* pool_;
    IBattleMarkTemplates* templates_;
    Signals::SignalHub* hub_;
    IWinPointsBars* bars_;
    Engine::TweenManager* tweens_;
    bool isBattleFinish_ = false;
    double timeLastShowLockedInTutorial_ = 0;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Battle
