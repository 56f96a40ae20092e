/*
 * Keeps one pooled, fading indicator for each banner reported out of sight. OutOfSight takes an
 * indicator from the pool and records it under its banner, Tick passes the whole map to the
 * subscribed handlers, and RemoveObjectTracking drops the entry, fades the indicator out and then
 * disposes of it. An indicator runs at most one fade at a time, held in fade_. Setting the
 * indicators' positions is not done here; handlers receive the map and can do so.
 */
#include "client/battlefield/ui/TroopIndicators.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle {

// fade_ is left out, so a clone doesn't hold its source's running fade.
Indicator::Indicator(const Indicator& other)
    : PooledBehaviour<Indicator>(other),
      _root(other._root),
      _rootCanvasGroup(other._rootCanvasGroup),
      _background(other._background),
      _unitType(other._unitType),
      _fadeDuration(other._fadeDuration),
      _playerBackground(other._playerBackground),
      _enemyBackground(other._enemyBackground),
      tweens_(other.tweens_) {}

Engine::Transform* Indicator::At(const std::string& path) const {
    if (path.empty()) return nullptr;
    // A single dot names the indicator's own object; an empty path means there is none.
    if (path == ".") return &transform();
    return transform().Find(path);
}

UI::CanvasGroup* Indicator::Group() const {
    Engine::Transform* t = At(_rootCanvasGroup);
    return t ? t->gameObject().GetComponent<UI::CanvasGroup>() : nullptr;
}

float Indicator::Alpha() const {
    UI::CanvasGroup* group = Group();
    return group ? group->alpha : 1.0f;
}

void Indicator::Setup(const std::string& background, const std::string& unitType) {
    if (Engine::Transform* t = At(_background))
        if (auto* image = t->gameObject().GetComponent<UI::Image>()) image->sprite = background;
    if (Engine::Transform* t = At(_unitType))
        if (auto* image = t->gameObject().GetComponent<UI::Image>()) image->sprite = unitType;
}

// Runs before each change of alpha, so that an old fade can't overwrite the new value.
void Indicator::KillFade() {
    if (fade_) fade_->Kill();
    fade_ = nullptr;
}

void Indicator::Enable() {
    KillFade();
    UI::CanvasGroup* group = Group();
    if (group == nullptr) return;
    if (tweens_ == nullptr) {
        group->alpha = 1;
        return;
    }
    Engine::Ref<UI::CanvasGroup> ref(group);
    // Fades from the current alpha, so an indicator caught halfway through fading out comes back
    // without a jump.
    fade_ = tweens_->To([ref] { return ref ? ref->alpha : 1.0f; }, [ref](float a) { if (ref) ref->alpha = a; }, 1.0f, _fadeDuration);
    fade_->ease = Engine::Ease::Linear;
}

// With no group or no tweens, onComplete runs before this returns; otherwise it runs when the fade
// ends. Callers must be ready for both.
void Indicator::Disable(std::function<void()> onComplete) {
    KillFade();
    UI::CanvasGroup* group = Group();
    if (group == nullptr || tweens_ == nullptr) {
        if (group != nullptr) group->alpha = 0;
        if (onComplete) onComplete();
        return;
    }
    Engine::Ref<UI::CanvasGroup> ref(group);
    fade_ = tweens_->To([ref] { return ref ? ref->alpha : 0.0f; }, [ref](float a) { if (ref) ref->alpha = a; }, 0.0f, _fadeDuration);
    fade_->ease = Engine::Ease::Linear;
    fade_->onComplete = std::move(onComplete);
}

void Indicator::HardSetActive(bool visible) {
    KillFade();
    if (UI::CanvasGroup* group = Group()) group->alpha = visible ? 1.0f : 0.0f;
}

float Indicator::Height() const {
    auto* root = dynamic_cast<Engine::RectTransform*>(At(_root));
    return root ? root->sizeDelta.y * root->localScale().x : 0.0f;
}

float Indicator::Width() const {
    auto* root = dynamic_cast<Engine::RectTransform*>(At(_root));
    return root ? root->sizeDelta.x * root->localScale().y : 0.0f;
}

void Indicator::ChangeParent(Engine::Transform* parent) {
    const Engine::Vector3 at = transform().position();
    transform().SetParent(parent);
    transform().SetPosition(at);
}

TroopIndicatorDirector::TroopIndicatorDirector(BaseSceneObjectsPool& pool, IBattleTemplates& templates, std::shared_ptr<IBannerIcons> icons)
    : pool_(&pool), templates_(&templates), icons_(std::move(icons)) {}

void TroopIndicatorDirector::Tick() {
    if (troopOutOfSight_.empty()) return;
    // Iterates over a copy so that a handler may subscribe or unsubscribe during the call; one
    // removed in this way is still called in the current tick.
    auto handlers = handlers_;
    for (auto& [id, handler] : handlers) handler(troopOutOfSight_);
}

int TroopIndicatorDirector::AddOnTroopOutOfSight(std::function<void(const TroopsOutOfSight&)> handler) {
    handlers_[nextHandler_] = std::move(handler);
    // Returns the id just used and then advances, so ids are not handed out twice.
    return nextHandler_++;
}

void TroopIndicatorDirector::RemoveOnTroopOutOfSight(int id) { handlers_.erase(id); }

void TroopIndicatorDirector::Warm() {
    // The callback captures the pool and not this, so it doesn't depend on the director still
    // existing when the template arrives.
    BaseSceneObjectsPool* pool = pool_;
    templates_->LoadTemplateAsync(IndicatorAssetKey, [pool](const Engine::GameObject* loaded) {
        Indicator* indicator = loaded != nullptr ? loaded->GetComponent<Indicator>() : nullptr;
        if (indicator != nullptr) pool->WarmSceneObjectsWithoutDelay(*indicator, WarmCount);
    });
}

void TroopIndicatorDirector::OutOfSight(TroopBanner* banner, const Troops::TroopData* troop) {
    if (banner == nullptr || troop == nullptr) return;
    // An inactive banner needs no indicator, so a report for it ends any tracking instead.
    if (!banner->gameObject().activeInHierarchy()) {
        RemoveObjectTracking(banner);
        return;
    }
    // Banners report every frame while off screen; only the first report creates an indicator. The
    // failures below record nothing, so the next report tries again.
    if (troopOutOfSight_.contains(banner)) return;
    const Engine::GameObject* loaded = templates_->LoadTemplate(IndicatorAssetKey);
    Indicator* indicatorTemplate = loaded != nullptr ? loaded->GetComponent<Indicator>() : nullptr;
    if (indicatorTemplate == nullptr) return;
    Indicator* indicator = pool_->GetSceneObject(*indicatorTemplate, nullptr);
    if (indicator == nullptr) return;
    const std::string background = troop->isLocalTeam ? indicator->_playerBackground : indicator->_enemyBackground;
    const std::optional<std::string> icon = icons_ ? icons_->SquadTypeBannerIcon(troop->code) : std::nullopt;
    indicator->Setup(background, icon.value_or(std::string()));
    indicator->Enable();
    if (indicator->transform().parent() != nullptr) indicator->transform().SetAsFirstSibling();
    troopOutOfSight_[banner] = indicator;
}

void TroopIndicatorDirector::RemoveObjectTracking(const TroopBanner* banner) {
    auto it = troopOutOfSight_.find(banner);
    if (it == troopOutOfSight_.end()) return;
    Indicator* indicator = it->second;
    // The entry goes before the fade starts: Tick stops passing on the fading indicator, and a
    // banner that leaves the screen again meanwhile can get a fresh one.
    troopOutOfSight_.erase(it);
    // The object may be destroyed before the fade ends, so the callback checks this reference
    // before using the raw pointer.
    Engine::Ref<Engine::GameObject> alive(&indicator->gameObject());
    indicator->Disable([indicator, alive] {
        if (alive) indicator->Dispose();
    });
}

}  // namespace Halvrek::Client::Battle
