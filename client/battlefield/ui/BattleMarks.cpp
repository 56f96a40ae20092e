/*
 * Shows short-lived marks on the battle UI with pooled views. The director finds a template by
 * name, takes a view from the pool, fills and places it, and gives it a mediator to hold. Text and
 * number marks are started with Show, after which LateUpdate advances their clip and disposes of
 * them when the duration is over. The win-point mark is never started that way: a tween sequence
 * flies it to the bar and disposes of it at the end. Dispose sends the view back to the pool and
 * drops the mediator.
 */
#include "client/battlefield/ui/BattleMarks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/Logger.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/World.h"
#include "platform/msgpack/TypeName.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle {

namespace {

// Resolves a configured path: empty means that the part isn't there and gives null, "." is the
// root itself, and anything else is looked up below it.
Engine::Transform* Below(const Engine::Transform& root, const std::string& path) {
    if (path.empty()) return nullptr;
    if (path == ".") return const_cast<Engine::Transform*>(&root);
    return root.Find(path);
}

std::string Localized(const char* key) { return LocalizationTable::Current().Text(key).value_or(key); }

}  // namespace

// ---- views ----

void BattleMarkView::Dispose() {
    // The state is cleared before the event is raised, since a handler may make the view available
    // for its next use at once.
    showing_ = false;
    followed_ = {};
    place_ = {};
    // Moved to a local so that it is released after the event, and a mediator given to the view
    // meanwhile is not lost.
    auto mediator = std::move(mediator_);  // the mediator ends with this return
    returnToPool_.Raise(*this);
}

void BattleMarkView::SetWorldPosition(Engine::Vector3 world) {
    // Without a main camera the mark keeps its place. The depth is dropped because the mark lives
    // on a flat UI.
    if (Engine::Camera* camera = this->world().MainCamera()) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(world);
        transform().SetPosition({p.x, p.y, 0});
    }
}

void BattleMarkView::Initialize() { transform().SetLocalScale({1, 1, 1}); }

void BattleMarkView::SetText(const std::string& message) {
    Engine::Transform* at = Below(transform(), _textValue);
    if (UI::Text* text = at ? at->gameObject().GetComponent<UI::Text>() : nullptr) text->text = message;
}

void BattleMarkView::SetupText(const std::string& message, int32_t size, Mathf::Color color) {
    Engine::Transform* at = Below(transform(), _textValue);
    UI::Text* text = at ? at->gameObject().GetComponent<UI::Text>() : nullptr;
    if (text == nullptr) return;
    text->text = message;
    text->color = color;
    text->fontSize = static_cast<float>(size);
}

std::string BattleMarkView::Text() const {
    Engine::Transform* at = Below(transform(), _textValue);
    UI::Text* text = at ? at->gameObject().GetComponent<UI::Text>() : nullptr;
    return text ? text->text : std::string();
}

void BattleMarkView::Show(float duration) {
    duration_ = duration;
    elapsed_ = 0;
    showing_ = true;
    if (auto* animation = gameObject().GetComponent<Engine::Animation>()) {
        // Speed 0 stops the clip from running by itself; LateUpdate sets its time, which lets a
        // clip of any length fill the given duration.
        animation->speed = 0;
        animation->Play();
        animation->SetTime(0);
    }
}

void BattleMarkView::Follow(Engine::Transform& followed, std::function<Engine::Vector3(Engine::Vector3)> place) {
    followed_ = &followed;
    place_ = std::move(place);
}

void BattleMarkView::LateUpdate() {
    // Following comes before the showing check and before Dispose, so the mark is also placed in
    // its last frame.
    if (place_) {
        if (Engine::Transform* followed = followed_.Get())
            SetWorldPosition(place_(followed->position()));
        else
            place_ = {};  // the owner is gone: the mark stays where it was
    }
    if (!showing_) return;
    elapsed_ += world().loop().DeltaTime();
    if (auto* animation = gameObject().GetComponent<Engine::Animation>(); animation != nullptr && !animation->clips.empty()) {
        // Maps the elapsed share of the duration onto the clip: 0.5 s of 2 s gives 0.25, which is
        // 0.3 s into a 1.2 s clip. A duration of zero or less gives the end pose, and the view is
        // disposed of in the same frame.
        const float normalized = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
        animation->SetTime(normalized * animation->clips.front().length);
    }
    if (elapsed_ >= duration_) Dispose();
}

Engine::Animation* BattleMarkSquadWinPointsView::WinPointAnimation() const {
    // An animation on the view itself is the one that Show scrubs, so "." doesn't count as a
    // second animation. A BattleMarkClip may sit on the view, which is why WinPointClip accepts
    // ".".
    Engine::Transform* at = _winPointAnimation == "." ? nullptr : Below(transform(), _winPointAnimation);
    return at ? at->gameObject().GetComponent<Engine::Animation>() : nullptr;
}

BattleMarkClip* BattleMarkSquadWinPointsView::WinPointClip() const {
    Engine::Transform* at = Below(transform(), _winPointAnimation);
    return at ? at->gameObject().GetComponent<BattleMarkClip>() : nullptr;
}

void BattleMarkSquadWinPointsView::SetTeamColors(int32_t idLocalTeam) {
    // A negative team uses the first colour. A team beyond the list leaves the image as it is:
    // with two colours, team 2 changes nothing.
    const auto index = static_cast<size_t>(std::max(0, idLocalTeam));
    auto paint = [&](const std::string& path, const std::vector<Mathf::Color>& colors) {
        Engine::Transform* at = Below(transform(), path);
        auto* image = at ? at->gameObject().GetComponent<UI::Image>() : nullptr;
        if (image != nullptr && index < colors.size()) image->color = colors[index];
    };
    paint(_backgroundImage, _teamColors);
    paint(_fxGlowImage, _teamGlowColors);
}

void BattleMarkSquadWinPointsView::PlayWinPointAnimation() {
    Engine::Animation* animation = WinPointAnimation();
    BattleMarkClip* clip = WinPointClip();
    // With neither kind of animation nothing is watched, so no bounce is raised.
    if (animation == nullptr && clip == nullptr) return;
    if (animation != nullptr) {
        // Enabled again on each play, because LateUpdate disables both parts when they have
        // finished.
        animation->SetEnabled(true);
        animation->speed = 1;
        animation->Play();
    }
    if (clip != nullptr) {
        clip->SetEnabled(true);
        clip->Play();
    }
    watchingWinPoint_ = true;
}

void BattleMarkSquadWinPointsView::LateUpdate() {
    BattleMarkView::LateUpdate();
    if (!watchingWinPoint_) return;
    Engine::Animation* animation = WinPointAnimation();
    BattleMarkClip* clip = WinPointClip();
    // The clip's event is the bar's bounce; the handlers may return the view to its pool.
    if (clip != nullptr && clip->TakeEvent()) OnBounce();
    // Checked after the event, so one that falls due in the clip's last frame is still delivered.
    // Watching goes on until both the animation and the clip have stopped.
    if ((animation != nullptr && animation->isPlaying()) || (clip != nullptr && clip->isPlaying())) return;
    watchingWinPoint_ = false;
    if (animation != nullptr) animation->SetEnabled(false);
    if (clip != nullptr) clip->SetEnabled(false);
}

// ---- the mark clip ----

void BattleMarkClip::Play() {
    playing_ = true;
    eventDue_ = eventRaised_ = false;
    elapsed_ = 0;
    // Applied at time 0 so that a reused object doesn't show the end pose of its last play.
    Apply();
}

bool BattleMarkClip::TakeEvent() {
    // Reading clears the flag, so one event is handed out once.
    const bool due = eventDue_;
    eventDue_ = false;
    return due;
}

void BattleMarkClip::Update() {
    if (!playing_) return;
    // Capped at the length so that the last step lands on the end pose: at 0.98 s of a 1 s clip, a
    // step of 0.05 s gives 1 s. An eventTime equal to the length is therefore still reached, while
    // a later one never is.
    elapsed_ = std::min(elapsed_ + static_cast<float>(world().loop().DeltaTime()), length);
    Apply();
    if (!eventRaised_ && eventTime >= 0 && elapsed_ >= eventTime) eventDue_ = eventRaised_ = true;
    if (elapsed_ >= length) playing_ = false;
}

void BattleMarkClip::Apply() {
    if (!scale.keys.empty()) {
        const float s = scale.Evaluate(elapsed_);
        transform().SetLocalScale({s, s, 1});
    }
    // The opacity is clamped because a curve may overshoot between its keys.
    if (!alpha.keys.empty())
        if (auto* group = gameObject().GetComponent<UI::CanvasGroup>()) group->alpha = std::clamp(alpha.Evaluate(elapsed_), 0.0f, 1.0f);
}

// ---- mediators ----

namespace {

// Carries no data; its lifetime is all that it offers.
struct BattleMarkTextMediator final : IBattleMark {};

struct BattleMarkNumberMediator final : IBattleMark {};

struct BattleMarkSquadWinPointsMediator final : IBattleMark {
    Engine::TweenHandle animationSequence;
    // Ends the flight together with the mediator, so the tweens don't go on moving a view that is
    // back in the pool.
    ~BattleMarkSquadWinPointsMediator() override {
        if (animationSequence) animationSequence->Kill();
    }
};

}  // namespace

// ---- director ----

BattleMarksDirector::BattleMarksDirector(Engine::World& world, BaseSceneObjectsPool& pool, IBattleMarkTemplates& templates,
                                         Signals::SignalHub& hub, IWinPointsBars& bars, Engine::TweenManager& tweens)
    : world_(&world), pool_(&pool), templates_(&templates), hub_(&hub), bars_(&bars), tweens_(&tweens) {}

void BattleMarksDirector::Initialize() {
    subscriptions_.push_back(hub_->Subscribe<AutoLevelGraphicsQualitySetSignal>([this] { ShowLowestGraphicsQualityPopup(); }));
    // Nothing sets the flag back, so health and win-point marks stay off for the rest of this
    // director's life. The text popups don't check it.
    subscriptions_.push_back(hub_->Subscribe<FinishBattleSignal>([this] { isBattleFinish_ = true; }));
}

void BattleMarksDirector::Dispose() { subscriptions_.clear(); }

template <class T>
T* BattleMarksDirector::TryGetMarkView(const char* name) {
    const Engine::GameObject* markTemplate = nullptr;
    // The out value counts only when the call succeeds. A missing template, a template without a T
    // component and a pool that gives nothing all end in the same log line and null, which callers
    // must check.
    if (!templates_->TryGetBattleMarkView(name, markTemplate)) markTemplate = nullptr;
    T* typed = markTemplate != nullptr ? markTemplate->GetComponent<T>() : nullptr;
    T* instance = typed != nullptr ? pool_->GetSceneObject(*typed, UIRoot) : nullptr;
    if (instance == nullptr) Logger::LogError(std::string("Can't get view instance for ") + name + "!");
    return instance;
}

Engine::Vector3 BattleMarksDirector::ScreenCentre() const {
    const auto& screen = world_->screen;
    return {static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2, 0};
}

std::shared_ptr<IBattleMark> BattleMarksDirector::ShowTextMark(Engine::Vector3 position, const std::string& value, int32_t size,
                                                                Mathf::Color color) {
    auto* view = TryGetMarkView<BattleMarkTextView>("BattleMarkTextView");
    if (view == nullptr) return nullptr;
    auto mediator = std::make_shared<BattleMarkTextMediator>();
    view->SetScreenPosition(position);
    view->Initialize();
    view->SetupText(value, size, color);
    view->Show(view->animationLength);
    // The view and the caller share the mediator. Letting go of the returned pointer doesn't end
    // the mark, and keeping it doesn't prolong it.
    view->Hold(mediator);
    return mediator;
}

std::shared_ptr<IBattleMark> BattleMarksDirector::ShowDoubleManaPopup() {
    return ShowTextMark(ScreenCentre(), Localized("DoubleManaTime"), 30, {0.3f, 0.9f, 1, 1});
}
std::shared_ptr<IBattleMark> BattleMarksDirector::Show10SecondsLeftPopup() {
    return ShowTextMark(ScreenCentre(), Localized("10SecondsLeft"), 30, {1, 0.25f, 0.25f, 1});
}
void BattleMarksDirector::ShowAutoBattleNotificationsPopup(const std::string& text) { ShowTextMark(ScreenCentre(), text, 30, {0.3f, 0.9f, 1, 1}); }
std::shared_ptr<IBattleMark> BattleMarksDirector::ShowLowestGraphicsQualityPopup() {
    return ShowTextMark(ScreenCentre(), Localized("SetLowestGraphicsQuality"), 24, {1, 0.25f, 0.25f, 1});
}
std::shared_ptr<IBattleMark> BattleMarksDirector::ShowNotEnoughMana(Engine::Vector3 screenPoint) {
    return ShowTextMark(screenPoint, Localized("NotEnoughMana"), 17, {1, 1, 1, 1});
}

void BattleMarksDirector::ShowLockedInTutorial() {
    const double now = world_->loop().Time();
    // Calls that come too soon are dropped and don't move the stamp, so steady tapping still shows
    // a mark about once a second: after one at 10.0 s, a call at 10.6 s is ignored and one at 11.0
    // s is shown.
    if (now - timeLastShowLockedInTutorial_ < LockedInTutorialInterval) return;
    const Engine::Vector3 centre = ScreenCentre();
    // centre.y * 2 is the full screen height, so the text sits at about three quarters of it: 812
    // on a screen 1080 high.
    ShowTextMark({centre.x, centre.y * 2 / 1.33f, 0}, Localized("LockedInBattleTutorial"), 20, {1, 1, 1, 1});
    timeLastShowLockedInTutorial_ = now;
}

Engine::Vector3 BattleMarksDirector::OffsetShowPosition(const Engine::World& world, Engine::Vector3 ownerPosition, Engine::Vector3 offset) {
    Engine::Camera* camera = world.MainCamera();
    // Without a camera there are no directions to apply the offset along, so it is left out.
    if (camera == nullptr) return ownerPosition;
    const Engine::Matrix3 rotation = camera->transform().rotation();
    Engine::Vector3 right = rotation * Engine::Vector3{1, 0, 0};
    Engine::Vector3 forward = rotation * Engine::Vector3{0, 0, 1};
    // Flattened and then normalised, so the camera's tilt doesn't shorten the offset. With a
    // camera pitched down 60 degrees and not turned, forward (0, -0.87, 0.5) becomes (0, 0, 1),
    // and an offset of (1, 2) moves the point by (1, 0, 2).
    right.y = 0;
    forward.y = 0;
    return ownerPosition + right.Normalized() * offset.x + forward.Normalized() * offset.y;
}

std::string BattleMarksDirector::WinPointsText(float value) {
    // 0.25 gives 2.5, then 2 and "0.2"; 0.75 gives 7.5, then 8 and "0.8"; 3 gives "3". Dividing as
    // a double keeps the shortest text short, where a widened float such as 0.3f would print a
    // long tail of digits.
    const double rounded = std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;  // ties to even
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    // to_chars writes no terminating zero, so the end comes from its result.
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

void BattleMarksDirector::ShowHealthChange(const IMarkOwnable& markOwner, const std::string& value, Mathf::Color color, int32_t textSize,
                                           Engine::Vector3 offset) {
    if (isBattleFinish_) return;
    auto* view = TryGetMarkView<BattleMarkNumberView>("BattleMarkNumberView");
    if (view == nullptr) return;
    const Engine::Vector3 markOffset{offset.x, offset.y, 0};
    view->Initialize();
    view->SetupText(value, textSize, color);
    view->Show(view->animationLengthInSeconds);
    view->Hold(std::make_shared<BattleMarkNumberMediator>());
    Engine::World& world = view->world();
    // The first place comes from GetShowPosition; from then on LateUpdate uses the owner
    // transform's position with the same offset. Without an owner transform the number stays where
    // it was put.
    view->SetWorldPosition(OffsetShowPosition(world, markOwner.GetShowPosition(), markOffset));
    if (Engine::Transform* owner = markOwner.GetOwnerTransform())
        view->Follow(*owner, [&world, markOffset](Engine::Vector3 at) { return OffsetShowPosition(world, at, markOffset); });
}

void BattleMarksDirector::ShowRewardWinPoints(Engine::Vector3 worldPosition, float value, int32_t idLocalTeam, bool isTargetLeft) {
    if (isBattleFinish_) return;
    // Looked up before a view is taken, since a view taken without a flight would have nothing to
    // send it back to the pool.
    Engine::Transform* bar = bars_->TryGetWinPointsBar(isTargetLeft);
    if (bar == nullptr) return;
    auto* view = TryGetMarkView<BattleMarkSquadWinPointsView>("BattleMarkSquadWinPointsView");
    if (view == nullptr) return;
    view->Initialize();
    view->SetText(WinPointsText(value));
    view->SetTeamColors(idLocalTeam);
    view->SetWorldPosition(worldPosition);
    auto mediator = std::make_shared<BattleMarkSquadWinPointsMediator>();
    Engine::Transform& t = view->transform();
    // Read once, so a bar that moves later isn't followed. It is used as the view's own local
    // position, so the parents of the view and the bar must share one coordinate space.
    const Engine::Vector3 target = bar->localPosition();
    Engine::Ref<Engine::Transform> ref(&t);
    // Each axis has its own tween, which writes only that axis and keeps the current value of the
    // others, so both can run together. The different easing bends the path: halfway through the
    // time x has covered about 29% of its way and y about 71%.
    auto x = tweens_->To([ref] { return ref ? ref->localPosition().x : 0.0f; },
                         [ref](float v) { if (ref) ref->SetLocalPosition({v, ref->localPosition().y, ref->localPosition().z}); }, target.x, FlyTime);
    x->ease = Engine::Ease::InSine;
    auto y = tweens_->To([ref] { return ref ? ref->localPosition().y : 0.0f; },
                         [ref](float v) { if (ref) ref->SetLocalPosition({ref->localPosition().x, v, ref->localPosition().z}); }, target.y, FlyTime);
    y->ease = Engine::Ease::OutSine;
    // The mark waits until 0.35 s, flies until 1.2 s and rests at the bar until 1.6 s, when
    // onComplete returns it.
    mediator->animationSequence = tweens_->Sequence();
    mediator->animationSequence->AppendInterval(FlyDelay);
    mediator->animationSequence->Append(x).Join(y);
    mediator->animationSequence->AppendInterval(FlyHold);
    Engine::Ref<Engine::GameObject> alive(&view->gameObject());
    mediator->animationSequence->onComplete = [view, alive] {
        if (!alive) return;
        // The view will be reused, and a handler left here would fire a second bounce, perhaps for
        // the other side.
        view->onStartBounceAnimation.clear();
        view->Dispose();
    };
    // Copied to a local so that the handler captures the hub and not the director.
    Signals::SignalHub* hub = hub_;
    view->onStartBounceAnimation.push_back([hub, isTargetLeft] { hub->Fire(BounceWinPointsSignal{isTargetLeft}); });
    view->PlayWinPointAnimation();
    // The view keeps the only lasting reference to the mediator, so its Dispose also ends the
    // sequence.
    view->Hold(mediator);
}

}  // namespace Halvrek::Client::Battle
