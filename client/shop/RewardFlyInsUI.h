#pragma once
// Two more fly-ins beside the counters' controller: experience icons bursting from one place into the
// experience bar, and a currency controller with fewer, wider-scattered icons that waits its delay
// before making them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/shop/CurrencyDisplayUI.h"
#include "platform/engine/World.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Shop {

class ExpRewardDisplayUI final : public Engine::Behaviour<ExpRewardDisplayUI> {
public:
    static constexpr int32_t MaximumIcons = 15;
    static constexpr int32_t FullAmount = 20;
    Engine::Transform* root = nullptr;       // where the icons land
    Engine::Transform* startRoot = nullptr;  // where they burst out
    Engine::GameObject* rewardAnimItem = nullptr;
    std::vector<ParticleEmitter*> blinkParticleSystems;

    // Without random sources of their own the display draws from the engine's.
    void Setup(Engine::TweenManager& tweens, RewardAnimationControllerUI::RandomInsideUnitCircle random = {}, RandomRange range = {});
    void PlayRewardAnimation(int32_t amount);
    // The editor's hook: a random amount from 7 to 20.
    void Test();
    void OnDestroy() override { Dispose(); }
    void Dispose();
    // A copy points at its own places, icon and emitters.
    void RemapReferences(const Engine::CloneMap& map) override;
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Transform>>& AnimItems() const { return animItems_; }

private:
    Engine::TweenManager* tweens_ = nullptr;
    RewardAnimationControllerUI::RandomInsideUnitCircle random_;
    RandomRange range_;
    std::vector<Engine::TweenHandle> sequence_;
    std::vector<Engine::Ref<Engine::Transform>> animItems_;
};

// The alternative controller's counter.
struct CurrencySettings {
    Engine::RectTransform* currencyRoot = nullptr;
    Engine::GameObject* rewardAnimItem = nullptr;
    ParticleEmitter* blinkParticleSystem = nullptr;
    Halvrek::UI::Text* currencyText = nullptr;
    Engine::TweenHandle SpendAnimationSequence;
};

class RewardDisplayAnimationController {
public:
    RewardDisplayAnimationController(Engine::World& world, Engine::TweenManager& tweens,
                                     RewardAnimationControllerUI::RandomInsideUnitCircle random);
    ~RewardDisplayAnimationController() { Dispose(); }

    // round(lerp(2, 10, amount / maximum)) icons, made once the delay has passed.
    void PlayRewardAnimation(int32_t amount, int32_t currentValue, Engine::Vector3 startPosition, CurrencySettings& settings,
                             int32_t maximumAmount, float delay);
    // The counters' ten-step count-down on the currency root.
    void PlaySpendAnimation(CurrencySettings& settings, int32_t amount, int32_t currentValue);
    void Dispose();
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Transform>>& AnimItems() const { return animItems_; }

private:
    Tasks::Task<void> Play(int32_t amount, int32_t currentValue, Engine::Vector3 startPosition, CurrencySettings* settings,
                           int32_t maximumAmount, float delay, Tasks::CancellationToken token);
    Engine::World& world_;
    Engine::TweenManager& tweens_;
    RewardAnimationControllerUI::RandomInsideUnitCircle random_;
    std::vector<Engine::TweenHandle> sequence_;
    std::vector<Engine::Ref<Engine::Transform>> animItems_;
    std::vector<Tasks::Task<void>> running_;
    std::unique_ptr<Tasks::CancellationTokenSource> cancellation_ = std::make_unique<Tasks::CancellationTokenSource>();
};

}  // namespace Halvrek::Client::Shop
