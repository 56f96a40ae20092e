#pragma once
// The smaller fly-in displays built on the reward animation controller: war tokens into the lobby's
// token counter and token doublers into theirs.
#include <functional>
#include <memory>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/progression/quests/QuestPanelServices.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Shop {

// The main lobby's, the battle variants' and the quests' token counter.
class WarTokensRewardDisplayUI final : public Engine::Behaviour<WarTokensRewardDisplayUI>,
                                       public Lobby::IWarTokensRewardDisplay,
                                       public Progression::IWarTokensRewardDisplayUI {
public:
    static constexpr int32_t MaximumIcons = 20;
    Engine::Transform* startRoot = nullptr;
    RewardAnimationData _warTokensSettings;

    WarTokensRewardDisplayUI() = default;
    WarTokensRewardDisplayUI(const WarTokensRewardDisplayUI& other)
        : Behaviour(other), startRoot(other.startRoot), _warTokensSettings(other._warTokensSettings) {
        _warTokensSettings.spendAnimationSequence = nullptr;
    }
    // Without random sources of their own the display draws from the engine's.
    void Setup(Engine::TweenManager& tweens, RewardAnimationControllerUI::RandomInsideUnitCircle random = {}, RandomRange range = {});
    // From startRoot, counting from 0, no end action.
    void PlayRewardAnimation(int32_t amount, float& firstDestroyDelay, float startDelay);
    void PlayRewardAnimation(int32_t amount, Engine::Vector3 startPosition, std::function<void()> onEnd,
                             float& firstDestroyDelay, float startDelay) override;
    // Where the lobby's return-from-battle fly-ins start: startRoot, else the display itself.
    [[nodiscard]] Engine::Vector3 StartRootPosition() const override;
    // The editor's hook: the first form with a random amount from 7 to 20 and no delay.
    void TestPlayTokenRewardAnimation();
    void OnDestroy() override { controller_.reset(); }
    // A copy points at its own start and counter.
    void RemapReferences(const Engine::CloneMap& map) override;
    [[nodiscard]] RewardAnimationControllerUI* Controller() const { return controller_.get(); }

private:
    std::unique_ptr<RewardAnimationControllerUI> controller_;
    RandomRange range_;
};

class TokenDoublersAnimationUI final : public Engine::Behaviour<TokenDoublersAnimationUI>, public Progression::ITokenDoublersAnimationUI {
public:
    static constexpr int32_t MaximumIcons = 20;
    RewardAnimationData _settings;

    TokenDoublersAnimationUI() = default;
    TokenDoublersAnimationUI(const TokenDoublersAnimationUI& other) : Behaviour(other), _settings(other._settings) {
        _settings.spendAnimationSequence = nullptr;
    }
    void Setup(Engine::TweenManager& tweens, RewardAnimationControllerUI::RandomInsideUnitCircle random = {});
    void PlayRewardAnimation(int32_t amount, int32_t currentValue, Engine::Vector3 startPosition) override;
    void OnDestroy() override { controller_.reset(); }
    // A copy points its counter's widgets at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::unique_ptr<RewardAnimationControllerUI> controller_;
};

}  // namespace Halvrek::Client::Shop
