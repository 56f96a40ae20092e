/*
 * Declares the pooled indicator object and the director that keeps one indicator for each tracked
 * banner. The banner pointer is the key throughout: OutOfSight, IntoSight and RemoveObjectTracking
 * name a troop's entry by it. Listeners register through the provider interface, get back an id
 * for unregistering, and are handed the map itself by const reference. The map holds plain
 * pointers on both sides, so an entry keeps neither its banner nor its indicator alive.
 */
#pragma once
// Off-screen troop indicators: while a troop's banner is off screen, an indicator with the troop's side
// background and squad-type icon is kept for it; the main battle panel places the indicators at the
// screen edge from the set handed over every frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/views/BattleTemplates.h"
#include "platform/di/Lifecycle.h"

namespace Halvrek::UI {
class Image;
class CanvasGroup;
}  // namespace Halvrek::UI

namespace Halvrek::Client::Battle {

class Indicator final : public PooledBehaviour<Indicator>, public IInjectable {
public:
    std::string _root;             // path of the rectangle below the indicator's object ("." itself)
    std::string _rootCanvasGroup;  // path of the faded group ("." itself)
    std::string _background, _unitType;
    float _fadeDuration = 0.1f;
    std::string _playerBackground, _enemyBackground;

    // Has to be spelled out, because the copy constructor declared below suppresses the implicit
    // default one.
    Indicator() = default;
    Indicator(const Indicator& other);
    // Only the raw pointer is kept, so the tween manager must stay alive through another owner for
    // as long as this indicator uses it.
    void InjectDependencies(DI::DiContainer& container) override { tweens_ = container.TryResolve<Engine::TweenManager>().get(); }

    // By C++ name lookup this overload would hide the Setup of the pooled base; the using
    // declaration further down keeps both callable.
    void Setup(const std::string& background, const std::string& unitType);
    void Enable();
    void Disable(std::function<void()> onComplete);
    void HardSetActive(bool visible);
    [[nodiscard]] float Height() const;
    [[nodiscard]] float Width() const;
    void ChangeParent(Engine::Transform* parent) override;
    void OnDestroy() override { KillFade(); }
    [[nodiscard]] float Alpha() const;

    using PooledBehaviour<Indicator>::Setup;

private:
    [[nodiscard]] Engine::Transform* At(const std::string& path) const;
    [[nodiscard]] Halvrek::UI::CanvasGroup* Group() const;
    void KillFade();
    Engine::TweenManager* tweens_ = nullptr;
    Engine::TweenHandle fade_;
};

using TroopsOutOfSight = std::map<const TroopBanner*, Indicator*>;

class ITroopIndicationProvider {
public:
    virtual ~ITroopIndicationProvider() = default;
    virtual int AddOnTroopOutOfSight(std::function<void(const TroopsOutOfSight&)> handler) = 0;
    virtual void RemoveOnTroopOutOfSight(int id) = 0;
    virtual void Warm() = 0;
    virtual void OutOfSight(TroopBanner* banner, const Troops::TroopData* troop) = 0;
    virtual void IntoSight(TroopBanner* banner, const Troops::TroopData* troop) = 0;
    virtual void RemoveObjectTracking(const TroopBanner* banner) = 0;
};

class TroopIndicatorDirector final : public ITroopIndicationProvider, public DI::ITickable {
public:
    static constexpr const char* IndicatorAssetKey = "Main/UnitIndicator";
    static constexpr int WarmCount = 10;

    // The pool and the templates are kept as plain pointers and must outlive the director; the
    // icons are shared.
    TroopIndicatorDirector(BaseSceneObjectsPool& pool, IBattleTemplates& templates, std::shared_ptr<IBannerIcons> icons);

    void Tick() override;
    int AddOnTroopOutOfSight(std::function<void(const TroopsOutOfSight&)> handler) override;
    void RemoveOnTroopOutOfSight(int id) override;
    void Warm() override;
    void OutOfSight(TroopBanner* banner, const Troops::TroopData* troop) override;
    // The troop is ignored: coming back into sight and ceasing to be tracked are the same removal,
    // found by the banner alone.
    void IntoSight(TroopBanner* banner, const Troops::TroopData*) override { RemoveObjectTracking(banner); }
    void RemoveObjectTracking(const TroopBanner* banner) override;

    // This is the live map and not a copy, so it changes as banners come and go.
    [[nodiscard]] const TroopsOutOfSight& OutOfSightTroops() const { return troopOutOfSight_; }

private:
    BaseSceneObjectsPool* pool_;
    IBattleTemplates* templates_;
    std::shared_ptr<IBannerIcons> icons_;
    TroopsOutOfSight troopOutOfSight_;
    std::map<int, std::function<void(const TroopsOutOfSight&)>> handlers_;
    int nextHandler_ = 1;
};

}  // namespace Halvrek::Client::Battle
