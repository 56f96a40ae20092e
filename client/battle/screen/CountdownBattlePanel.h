#pragma once
// The first battle screen: the arena, both players, the battle mode and map and a timed loading bar
// while the client warms and waits; after the all-ready notice it fades into the countdown, whose
// whole seconds pop up one by one and end with the start text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/battle/scene/BattleGameInfo.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Tweens.h"
#include "platform/mathf/Vector.h"
#include "platform/signals/SignalHub.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {
class TrophyRoadArenaUI;
}
namespace Halvrek::UI {
class PlayerDataUI;
}

namespace Halvrek::Client::Battle::Screens {

struct CountdownPlayerPlate {
    int32_t Trophies = 0;
    std::optional<std::string> NickName;
    int32_t AvatarId = 0;
    int32_t Level = 0;  // 1-based
    std::string RankKey;
};

// What the countdown reads of the meta services: the trophy road's current arena, the player's
// data and experience level, and the battle-variant director's current variant.
class ICountdownMetaInfo {
public:
    virtual ~ICountdownMetaInfo() = default;
    // The current arena's settings level (0-based) and its picture (CommonSpritesProvider).
    [[nodiscard]] virtual int32_t CurrentArenaLevel() const = 0;
    [[nodiscard]] virtual std::string CurrentArenaSprite() const = 0;
    [[nodiscard]] virtual CountdownPlayerPlate LocalPlayer() const = 0;
    [[nodiscard]] virtual Systems::BattleMode CurrentVariantBattleMode() const = 0;
    // The current variant's mode colour; none without a current variant.
    [[nodiscard]] virtual std::optional<Mathf::Color> CurrentVariantColour() const = 0;
};

struct LoadingStep {
    int32_t Percentage;
    const char* MessageKey;
};
inline constexpr LoadingStep LoadingSteps[] = {{20, "LoadingMessage/0"}, {40, "LoadingMessage/1"}, {60, "LoadingMessage/2"},
                                               {80, "LoadingMessage/3"}, {100, "LoadingMessage/4"}, {100, "LoadingMessage/5"}};

class CountdownBattlePanelViewUI final : public Engine::Cloneable<CountdownBattlePanelViewUI, UI::BaseViewUI> {
public:
    static constexpr float FadeSeconds = 1.0f;
    static constexpr const char* GoKey = "GoCountdown";

    // Kills the countdown sequence and both fades.
    void OnDestroy() override;

    void SetTweens(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    void UpdateProgressBar(int32_t progress, const std::string& message);
    void ShowCountdownMode();
    void PlayCountdownAnimation();

    UI::ViewLink<Halvrek::UI::CanvasGroup> _startBackgroundCanvas;
    UI::ViewLink<Engine::GameObject> _preparingModuleGO;
    UI::ViewLink<Halvrek::UI::Text> _countdownText;
    UI::ViewLink<Halvrek::UI::CanvasGroup> _gameModeCanvasGroup;
    UI::ViewLink<Progression::TrophyRoadArenaUI> _arenaUi;
    UI::ViewLink<Halvrek::UI::PlayerDataUI> _playerInfoUI;
    UI::ViewLink<Halvrek::UI::PlayerDataUI> _opponentInfoUI;
    UI::ViewLink<Halvrek::UI::Text> _gameModeText;
    UI::ViewLink<Halvrek::UI::Text> _mapNameText;
    UI::ViewLink<Halvrek::UI::Slider> _loadingSlider;
    UI::ViewLink<Halvrek::UI::Text> _loadingPercentText;
    UI::ViewLink<Halvrek::UI::Text> _loadingMessageText;

    int32_t lastTimer = -1;
    bool showCountdownNextUpdate = false;

private:
    void KillTweens();
    Engine::TweenManager* tweens_ = nullptr;
    Engine::TweenHandle countdownSequence, startBackgroundFade, gameModeFade;
};

class CountdownBattlePanelMediatorUI final : public UI::BaseMediatorUI<CountdownBattlePanelViewUI> {
public:
    static constexpr int64_t LoadingStepMilliseconds = 1000;

    CountdownBattlePanelMediatorUI(CountdownBattlePanelViewUI& view, std::shared_ptr<Signals::SignalHub> signalBus,
                                   std::shared_ptr<IBattleGameInfo> gameDirector, std::shared_ptr<ICountdownMetaInfo> meta,
                                   std::shared_ptr<Engine::TweenManager> tweens);
    ~CountdownBattlePanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Dispose() override;

    void OnCountdownValue(float currentTime);

private:
    void FillArena();
    void FillPlates();
    void FillBattleMode();
    Tasks::Task<void> RunLoadingBar();

    std::shared_ptr<Signals::SignalHub> signalBus_;
    std::shared_ptr<IBattleGameInfo> gameDirector_;
    std::shared_ptr<ICountdownMetaInfo> meta_;
    std::shared_ptr<Engine::TweenManager> tweens_;
    Signals::SignalSubscription countdown_, allReady_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Battle::Screens
