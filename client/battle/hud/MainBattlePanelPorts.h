#pragma once
// What the main battle panel uses of the battle and of the services around it, cut down to the calls
// the panel makes: the running battle's settings, the players' name plates, the battle manager, the
// auto-battle director, the sounds and notices, the emoji deck and emoji views, the hand controller
// and the off-screen troop indicators.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/battle/hand/HandPorts.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::Client::Battle {
class HandController;
}

namespace Halvrek::Client::Battle::Hud {

// The tutorial settings of a tutorial battle, as far as the panel reads them.
struct PanelTutorialSettings {
    bool HideWinPointsOnStart = false;
    bool HidePlayerArmyBotControlOnStart = false;
    bool ShowPlayerArmyBotControlTips = false;
    int32_t DelayShowPlayerArmyBotControlTips = 0;
    bool ShowAdvices = false;
};

// The running battle: its runtime configuration (verified frame) and the battle settings it names.
struct PanelBattleSetup {
    Systems::BattleMode Mode = Systems::BattleMode::FlagCapture;
    int32_t Time = 0;              // BattleSettings.Main.Time, seconds
    float TargetWinPoints = 0;     // WinPoints.TargetWinPoints
    float ManaOnStart = 0;         // Hand.ManaOnStart
    int32_t MaxMana = 10;          // Hand.MaxMana
    int32_t LocalTeam = 0;
    bool IsTutorial = false;
    std::optional<PanelTutorialSettings> Tutorial;  // the tutorial's settings asset, when it has one
    bool AutoBattleAvailable = false;               // the runtime configuration allows auto battle
    HandSettings Hand;
};

// A battle emoji view shown over a player's name plate.
class IBattleEmojiView {
public:
    virtual ~IBattleEmojiView() = default;
    [[nodiscard]] virtual int32_t Group() const = 0;
    virtual void SetAsEnemyImage() = 0;
    virtual void SetAsMirroredEnemyImage() = 0;
    virtual void SetEmojiTextOffset(Mathf::Vector3 offset) = 0;
    virtual bool TryGetOverrideVisibleTime(float& seconds) const = 0;
    virtual void ShowAppear(int32_t playerIndex) = 0;
    virtual void AnimatedEmoji(float seconds, std::function<void()> onComplete) = 0;
    virtual void Hide(int32_t playerIndex, std::function<void()> onComplete) = 0;
    virtual void Dispose() = 0;
    // Called once when the view is destroyed.
    virtual void OnDestroyed(std::function<void()> callback) = 0;
};

class IMainBattlePanelServices {
public:
    virtual ~IMainBattlePanelServices() = default;
    // ---- the running battle ----
    // None while no battle frame runs.
    [[nodiscard]] virtual std::optional<PanelBattleSetup> RunningBattle() const = 0;
    [[nodiscard]] virtual bool IsPlayerVersusPlayer() const = 0;
    // The game type is tutorial and the current tutorial is the tutorial director's first battle.
    [[nodiscard]] virtual bool IsFirstTutorialBattle() const = 0;
    [[nodiscard]] virtual BattlePlayerInfo LocalPlayerInfo() const = 0;
    [[nodiscard]] virtual BattlePlayerInfo EnemyPlayerInfo() const = 0;
    [[nodiscard]] virtual int32_t BattlesCount() const = 0;
    // Both send only while a simulation session runs; false otherwise.
    virtual bool SendConcede() = 0;
    virtual bool SendEmoji(const std::string& code) = 0;
    // ---- the battle manager ----
    [[nodiscard]] virtual int32_t CurrentBattleSpeed() const = 0;
    [[nodiscard]] virtual bool IsBattleEnded() const = 0;
    virtual void OnManaBoostActivated() = 0;
    virtual void On10SecondsLeft() = 0;
    // ---- the auto-battle director ----
    [[nodiscard]] virtual bool AutoBattleAvailableForActiveBattleVariant() const = 0;
    [[nodiscard]] virtual bool CanActivateAutoBattle() const = 0;
    [[nodiscard]] virtual bool CanBuyToken() const = 0;
    [[nodiscard]] virtual int32_t Tokens() const = 0;
    virtual void ClickActivateArmyBotControl() = 0;
    virtual void ClickSpeed(int32_t speed) = 0;
    virtual void BuyAtoBattleInBattle() = 0;
    // ---- sounds and notices ----
    virtual void PlayUIManaFullSound() = 0;
    virtual void PlayUIDoubleManaSound() = 0;
    virtual void ShowNotificationPopup(const std::string& text) = 0;
    // ---- emojis ----
    [[nodiscard]] virtual std::vector<std::string> EmojiDeckCodes() const = 0;
    virtual bool TryCreateBattleHandEmojiUI(const std::string& code, Engine::Transform& parent, std::function<void()> onPointerUp) = 0;
    virtual std::shared_ptr<IBattleEmojiView> TryCreateBattleEmojiUI(const std::string& code, Engine::Transform& parent) = 0;
};

// The hand controller as the panel drives it.
class IPanelHand {
public:
    virtual ~IPanelHand() = default;
    virtual void Initialize(IHandView& view, HandSettings settings) = 0;
    virtual void UpdateSlots(const std::vector<ArmyViewSlot>& slots) = 0;
    virtual void SetupHandShadow(bool hasEmoji, bool isEndlessDeck) = 0;
    virtual void PlayCardAnimation(int32_t index) = 0;
    // The battle is over or the panel goes: the hand lets go of its view and aims nothing more.
    virtual void Release() = 0;
};

class HandControllerPanelHand final : public IPanelHand {
public:
    explicit HandControllerPanelHand(HandController& controller) : controller_(&controller) {}
    void Initialize(IHandView& view, HandSettings settings) override;
    void UpdateSlots(const std::vector<ArmyViewSlot>& slots) override;
    void SetupHandShadow(bool hasEmoji, bool isEndlessDeck) override;
    void PlayCardAnimation(int32_t index) override;
    void Release() override;

private:
    HandController* controller_;
};

// One off-screen troop: where its banner and the banner's shield are, and its indicator.
struct TroopIndicatorPair {
    std::optional<Mathf::Vector3> BannerPosition;
    Mathf::Vector3 ShieldPosition{};
    Engine::Ref<Engine::RectTransform> Indicator;
};

// The troop indication provider's out-of-sight event.
class ITroopIndicationProvider {
public:
    virtual ~ITroopIndicationProvider() = default;
    // Returns the id that Unsubscribe takes.
    virtual int Subscribe(std::function<void(const std::vector<TroopIndicatorPair>&)> onOutOfSight) = 0;
    virtual void Unsubscribe(int id) = 0;
};

}  // namespace Halvrek::Client::Battle::Hud
