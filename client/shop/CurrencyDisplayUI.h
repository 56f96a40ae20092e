#pragma once
// The gold and gem counters of the lobby screens and the fly-in of earned currency: icons burst out of
// where the reward was shown, jump one after another into the counter and the number climbs with each
// arrival; spending counts the number down in ten steps with a small squeeze.
#include <cstdint>
#include <functional>
#include <vector>

#include "client/collection/CurrencyPorts.h"
#include "client/lobby/main/LobbyWidgets.h"
#include "client/progression/CurrencyDisplayPorts.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/shop/CurrencyType.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Shop {

using SharedLogic::Shop::CurrencyType;

// Fired by the shop's and the lobby's purchases: the record sits below both.
using Client::PlayCurrencySpendAnimationSignal;

// A particle emitter as plain state: how many particles it was asked for.
class ParticleEmitter final : public Engine::Cloneable<ParticleEmitter> {
public:
    int32_t emitted = 0;
    void Emit(int32_t count) { emitted += count; }
};

struct RewardAnimationData {
    Engine::RectTransform* endRectTransform = nullptr;
    Engine::GameObject* rewardAnimItem = nullptr;
    std::vector<ParticleEmitter*> blinkParticleSystem;
    Halvrek::UI::Text* valueText = nullptr;
    Engine::TweenHandle spendAnimationSequence;
};

// round(lerp(from, to, factor)) with the factor clamped to 0..1, halves to even.
[[nodiscard]] int32_t LerpIconCount(double from, double to, double factor);
// The icons of round(lerp(1, maximum, amount / maximum)).
[[nodiscard]] int32_t FlyInIconCount(int32_t amount, int32_t maximum);
// A punch of the transform's scale by the amount, back to where it was.
Engine::TweenHandle PunchScale(Engine::TweenManager& tweens, Engine::Transform& t, float punch, float duration);
// A jump of the given power from where the transform stands when it starts to the local end point.
Engine::TweenHandle JumpTo(Engine::TweenManager& tweens, Engine::Transform& t, Engine::Vector3 end, float power, float duration);

// A random integer of an inclusive range (the editor hooks' amounts).
using RandomRange = std::function<int32_t(int32_t min, int32_t max)>;

// Whether the place lies in the icon template's own tree: a copy of the template made there would copy
// itself without end, so no icon flies to such a place.
[[nodiscard]] bool IconHoldsPlace(const Engine::GameObject& icon, const Engine::Transform& place);

// The engine's random sources, which the displays draw from when they are given none of their own: a
// point inside the unit circle, and an integer of an inclusive range.
[[nodiscard]] Engine::Vector2 EngineInsideUnitCircle();
[[nodiscard]] int32_t EngineRangeInclusive(int32_t min, int32_t max);

class RewardAnimationControllerUI {
public:
    using RandomInsideUnitCircle = std::function<Engine::Vector2()>;
    RewardAnimationControllerUI(Engine::World& world, Engine::TweenManager& tweens, RandomInsideUnitCircle random);
    ~RewardAnimationControllerUI() { Dispose(); }

    void PlayRewardAnimation(int32_t amount, int32_t currentValue, Engine::Vector3 startPosition, RewardAnimationData& data,
                             std::function<void()> onEnd, float& firstDestroyDelay, int32_t maximumAmount,
                             float startDelay);
    void Dispose();
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Transform>>& AnimItems() const { return animItems; }

private:
    Engine::World& world_;
    Engine::TweenManager& tweens_;
    RandomInsideUnitCircle random_;
    std::vector<Engine::TweenHandle> sequence;
    std::vector<Engine::Ref<Engine::Transform>> animItems;
    Tasks::Task<void> endTimer_;
};

// Ten steps down to the value after spending, each with a squeeze of the counter.
void PlaySpendAnimation(Engine::TweenManager& tweens, RewardAnimationData& data, int32_t amount, int32_t currentValue);

// What the counters read and play.
class ICurrencyDisplayServices {
public:
    virtual ~ICurrencyDisplayServices() = default;
    [[nodiscard]] virtual int32_t Gold() const = 0;
    [[nodiscard]] virtual int32_t Gems() const = 0;
    virtual void PlayGoldReward() = 0;
    virtual void PlayGemReward() = 0;
};

// Also the counters the progression screens and the main lobby screen ask for (their gold and gem fly-ins
// and numbers).
class CurrencyDisplayUI final : public Engine::Behaviour<CurrencyDisplayUI>,
                                public Collection::ICurrencyCountersView,
                                public Progression::ICurrencyDisplayUI,
                                public Lobby::ICurrencyDisplay {
public:
    RewardAnimationData gemSettings;
    RewardAnimationData goldSettings;

    CurrencyDisplayUI() = default;
    CurrencyDisplayUI(const CurrencyDisplayUI& other)
        : Behaviour(other), gemSettings(other.gemSettings), goldSettings(other.goldSettings), source_(&other) {
        gemSettings.spendAnimationSequence = goldSettings.spendAnimationSequence = nullptr;
    }
    // A clone points its counters at its own copies of the original's widgets.
    void Awake() override;

    // Starts listening to the gain and spend signals.
    void Setup(Signals::SignalHub& hub, Engine::TweenManager& tweens, ICurrencyDisplayServices& services,
               RewardAnimationControllerUI::RandomInsideUnitCircle random);
    void UpdateView(int32_t gold, int32_t gems) override;
    void PlayGoldRewardAnimation(int32_t amount, Engine::Vector3 startPosition, float delay) override;
    void PlayGemRewardAnimation(int32_t amount, Engine::Vector3 startPosition, float delay) override;
    void PlayGoldSpendAnimation(int32_t amount);
    void PlayGemSpendAnimation(int32_t amount);
    void OnDestroy() override;
    [[nodiscard]] RewardAnimationControllerUI* AnimationController() const { return animationController_.get(); }

private:
    Engine::TweenManager* tweens_ = nullptr;
    ICurrencyDisplayServices* services_ = nullptr;
    std::unique_ptr<RewardAnimationControllerUI> animationController_;
    Signals::SignalSubscription gain_, spend_;
    const CurrencyDisplayUI* source_ = nullptr;  // the original while a clone wakes
};

// The card screens' spend animation request as the counters' signal.
class CurrencySpendAnimationSignaller final : public Collection::ICurrencySpendAnimation {
public:
    explicit CurrencySpendAnimationSignaller(Signals::SignalHub& hub) : hub_(hub) {}
    void PlayCurrencySpendAnimation(CurrencyType currencyType, int32_t amount) override {
        hub_.Fire(PlayCurrencySpendAnimationSignal{currencyType, amount});
    }

private:
    Signals::SignalHub& hub_;
};

}  // namespace Halvrek::Client::Shop
