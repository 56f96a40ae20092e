/*
 * Animates the gold and gem counters when currency is gained or spent. Signals subscribed in Setup
 * lead to the Play methods, which take the balance from the services and treat it as already
 * changed, so the animations count from the old value to that balance. A gain flies cloned icons
 * into the counter through RewardAnimationControllerUI, and a spend counts down in ten steps with
 * a pulse. Both are built from tweens that can outlast their widgets, so callbacks hold Refs and
 * check them before use. OnDestroy ends the subscriptions and the tweens.
 */
#include "client/shop/CurrencyDisplayUI.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "client/ui/ViewLink.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client::Shop {

namespace {
constexpr float Pi = 3.14159265f;
}  // namespace

Engine::TweenHandle JumpTo(Engine::TweenManager& tweens, Engine::Transform& t, Engine::Vector3 end, float power,
                           float duration) {
    // The start is read at the first update, not at creation: inside a sequence the transform is
    // moved by earlier tweens before this one runs. It is shared so that copies of the callback
    // see the same value.
    auto start = std::make_shared<std::optional<Engine::Vector3>>();
    Engine::Ref<Engine::Transform> ref(&t);
    auto tween = tweens.To([] { return 0.0f; },
                           [ref, start, end, power](float k) {
                               Engine::Transform* tr = ref.Get();
                               if (!tr) return;
                               if (!*start) *start = tr->localPosition();
                               const Engine::Vector3 s = **start;
                               // Straight travel plus a half sine wave in y: the extra height is 0
                               // at both ends and equals power halfway.
                               tr->SetLocalPosition({s.x + (end.x - s.x) * k, s.y + (end.y - s.y) * k + power * std::sin(Pi * k),
                                                     s.z + (end.z - s.z) * k});
                           },
                           1.0f, duration);
    // The callback shapes the curve itself, so k has to run evenly from 0 to 1.
    tween->ease = Engine::Ease::Linear;
    // Setting the target lets KillTweensOf find this tween by its transform.
    tween->target = &t;
    return tween;
}

Engine::TweenHandle PunchScale(Engine::TweenManager& tweens, Engine::Transform& t, float punch, float duration) {
    auto base = std::make_shared<std::optional<Engine::Vector3>>();
    Engine::Ref<Engine::Transform> ref(&t);
    auto tween = tweens.To([] { return 0.0f; },
                           [ref, base, punch](float k) {
                               Engine::Transform* tr = ref.Get();
                               if (!tr) return;
                               // As in JumpTo, the base is read when the tween begins, so punches
                               // in a row start from the scale the previous one left.
                               if (!*base) *base = tr->localScale();
                               // A single swell that returns to the base: with scale 1, a punch of
                               // 0.5 peaks at 1.5 and one of -0.1 dips to 0.9.
                               const float bump = punch * std::sin(Pi * k);
                               const Engine::Vector3 b = **base;
                               tr->SetLocalScale({b.x + bump, b.y + bump, b.z + bump});
                           },
                           1.0f, duration);
    tween->ease = Engine::Ease::Linear;
    tween->target = &t;
    return tween;
}

int32_t LerpIconCount(double from, double to, double factor) {
    const double k = std::clamp(factor, 0.0, 1.0);
    // Under the default rounding mode nearbyint takes halves to the even number, so 10.5 becomes
    // 10.
    return static_cast<int32_t>(std::nearbyint(from + (to - from) * k));
}

// Grows from 1 towards maximum with the amount. With a maximum of 20, an amount of 5 gives 1 + 19
// * 0.25 = 5.75, so 6 icons, and 20 or more gives 20. The result is never below 1, which lets the
// caller divide by it.
int32_t FlyInIconCount(int32_t amount, int32_t maximum) {
    if (maximum <= 0) return 1;
    return LerpIconCount(1.0, static_cast<double>(maximum), static_cast<double>(amount) / static_cast<double>(maximum));
}

// Walks from place up through its parents, so an icon that is place itself counts too. Cloning
// such an icon under place would copy the counter along with the clones already there.
bool IconHoldsPlace(const Engine::GameObject& icon, const Engine::Transform& place) {
    for (const Engine::Transform* t = &place; t; t = t->parent())
        if (t == &icon.transform()) return true;
    return false;
}

Engine::Vector2 EngineInsideUnitCircle() {
    // Rejection keeps the points uniform over the disc; a draw outside it is rare (about one in five).
    for (;;) {
        const Engine::Vector2 p{Mathf::EngineRandom::Range(-1.0f, 1.0f), Mathf::EngineRandom::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

// The integer Range leaves out its upper bound, hence the + 1; an empty or reversed range gives
// min.
int32_t EngineRangeInclusive(int32_t min, int32_t max) { return max <= min ? min : Mathf::EngineRandom::Range(min, max + 1); }

RewardAnimationControllerUI::RewardAnimationControllerUI(Engine::World& world, Engine::TweenManager& tweens,
                                                         RandomInsideUnitCircle random)
    : world_(world), tweens_(tweens), random_(random ? std::move(random) : RandomInsideUnitCircle(&EngineInsideUnitCircle)) {}

void RewardAnimationControllerUI::PlayRewardAnimation(int32_t amount, int32_t currentValue, Engine::Vector3 startPosition,
                                                      RewardAnimationData& data, std::function<void()> onEnd,
                                                      float& firstDestroyDelay, int32_t maximumAmount, float startDelay) {
    // Stays -1 when no icon flies, and serves below as the mark that the first duration has not
    // been taken yet.
    firstDestroyDelay = -1;
    if (!data.endRectTransform || !data.rewardAnimItem) return;
    Engine::RectTransform& end = *data.endRectTransform;
    if (IconHoldsPlace(*data.rewardAnimItem, end)) {
        Log::EngineLog::Error("The reward icon " + data.rewardAnimItem->name() + " holds the counter it flies to: no icons flown");
        return;
    }
    // Icons become children of the counter, so the start is converted to its local space, where
    // the counter itself is (0, 0, 0), the target of the jump.
    const Engine::Vector3 start = end.InverseTransformPoint({startPosition.x, startPosition.y, 0});
    const int32_t startValue = currentValue - amount;
    if (data.valueText) data.valueText->text = std::to_string(startValue);
    const int32_t n = FlyInIconCount(amount, maximumAmount);
    // Integer division; the remainder falls to the last icon. For 50 gained up to 150 with 20
    // icons the step is 2: the text runs 102, 104 and so on to 138, then 150. For 5 gained with 6
    // icons the step is 0, and only the last icon changes the number.
    const int32_t step = amount / n;
    sequence.clear();
    animItems.clear();
    float lastDuration = 0;
    for (int32_t i = 0; i < n; ++i) {
        Engine::GameObject& icon = world_.Instantiate(*data.rewardAnimItem, &end);
        // Hidden until startDelay has passed, or the clones would sit at the start point during
        // the wait.
        icon.SetActive(false);
        Engine::Transform& t = icon.transform();
        t.SetLocalPosition(start);
        t.SetLocalScale({1, 1, 1});
        animItems.emplace_back(&t);
        const Engine::Vector2 p = random_ ? random_() : Engine::Vector2{};
        Engine::Ref<Engine::GameObject> iconRef(&icon);
        auto seq = tweens_.Sequence();
        seq->AppendInterval(startDelay);
        seq->AppendCallback([iconRef] {
            if (iconRef) iconRef->SetActive(true);
        });
        // Scatters the icons first: the random point is scaled to at most 100 local units around
        // the start when random_ stays within the unit circle.
        seq->Append(tweens_.DOLocalMove(t, {start.x + 100 * p.x, start.y + 100 * p.y, start.z}, 0.5f));
        // Each later icon jumps a little longer, so they land one after another: with 10 icons the
        // jumps last from 0.5 to 0.95 seconds.
        seq->Append(JumpTo(tweens_, t, {0, 0, 0}, 1, 0.5f / static_cast<float>(n) * static_cast<float>(i) + 0.5f));
        seq->Append(PunchScale(tweens_, t, 0.5f, 0.1f));
        const bool last = i == n - 1;
        Halvrek::UI::Text* text = data.valueText;
        Engine::Ref<Halvrek::UI::Text> textRef(text);
        std::vector<Engine::Ref<ParticleEmitter>> emitters(data.blinkParticleSystem.begin(), data.blinkParticleSystem.end());
        // The last icon shows currentValue itself, so the count ends exactly whatever the division
        // lost.
        const int32_t shown = last ? currentValue : startValue + (i + 1) * step;
        seq->AppendCallback([emitters, textRef, shown] {
            for (const auto& e : emitters)
                if (ParticleEmitter* emitter = e.Get()) emitter->Emit(1);
            if (Halvrek::UI::Text* t2 = textRef.Get()) t2->text = std::to_string(shown);
        });
        // Read before the short wait below is appended, so it is the time of the landing,
        // startDelay included, and not of the icon's removal.
        const float duration = seq->Duration();
        lastDuration = duration;
        if (firstDestroyDelay < 0) firstDestroyDelay = duration;
        Engine::World* world = &world_;
        seq->AppendInterval(0.05f);
        seq->AppendCallback([iconRef, world] {
            if (Engine::GameObject* o = iconRef.Get()) world->Destroy(*o);
        });
        sequence.push_back(seq);
    }
    if (onEnd) {
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // keeps its parameters in its own frame, while captures would vanish with this temporary
        // lambda. The last icon has the longest sequence, so its duration times onEnd.
        endTimer_ = [](Tasks::FrameLoop& loop, float seconds, std::function<void()> action) -> Tasks::Task<void> {
            co_await loop.Delay(std::chrono::nanoseconds(static_cast<int64_t>(seconds * 1e9)));
            action();
        }(world_.loop(), lastDuration, std::move(onEnd));
    }
}

void RewardAnimationControllerUI::Dispose() {
    for (auto& s : sequence)
        if (s) s->Kill();
    sequence.clear();
    // Icons that have already been destroyed give a null Ref and are passed over.
    for (auto& item : animItems)
        if (Engine::Transform* t = item.Get()) tweens_.KillTweensOf(t);
    animItems.clear();
}

void PlaySpendAnimation(Engine::TweenManager& tweens, RewardAnimationData& data, int32_t amount, int32_t currentValue) {
    // A run still active is ended first, since two would write the same text and scale the same
    // counter.
    if (data.spendAnimationSequence && data.spendAnimationSequence->IsActive()) data.spendAnimationSequence->Kill(true);
    const int32_t startValue = currentValue + amount;
    const int32_t step = amount / 10;
    auto seq = tweens.Sequence();
    Engine::Ref<Halvrek::UI::Text> textRef(data.valueText);
    for (int32_t k = 1; k <= 10; ++k) {
        // Spending 25 down to 75 starts at 100 with a step of 2: the text shows 98, 96 and so on
        // to 82, and the tenth step sets 75 outright.
        const int32_t shown = k == 10 ? currentValue : startValue - k * step;
        seq->AppendCallback([textRef, shown] {
            if (Halvrek::UI::Text* t = textRef.Get()) t->text = std::to_string(shown);
        });
        // The pulses space out the steps, 0.1 seconds each. Without a counter transform nothing
        // separates the callbacks.
        if (data.endRectTransform) seq->Append(PunchScale(tweens, *data.endRectTransform, -0.1f, 0.1f));
    }
    data.spendAnimationSequence = seq;
}

// Must run before the Play methods have any effect, as they return early without tweens or
// services. The subscriptions capture this and so must be disposed of before the object goes.
void CurrencyDisplayUI::Setup(Signals::SignalHub& hub, Engine::TweenManager& tweens, ICurrencyDisplayServices& services,
                              RewardAnimationControllerUI::RandomInsideUnitCircle random) {
    tweens_ = &tweens;
    services_ = &services;
    animationController_ = std::make_unique<RewardAnimationControllerUI>(world(), tweens, std::move(random));
    gain_ = hub.Subscribe<PlayCurrencyGainAnimationSignal>([this](const PlayCurrencyGainAnimationSignal& s) {
        if (s.amount == 0) return;
        if (s.currencyType == CurrencyType::Gems) PlayGemRewardAnimation(s.amount, s.startPos, s.delay);
        if (s.currencyType == CurrencyType::Gold) PlayGoldRewardAnimation(s.amount, s.startPos, s.delay);
    });
    spend_ = hub.Subscribe<PlayCurrencySpendAnimationSignal>([this](const PlayCurrencySpendAnimationSignal& s) {
        if (s.amount == 0) return;
        if (s.currencyType == CurrencyType::Gems) PlayGemSpendAnimation(s.amount);
        if (s.currencyType == CurrencyType::Gold) PlayGoldSpendAnimation(s.amount);
    });
}

void CurrencyDisplayUI::UpdateView(int32_t gold, int32_t gems) {
    // The icons serve as templates for the clones that fly, so they are kept hidden themselves.
    for (RewardAnimationData* d : {&goldSettings, &gemSettings})
        if (d->rewardAnimItem) d->rewardAnimItem->SetActive(false);
    if (goldSettings.valueText) goldSettings.valueText->text = std::to_string(gold);
    if (gemSettings.valueText) gemSettings.valueText->text = std::to_string(gems);
}

void CurrencyDisplayUI::PlayGoldRewardAnimation(int32_t amount, Engine::Vector3 startPosition, float delay) {
    if (!animationController_ || !services_) return;
    float firstDestroy = 0;
    // The empty callback means no end timer is started. At most 20 icons fly, and the first
    // landing time is not used here.
    animationController_->PlayRewardAnimation(amount, services_->Gold(), startPosition, goldSettings, {}, firstDestroy, 20, delay);
    services_->PlayGoldReward();
}

void CurrencyDisplayUI::PlayGemRewardAnimation(int32_t amount, Engine::Vector3 startPosition, float delay) {
    if (!animationController_ || !services_) return;
    float firstDestroy = 0;
    animationController_->PlayRewardAnimation(amount, services_->Gems(), startPosition, gemSettings, {}, firstDestroy, 20, delay);
    services_->PlayGemReward();
}

void CurrencyDisplayUI::PlayGoldSpendAnimation(int32_t amount) {
    if (tweens_ && services_) PlaySpendAnimation(*tweens_, goldSettings, amount, services_->Gold());
}

void CurrencyDisplayUI::PlayGemSpendAnimation(int32_t amount) {
    if (tweens_ && services_) PlaySpendAnimation(*tweens_, gemSettings, amount, services_->Gems());
}

namespace {
// The root counts as below itself, so a widget on the root object is remapped as well.
bool IsBelow(const Engine::Transform& node, const Engine::Transform& root) {
    for (const Engine::Transform* t = &node; t; t = t->parent())
        if (t == &root) return true;
    return false;
}
const Engine::Transform& TransformOf(const Engine::Transform& t) { return t; }
const Engine::Transform& TransformOf(const Engine::GameObject& o) { return o.transform(); }
const Engine::Transform& TransformOf(const Engine::Component& c) { return c.transform(); }

// The clone's counterpart of a widget below the original: the same path below the clone. A widget
// elsewhere is shared and stays.
template <class T>
T* Counterpart(const Engine::Component& original, const Engine::Component& clone, T* widget) {
    // A null widget is returned as it is, and one outside the original's hierarchy stays shared.
    if (!widget || !IsBelow(TransformOf(*widget), original.transform())) return widget;
    UI::ViewLink<T> link;
    // A widget below the original whose path cannot be recorded becomes null instead of continuing
    // to point into the original.
    return link.Set(original, widget) ? link.Get(clone) : nullptr;
}
}  // namespace

void CurrencyDisplayUI::Awake() {
    const CurrencyDisplayUI* original = source_;
    // Cleared at once so the remapping happens a single time; without a source the widgets stay as
    // they are.
    source_ = nullptr;
    if (!original) return;
    for (RewardAnimationData* d : {&goldSettings, &gemSettings}) {
        d->endRectTransform = Counterpart(*original, *this, d->endRectTransform);
        d->rewardAnimItem = Counterpart(*original, *this, d->rewardAnimItem);
        d->valueText = Counterpart(*original, *this, d->valueText);
        for (ParticleEmitter*& emitter : d->blinkParticleSystem) emitter = Counterpart(*original, *this, emitter);
    }
}

void CurrencyDisplayUI::OnDestroy() {
    // Subscriptions go first, so no signal can start a new animation while the running ones are
    // being stopped.
    gain_.Dispose();
    spend_.Dispose();
    if (tweens_) {
        for (RewardAnimationData* d : {&gemSettings, &goldSettings}) {
            if (!d->endRectTransform) continue;
            // Flying icons are children of the counter, so this reaches their tweens; the
            // counter's own pulses are killed after it.
            for (Engine::Transform* child : d->endRectTransform->children()) tweens_->KillTweensOf(child);
            tweens_->KillTweensOf(d->endRectTransform);
            if (d->spendAnimationSequence) d->spendAnimationSequence->Kill();
        }
    }
    animationController_.reset();
}

}  // namespace Halvrek::Client::Shop
