#pragma once
// The mediator of the battle's main screen: wires the battle's signals to the HUD (hand and mana,
// timer, win points, building marks and flags, cards left, name plates, emojis, auto battle and speed,
// concede, off-screen indicators, the tutorial's highlights) and sends the concede and emoji commands.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/battle/hud/MainBattlePanelPorts.h"
#include "client/battle/screen/BattleScreens.h"
#include "client/ui/MediatorUI.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client {
struct PlayerEmojiSignal;
}

namespace Halvrek::Client::Battle::Hud {

class MainBattlePanelMediatorUI final : public UI::BaseMediatorUI<MainBattlePanelViewUI>, public Screens::MainBattlePanelMediatorUI {
public:
    static constexpr float FirstBattleClickAutoTipDelay = 60;

    struct Services {
        Signals::SignalHub& hub;
        IMainBattlePanelServices& battle;
        IPanelHand& hand;
        FlagStatusesController& flagStatuses;
        ITroopIndicationProvider* troopIndication = nullptr;
    };
    MainBattlePanelMediatorUI(MainBattlePanelViewUI& view, Services services) : BaseMediatorUI(view), services_(services) {}

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Dispose() override;

    void ProceedMainPanelAction(BattleMainPanelButtonAction action);
    void UpdateIndicators(const std::vector<TroopIndicatorPair>& indicators);
    // Where an indicator sits: clamped inside the screen by half its size.
    [[nodiscard]] Mathf::Vector3 GetIndicatorClosestPoint(const TroopIndicatorPair& troop, const Engine::RectTransform& indicator) const;
    void OnPlayerClickToEmoji(const std::string& code);
    void HideWinPointsProgressTutorial();
    [[nodiscard]] static bool IsNeedHidePlayerArmyBotControlButton(const std::optional<PanelTutorialSettings>& settings) {
        return settings && settings->HidePlayerArmyBotControlOnStart;
    }
    void ChangeNumberOfRemainingCards(int32_t) {}
    // The next battle speed after the current one: 1, 2, 3, then 1 again.
    [[nodiscard]] static int32_t NextBattleSpeed(int32_t current) { return current >= 3 || current < 1 ? 1 : current + 1; }

    [[nodiscard]] Systems::BattleMode Mode() const { return battleMode; }
    [[nodiscard]] bool HasEmoji() const { return hasEmoji; }

private:
    void StartSetup();
    void SetupPlayersInfo(int32_t localTeam);
    void SetupAutoBattleControl(const std::optional<PanelTutorialSettings>& tutorialSettings);
    void ShowEmoji(const PlayerEmojiSignal& signal);
    void OnArmyBotControl(bool status);
    void OnBattleSpeed(int32_t speed);
    template <class S>
    void On(std::function<void(const S&)> handler);

    Services services_;
    bool isManaBoosted = false;
    bool is10SecondsLeft = false;
    bool highlightLocalPlayerSideActive = false;
    Systems::BattleMode battleMode = Systems::BattleMode::FlagCapture;
    bool hasEmoji = false;
    bool isEndlessDeck = false;
    std::optional<PanelBattleSetup> battleSettings;
    std::vector<Signals::SignalSubscription> subscriptions;
    // The hand's own: ended with the battle, so that nothing after it reaches the hand.
    std::vector<Signals::SignalSubscription> handSubscriptions;
    void ReleaseHand();
    int viewActionListener = 0, showCardListener = 0, indicatorsListener = 0;
    bool initialized = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Battle::Hud
