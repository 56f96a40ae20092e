/*
 * Flies batches of icon copies from a start point to a target and removes them on arrival. Both
 * classes build one tween sequence per icon: scatter, jump to the target's origin, punch, then a
 * callback that blinks the emitters and destroys the icon. The experience display plays nothing
 * until Setup has given it a tween manager. The currency controller gets its services in the
 * constructor, waits out its delay in a coroutine and counts a text up as icons land. Sequences
 * and icon transforms are kept in lists that Dispose works from.
 */
#include "client/shop/RewardFlyInsUI.h"

#include <chrono>

#include "client/shell/assets/SceneBehaviours.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Shop {

namespace {
// The product is taken in double and cut to whole nanoseconds: 0.25 seconds becomes 250,000,000.
std::chrono::nanoseconds Seconds(float s) { return std::chrono::nanoseconds(static_cast<int64_t>(s * 1e9)); }

// An icon template that owns its tweens gets the icon's sequence too, so it dies with the icon.
void GiveToOwner(Engine::GameObject& icon, const Engine::TweenHandle& seq) {
    if (auto* owner = icon.GetComponent<TweenOwner>()) owner->AddTween(seq);
}
}  // namespace

void ExpRewardDisplayUI::Setup(Engine::TweenManager& tweens, RewardAnimationControllerUI::RandomInsideUnitCircle random,
                               RandomRange range) {
    tweens_ = &tweens;
    // An empty source falls back to the engine's, so after Setup random_ can be called.
    random_ = random ? std::move(random) : RewardAnimationControllerUI::RandomInsideUnitCircle(&EngineInsideUnitCircle);
    range_ = range ? std::move(range) : RandomRange(&EngineRangeInclusive);
}

void ExpRewardDisplayUI::Test() {
    if (range_) PlayRewardAnimation(range_(7, 20));
}

void ExpRewardDisplayUI::PlayRewardAnimation(int32_t amount) {
    if (!tweens_ || !root || !startRoot || !rewardAnimItem) return;
    // Checked before the lists are cleared or an icon is made, so a refused call changes nothing.
    if (IconHoldsPlace(*rewardAnimItem, *root)) {
        Log::EngineLog::Error("The experience icon " + rewardAnimItem->name() + " holds the place it flies to: no icons flown");
        return;
    }
    // An amount of 10 gives the fraction 0.5, which is 8 icons on the way from 1 to 15.
    const int32_t n = LerpIconCount(1, MaximumIcons, static_cast<double>(amount) / FullAmount);
    const Engine::Vector3 from = startRoot->position();
    sequence_.clear();
    animItems_.clear();
    // The emitters are held as references that each landing checks again, since they may be
    // destroyed while icons fly.
    std::vector<Engine::Ref<ParticleEmitter>> emitters(blinkParticleSystems.begin(), blinkParticleSystems.end());
    Engine::World* world = &this->world();
    for (int32_t i = 0; i < n; ++i) {
        Engine::GameObject& icon = world->Instantiate(*rewardAnimItem, root);
        icon.SetActive(false);
        Engine::Transform& t = icon.transform();
        t.SetPosition(from);
        t.SetLocalScale({1, 1, 1});
        animItems_.emplace_back(&t);
        // The scatter is in world units around the start; the depth stays the start's.
        const Engine::Vector2 p = random_ ? random_() : Engine::Vector2{};
        // The local move works in root's space, so the world point is converted first. With a
        // start of (100, 50) and a random point of (0.5, -0.25) the icon scatters to world (200,
        // 0).
        const Engine::Vector3 scatter = root->InverseTransformPoint({from.x + 200 * p.x, from.y + 200 * p.y, from.z});
        Engine::Ref<Engine::GameObject> iconRef(&icon);
        auto seq = tweens_->Sequence();
        seq->AppendInterval(0.5f);
        seq->AppendCallback([iconRef] {
            if (iconRef) iconRef->SetActive(true);
        });
        seq->Append(tweens_->DOLocalMove(t, scatter, 0.5f));
        // Later icons jump longer, so they land one after another: with 8 icons the first jump
        // takes 0.5 seconds and the last 0.9375.
        seq->Append(JumpTo(*tweens_, t, {0, 0, 0}, 1, 0.5f / static_cast<float>(n) * static_cast<float>(i) + 0.5f));
        seq->Append(PunchScale(*tweens_, t, 1, 0.1f));
        seq->AppendCallback([emitters, iconRef, world] {
            for (const auto& e : emitters)
                if (ParticleEmitter* emitter = e.Get()) emitter->Emit(1);
            if (Engine::GameObject* o = iconRef.Get()) world->Destroy(*o);
        });
        GiveToOwner(icon, seq);
        sequence_.push_back(seq);
    }
}

void ExpRewardDisplayUI::RemapReferences(const Engine::CloneMap& map) { map.Remap(root, startRoot, rewardAnimItem, blinkParticleSystems); }

void ExpRewardDisplayUI::Dispose() {
    for (auto& s : sequence_)
        if (s) s->Kill();
    sequence_.clear();
    animItems_.clear();
}

RewardDisplayAnimationController::RewardDisplayAnimationController(Engine::World& world, Engine::TweenManager& tweens,
                                                                   RewardAnimationControllerUI::RandomInsideUnitCircle random)
    : world_(world), tweens_(tweens),
      random_(random ? std::move(random) : RewardAnimationControllerUI::RandomInsideUnitCircle(&EngineInsideUnitCircle)) {}

void RewardDisplayAnimationController::PlayRewardAnimation(int32_t amount, int32_t currentValue, Engine::Vector3 startPosition,
                                                           CurrencySettings& settings, int32_t maximumAmount, float delay) {
    if (!settings.currencyRoot || !settings.rewardAnimItem) return;
    // currentValue is the total after the reward. The text drops to the earlier total at once,
    // before the delay: 150 with a reward of 50 shows 100.
    if (settings.currencyText) settings.currencyText->text = std::to_string(currentValue - amount);
    // Finished plays are dropped here, so the list does not grow with each reward. Those still
    // waiting must stay, as the list holds their tasks.
    std::erase_if(running_, [](const Tasks::Task<void>& t) { return t.IsCompleted(); });
    running_.push_back(Play(amount, currentValue, startPosition, &settings, maximumAmount, delay, cancellation_->Token()));
}

Tasks::Task<void> RewardDisplayAnimationController::Play(int32_t amount, int32_t currentValue, Engine::Vector3 startPosition,
                                                         CurrencySettings* settings, int32_t maximumAmount, float delay,
                                                         Tasks::CancellationToken token) {
    // The counter may go while the delay runs: its parts are held by reference until then.
    Engine::Ref<Engine::RectTransform> rootRef(settings->currencyRoot);
    // Nothing after the wait reads settings itself, only these references, which are checked again
    // before use.
    Engine::Ref<Engine::GameObject> itemRef(settings->rewardAnimItem);
    Engine::Ref<ParticleEmitter> emitterRef(settings->blinkParticleSystem);
    Engine::Ref<Halvrek::UI::Text> textRef(settings->currencyText);
    if (delay > 0) {
        try {
            co_await world_.loop().Delay(Seconds(delay), Tasks::DelayType::DeltaTime, token);
        } catch (const Tasks::OperationCanceledException&) {
            // Dispose cancels the token, and a play still waiting ends here without making icons.
            co_return;
        }
    }
    Engine::RectTransform* end = rootRef.Get();
    Engine::GameObject* item = itemRef.Get();
    if (!end || !item) co_return;
    if (IconHoldsPlace(*item, *end)) {
        Log::EngineLog::Error("The reward icon " + item->name() + " holds the counter it flies to: no icons flown");
        co_return;
    }
    const Engine::Vector3 start = end->InverseTransformPoint({startPosition.x, startPosition.y, 0});
    const int32_t startValue = currentValue - amount;
    // A maximum of zero or less cannot be divided by, so it gives the smallest count, 2.
    const int32_t n = maximumAmount > 0 ? LerpIconCount(2, 10, static_cast<double>(amount) / maximumAmount) : 2;
    const int32_t step = amount / n;
    sequence_.clear();
    animItems_.clear();
    Engine::World* world = &world_;
    for (int32_t i = 0; i < n; ++i) {
        Engine::GameObject& icon = world->Instantiate(*item, end);
        icon.SetActive(true);
        Engine::Transform& t = icon.transform();
        t.SetLocalPosition(start);
        t.SetLocalScale({1, 1, 1});
        animItems_.emplace_back(&t);
        const Engine::Vector2 p = random_ ? random_() : Engine::Vector2{};
        Engine::Ref<Engine::GameObject> iconRef(&icon);
        auto seq = tweens_.Sequence();
        seq->Append(tweens_.DOLocalMove(t, {start.x + 200 * p.x, start.y + 200 * p.y, start.z}, 0.5f));
        seq->Append(JumpTo(tweens_, t, {0, 0, 0}, 1, 0.5f / static_cast<float>(n) * static_cast<float>(i) + 0.5f));
        seq->Append(PunchScale(tweens_, t, 1, 0.1f));
        // Whole-number steps lose the remainder, so the last icon shows the exact total. For 50
        // out of 100 there are 6 icons and a step of 8: from 100 the text goes 108, 116, 124, 132,
        // 140 and then 150.
        const int32_t shown = i == n - 1 ? currentValue : startValue + (i + 1) * step;
        seq->AppendCallback([emitterRef, textRef, iconRef, world, shown] {
            if (ParticleEmitter* emitter = emitterRef.Get()) emitter->Emit(1);
            if (Halvrek::UI::Text* text = textRef.Get()) text->text = std::to_string(shown);
            if (Engine::GameObject* o = iconRef.Get()) world->Destroy(*o);
        });
        GiveToOwner(icon, seq);
        sequence_.push_back(seq);
    }
}

void RewardDisplayAnimationController::PlaySpendAnimation(CurrencySettings& settings, int32_t amount, int32_t currentValue) {
    RewardAnimationData data;
    data.endRectTransform = settings.currencyRoot;
    data.valueText = settings.currencyText;
    data.spendAnimationSequence = settings.SpendAnimationSequence;
    // The Shop:: prefix is needed because this member hides the free function of the same name.
    Shop::PlaySpendAnimation(tweens_, data, amount, currentValue);
    settings.SpendAnimationSequence = data.spendAnimationSequence;
}

void RewardDisplayAnimationController::Dispose() {
    // Cancelling comes before the tasks are dropped, and a new source follows, as a cancelled one
    // would stop later delayed plays.
    cancellation_->Cancel();
    running_.clear();
    cancellation_ = std::make_unique<Tasks::CancellationTokenSource>();
    for (auto& s : sequence_)
        if (s) s->Kill();
    sequence_.clear();
    for (auto& item : animItems_)
        if (Engine::Transform* t = item.Get()) tweens_.KillTweensOf(t);
    animItems_.clear();
}

}  // namespace Halvrek::Client::Shop
