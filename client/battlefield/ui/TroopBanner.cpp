/*
 * Drives one pooled banner: Setup binds it to a troop and paints its parts, the setters change
 * single parts on events, and Update does the per-frame work of following, fading, trailing the
 * damage bar and reporting sight. Parts are looked up by path on each use and skipped when
 * missing, so a banner may lack some of them. Setup has to come first, because Update does nothing
 * until troop_ is set. The order status, reload mark and hidden mark share flags that decide which
 * gives way. Running tweens are held in handles and stopped on Dispose and OnDestroy.
 */
#include "client/battlefield/ui/TroopBanner.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/mathf/Damping.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle {

using Troops::TroopType;

// Copies only what was authored plus the pool key and tween manager; troop, handlers, flags and
// tween handles start at their defaults, so a clone never drives its source's animations. Taking
// Key() rather than poolKey_ gives a clone its template's name when the template has no key of its
// own, and clones of that clone keep it.
TroopBanner::TroopBanner(const TroopBanner& other)
    : Engine::Behaviour<TroopBanner>(other),
      _pin(other._pin),
      _shield(other._shield),
      _glow(other._glow),
      _teamColors(other._teamColors),
      _teamMaterials(other._teamMaterials),
      _teamShieldSprites(other._teamShieldSprites),
      poolKey_(other.Key()),
      tweens_(other.tweens_) {}

TroopBanner::~TroopBanner() = default;

// May leave tweens_ null. The methods that animate check for that and set the end state directly
// or skip the animation.
void TroopBanner::InjectDependencies(DI::DiContainer& container) { tweens_ = container.TryResolve<Engine::TweenManager>().get(); }

// Walks the path one child name at a time. For "Shield/Bar" the first '/' is at 6, so "Shield" is
// looked up and start becomes 7; no further '/' is found, so "Bar" is the last step. A name that
// isn't found ends the walk with null.
Engine::Transform* TroopBanner::At(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* at = &transform();
    size_t start = 0;
    while (at != nullptr) {
        const size_t end = path.find('/', start);
        at = at->Find(std::string_view(path).substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return at;
}
Engine::GameObject* TroopBanner::ObjectAt(const std::string& path) const {
    Engine::Transform* t = At(path);
    return t ? &t->gameObject() : nullptr;
}
UI::Image* TroopBanner::ImageAt(const std::string& path) const {
    Engine::GameObject* o = ObjectAt(path);
    return o ? o->GetComponent<UI::Image>() : nullptr;
}
UI::Text* TroopBanner::TextAt(const std::string& path) const {
    Engine::GameObject* o = ObjectAt(path);
    return o ? o->GetComponent<UI::Text>() : nullptr;
}
Engine::RectTransform* TroopBanner::RectAt(const std::string& path) const { return dynamic_cast<Engine::RectTransform*>(At(path)); }
void TroopBanner::SetActiveAt(const std::string& path, bool active) const {
    if (Engine::GameObject* o = ObjectAt(path)) o->SetActive(active);
}

void TroopBanner::Dispose() {
    // Tweens stop before the banner is handed back, or they would go on changing an object that
    // waits in the pool or already serves another troop.
    StopTweens();
    returnToPool_.Raise(*this);
}

void TroopBanner::ChangeParent(Engine::Transform* parent) {
    // The world position is saved and put back, so the banner stays in place whatever SetParent
    // does to it.
    const Mathf::Vector3 at = transform().position();
    transform().SetParent(parent);
    transform().SetPosition(at);
}

// There is one pair of handlers; a second call replaces the first pair.
void TroopBanner::SubscribeSight(SightHandler becameInvisible, SightHandler becameVisible) {
    onInvisible_ = std::move(becameInvisible);
    onVisible_ = std::move(becameVisible);
}

void TroopBanner::ClearSight() {
    onInvisible_ = {};
    onVisible_ = {};
}

void TroopBanner::Setup(const Troops::TroopData& troop, const IBannerIcons* icons, Mathf::Vector3 offset, int32_t health) {
    // Only the address is kept, and Update reads through it each frame, so the troop data must
    // outlive its use by this banner.
    troop_ = &troop;
    // Must be set before SetPosition, which adds it.
    offset_ = offset;
    SetPosition(troop.view->Position());
    if (Engine::Camera* camera = world().MainCamera()) transform().SetLocalEulerAngles({0, camera->transform().eulerAngles().y, 0});
    // Index 0 is the local side, 1 the other. A list too short for the side falls back to white or
    // to an empty name instead of reading past its end.
    const size_t side = troop.isLocalTeam ? 0 : 1;
    const Mathf::Color color = side < _teamColors.size() ? _teamColors[side] : Mathf::Color{1, 1, 1, 1};
    const std::string material = side < _teamMaterials.size() ? _teamMaterials[side] : std::string();
    const std::string shieldSprite = side < _teamShieldSprites.size() ? _teamShieldSprites[side] : std::string();
    if (UI::Image* damage = ImageAt(_shield._damageBgImage)) damage->color = {1, 1, 1, 0.3f};
    if (UI::Image* main = ImageAt(_pin._mainImage)) main->color = color;
    // Takes the side's colour but starts fully transparent.
    if (UI::Image* selected = ImageAt(_pin._selectedImage)) selected->color = {color.r, color.g, color.b, 0};
    if (UI::Image* background = ImageAt(_shield._mainBackgroundImage)) background->sprite = shieldSprite;
    const TroopType type = troop.view->GetTroopType();
    // Other troop types keep the type image they have, as does a card for which the source returns
    // no icon.
    if ((type == TroopType::Squad || type == TroopType::Trap) && icons != nullptr)
        if (const auto icon = icons->SquadTypeBannerIcon(troop.code))
            if (UI::Image* typeImage = ImageAt(_shield._typeImage)) typeImage->sprite = *icon;
    if (UI::Image* light = ImageAt(_glow._lightImage)) light->color = color;
    if (UI::Image* glowShield = ImageAt(_glow._shieldImage)) glowShield->sprite = shieldSprite;
    UpdateIdGrade(troop.idGrade);
    if (UI::Image* bar = ImageAt(_shield._healthBarBgImage)) bar->color = color;
    for (const std::string* path : {&_shield._levelText, &_shield._healthText})
        if (UI::Text* text = TextAt(*path)) text->material = material;
    UpdateHealth(1, health);
    // Squads redraw these parts from the flags the banner holds; other types have them switched
    // off, and Update skips their reload, hidden and pause steps too.
    if (type == TroopType::Squad) {
        UpdateBerserkView();
        PlaySelectAnimation();
        UpdateOrderView();
    } else {
        SetActiveAt(_shield._berserkBackground, false);
        isSelectAnimation_ = false;
        SetActiveAt(_shield._targetGO, false);
        HideOrderStatus();
    }
}

void TroopBanner::SetPositionAndRotationForPortal(Mathf::Vector3 position, Mathf::Vector3 rotation) {
    // Despite the parameters' plain names, the position moves only the level text and the rotation
    // turns only the shield background, both in local space.
    if (Engine::Transform* level = At(_shield._levelText)) level->SetLocalPosition(position);
    if (Engine::Transform* background = At(_shield._mainBackgroundImage)) background->SetLocalEulerAngles(rotation);
}

// Jumps there at once, where SetTargetPosition lets Update ease. The target is stored without the
// offset, which Update adds again: position (4, 0, 2) with offset (0, 3, 0) places the banner at
// (4, 3, 2) and keeps (4, 0, 2). Clearing the velocity stops the next ease from carrying on an
// earlier movement.
void TroopBanner::SetPosition(Mathf::Vector3 position) {
    transform().SetPosition(position + offset_);
    targetPosition_ = position;
    velocity_ = {};
}

void TroopBanner::UpdateHealth(float percent, int32_t value) {
    if (Engine::RectTransform* bar = RectAt(_shield._healthBarFgImage))
        bar->sizeDelta.x = _shield._minHealthBarImageLength + (_shield._healthBarImageLength - _shield._minHealthBarImageLength) * std::clamp(percent, 0.0f, 1.0f);
    if (UI::Text* text = TextAt(_shield._healthText)) text->text = std::to_string(value);
}

void TroopBanner::UpdateIdGrade(int32_t value) {
    // Grades count from zero, so grade 0 is shown as 1.
    if (UI::Text* text = TextAt(_shield._levelText)) text->text = std::to_string(value + 1);
}

void TroopBanner::UpdateBerserkView() { SetActiveAt(_shield._berserkBackground, isBerserk_); }

void TroopBanner::SetOrder(int32_t type) {
    // Repeating the current order does nothing, so it doesn't bring back a status that has already
    // faded.
    if (type == orderType_) return;
    orderType_ = type;
    UpdateOrderView();
}

void TroopBanner::SetBerserk(bool status) {
    if (status == isBerserk_) return;
    isBerserk_ = status;
    UpdateBerserkView();
}

void TroopBanner::UpdateOrderView() {
    // Orders are shown only for the local side's troops.
    if (!IsOwn()) {
        SetActiveAt(_shield._defenceOrderGO, false);
        HideOrderStatus();
        return;
    }
    SetActiveAt(_shield._defenceOrderGO, orderType_ == Defense);
    // Defence has a lasting mark of its own; movement and attack get the icon that fades after a
    // while, and not during a reload. Any other order just hides the icon.
    if ((orderType_ == Movement || orderType_ == Attack) && !isReloadStatus_) {
        if (UI::Image* icon = ImageAt(_shield._orderIconImage)) icon->sprite = orderType_ == Movement ? _shield._orderPointSprite : _shield._orderAttackSprite;
        ShowOrderStatus();
    } else {
        HideOrderStatus();
    }
}

void TroopBanner::ScalePin(float scale) {
    Engine::Transform* pin = At(_pin._rootRectTransform);
    if (pin == nullptr) return;
    // The earlier tween has to go first, or two of them would write the pin's scale at once.
    if (scaleTween_) scaleTween_->Kill();
    if (tweens_ != nullptr)
        scaleTween_ = tweens_->DOScale(*pin, scale, ScaleTime);
    else
        pin->SetLocalScale({scale, scale, scale});
}

void TroopBanner::ShowOrderStatus() {
    ScalePin(1);
    if (orderSequence_) orderSequence_->Kill();
    orderSequence_ = nullptr;
    // Holds the hidden mark back while the order status is up; the callback at the end of the
    // sequence, or HideOrderStatus, releases it.
    canShowHiddenSquadStatus_ = false;
    ShowHiddenSquadStatus(false);
    Engine::GameObject* group = ObjectAt(_shield._orderCanvasGroup);
    if (group == nullptr) return;
    group->SetActive(true);
    auto* canvasGroup = group->GetComponent<UI::CanvasGroup>();
    if (canvasGroup != nullptr) canvasGroup->alpha = 1;
    // Without tweens nothing times the status out, so it stays until HideOrderStatus runs.
    if (tweens_ == nullptr) return;
    orderSequence_ = tweens_->Sequence();
    // Full opacity for 2 s, then a 0.3 s fade, so the callback below comes about 2.3 s after the
    // order.
    orderSequence_->AppendInterval(OrderStatusShowTime);
    if (canvasGroup != nullptr) {
        // The tween may outlive the canvas group, so both lambdas test the reference before
        // touching it.
        Engine::Ref<UI::CanvasGroup> ref(canvasGroup);
        orderSequence_->Append(tweens_->To([ref] { return ref ? ref->alpha : 0.0f; }, [ref](float a) { if (ref) ref->alpha = a; }, 0, OrderStatusFadeTime));
    }
    // Captures the banner itself, which is why StopTweens must kill this sequence before the
    // banner goes away.
    orderSequence_->AppendCallback([this] { canShowHiddenSquadStatus_ = true; });
}

void TroopBanner::HideOrderStatus() {
    ScalePin(UnselectedScale);
    if (orderSequence_) orderSequence_->Kill();
    orderSequence_ = nullptr;
    canShowHiddenSquadStatus_ = true;
    SetActiveAt(_shield._orderCanvasGroup, false);
}

void TroopBanner::ShowHiddenSquadStatus(bool flag) {
    SetActiveAt(_shield._hiddenSquadGO, flag);
    isHiddenSquadStatus_ = flag;
}

void TroopBanner::Select(bool status, bool isTarget) {
    if (status == IsSelected && isTarget == isTarget_) return;
    IsSelected = status;
    isTarget_ = isTarget;
    // Also runs when only isTarget changed; the clip isn't replayed then, because
    // isSelectAnimation_ already matches.
    PlaySelectAnimation();
    SetActiveAt(_shield._targetGO, isTarget_);
}

void TroopBanner::PlaySelectAnimation() {
    ScalePin(IsSelected ? 1.0f : UnselectedScale);
    if (IsSelected == isSelectAnimation_) return;
    isSelectAnimation_ = IsSelected;
    auto* animation = gameObject().GetComponent<Engine::Animation>();
    if (animation == nullptr) return;
    // A clip still running is played backwards from where it stands, instead of jumping to the
    // start of the other clip.
    if (animation->isPlaying()) {
        animation->speed = -1;
    } else {
        animation->speed = 1;
        animation->Play(isSelectAnimation_ ? "Banner" : "BannerReverse");
    }
}

void TroopBanner::PlayScaleUpAnimation(bool up) { ScalePin(up ? 1.0f : UnselectedScale); }

void TroopBanner::ShowEfficiencyOrder(bool status, int32_t efficiencyType) {
    UI::Image* mark = ImageAt(_shield._typeOrderImage);
    if (mark == nullptr) return;
    // Neutral and unknown values hide the mark even when status is true.
    const bool shown = status && (efficiencyType == Good || efficiencyType == Bad);
    mark->gameObject().SetActive(shown);
    if (shown) mark->sprite = efficiencyType == Good ? _shield._goodOrderSprite : _shield._badOrderSprite;
}

void TroopBanner::PlayTakeDamageAnimation() {
    if (damageSequence_) damageSequence_->Kill();
    damageSequence_ = nullptr;
    UI::Image* bar = ImageAt(_shield._healthBarFgImage);
    if (bar == nullptr) return;
    // Starts each flash from full opacity, since a hit during the previous one leaves the bar
    // partly dimmed. It then drops to 0.2 in 0.1 s and returns in 0.3 s.
    bar->color.a = 1;
    if (tweens_ == nullptr) return;
    Engine::Ref<UI::Image> ref(bar);
    auto get = [ref] { return ref ? ref->color.a : 1.0f; };
    auto set = [ref](float a) { if (ref) ref->color.a = a; };
    damageSequence_ = tweens_->Sequence();
    damageSequence_->Append(tweens_->To(get, set, 0.2f, 0.1f));
    damageSequence_->Append(tweens_->To(get, set, 1.0f, 0.3f));
}

Mathf::Vector3 TroopBanner::ShieldPosition() const {
    Engine::Transform* background = At(_shield._mainBackgroundImage);
    return background ? background->position() : transform().position();
}

void TroopBanner::StopTweens() {
    if (damageSequence_) damageSequence_->Kill();
    damageSequence_ = nullptr;
    // A flash killed halfway would otherwise leave the bar dim.
    if (UI::Image* bar = ImageAt(_shield._healthBarFgImage)) bar->color.a = 1;
    if (orderSequence_) orderSequence_->Kill();
    orderSequence_ = nullptr;
    if (scaleTween_) scaleTween_->Kill();
    scaleTween_ = nullptr;
    for (auto& tween : sizeTweens_) tween->Kill();
    sizeTweens_.clear();
}

void TroopBanner::OnEnable() {
    // Takes only the camera's yaw; Update copies its full rotation from the next frame on.
    if (Engine::Camera* camera = world().MainCamera()) transform().SetLocalEulerAngles({0, camera->transform().eulerAngles().y, 0});
}

void TroopBanner::OnDisable() {
    // A last report of visible, so that a listener told the banner was off screen can let go of it
    // once it is disabled.
    if (onVisible_ && troop_ != nullptr) onVisible_(*this, *troop_);
}

void TroopBanner::Update() {
    if (troop_ == nullptr) return;
    const float dt = world().loop().DeltaTime();
    transform().SetPosition(Mathf::SmoothDamp(transform().position(), targetPosition_ + offset_, velocity_, SmoothTime, dt));
    if (Engine::Camera* camera = world().MainCamera()) transform().SetLocalEulerAngles(camera->transform().eulerAngles());
    if (auto* group = gameObject().GetComponent<UI::CanvasGroup>()) {
        // A hidden troop fades to 0.5 whatever SetFade asked for. At 2 per second, going from 1 to
        // 0.5 takes 0.25 s, and min and max stop the last step at the target.
        const float target = troop_->view->IsVisible() ? targetAlpha_ : FadeAlphaValue;
        const float step = AlphaSpeed * dt;
        group->alpha = group->alpha < target ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
    }
    // The damage bar starts towards the health bar's width only during even whole seconds, which
    // makes it trail: after a hit at 3.2 s no new tween starts until 4.0 s. Finished handles are
    // dropped before each new one is added, so the list doesn't keep growing.
    if (static_cast<int64_t>(std::floor(world().loop().Time())) % 2 == 0 && tweens_ != nullptr) {
        Engine::RectTransform* damage = RectAt(_shield._damageBgImage);
        Engine::RectTransform* health = RectAt(_shield._healthBarFgImage);
        if (damage != nullptr && health != nullptr) {
            std::erase_if(sizeTweens_, [](const Engine::TweenHandle& t) { return !t->IsActive(); });
            Engine::Ref<Engine::RectTransform> ref(damage);
            sizeTweens_.push_back(tweens_->To([ref] { return ref ? ref->sizeDelta.x : 0.0f; },
                                              [ref](float w) { if (ref) ref->sizeDelta.x = w; }, health->sizeDelta.x, 0.5f));
        }
    }
    if (troop_->view->GetTroopType() == TroopType::Squad) {
        UpdateReloadStatus();
        UpdateHiddenStatus();
        UpdatePauseAnimation();
    }
    // Comes last so that the corners are measured at this frame's position and rotation.
    CheckVisibility();
}

void TroopBanner::UpdateReloadStatus() {
    const bool reload = troop_->view->IsReloadStatus();
    if (reload == isReloadStatus_) return;
    isReloadStatus_ = reload;
    SetActiveAt(_shield._reloadStatusGO, reload);
    // The flag set above also keeps UpdateOrderView from showing the icon again while the reload
    // lasts.
    if (reload) HideOrderStatus();
}

// The mark goes as soon as the troop is visible, but appears only once the order status is over: a
// troop that hides 1 s after a move order gets it at about 2.3 s.
void TroopBanner::UpdateHiddenStatus() {
    const bool visible = troop_->view->IsVisible();
    if (isHiddenSquadStatus_ && visible)
        ShowHiddenSquadStatus(false);
    else if (!isHiddenSquadStatus_ && !visible && canShowHiddenSquadStatus_)
        ShowHiddenSquadStatus(true);
}

void TroopBanner::UpdatePauseAnimation() {
    auto* animation = gameObject().GetComponent<Engine::Animation>();
    if (animation == nullptr) return;
    // At time scale 0 the clip is moved by hand with unscaled time. From 0.200 a 0.016 s frame
    // leads to 0.216, or to 0.184 when the speed is -1. The other branch records the clip's time
    // so that a pause continues from there.
    if (animation->isPlaying() && world().loop().TimeScale() == 0) {
        lastAnimationTime_ += world().loop().UnscaledDeltaTime() * animation->speed;
        animation->SetTime(lastAnimationTime_);
    } else {
        lastAnimationTime_ = animation->time();
    }
}

void TroopBanner::CheckVisibility() {
    Engine::RectTransform* root = RectAt(_shield._rootRectTransform);
    Engine::Camera* camera = world().MainCamera();
    if (root == nullptr || camera == nullptr) return;
    const float width = static_cast<float>(world().screen.width), height = static_cast<float>(world().screen.height);
    bool onScreen = false;
    for (const Mathf::Vector3 corner : root->GetWorldCorners()) {
        const Mathf::Vector3 p = camera->WorldToScreenPoint(corner);
        // One corner inside is enough, edges included: on a 1920 wide screen, a shield reaching
        // from x = -20 to 60 at a visible height counts as on screen.
        if (p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height) onScreen = true;
    }
    // Called on every check, not just on changes, so handlers must put up with repeats.
    if (onScreen) {
        if (onVisible_) onVisible_(*this, *troop_);
    } else if (onInvisible_) {
        onInvisible_(*this, *troop_);
    }
}

}  // namespace Halvrek::Client::Battle
