#pragma once
// Turns the squad gestures of touch input into squad-order commands: a tap cancels a squad's order, a
// double tap puts it on defence, and a drawn arrow sends it to a point or against an enemy troop. The
// order efficiency of one squad card against another comes from their counter types.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battlefield/views/BattleSession.h"
#include "client/battlefield/views/TroopData.h"
#include "platform/di/Lifecycle.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle {

// Held by reference only: their headers bring the whole battle scene along.
class BattleField;
class BattleManager;

// The gesture that started an order (touch input's).
enum class TypeAction : int32_t { Empty = 0, Tap = 1, TapAndDraw = 2, DoubleTap = 3, DoubleTapAndDraw = 4 };

// The finger that draws an order (touch input's finger).
class IOrderFinger {
public:
    virtual ~IOrderFinger() = default;
    [[nodiscard]] virtual bool IsTouching() const = 0;
    [[nodiscard]] virtual Mathf::Vector3 LastScreenPosition() const = 0;  // its position in the previous frame
};

// What an order shows on the battlefield (the battle scene UI manager).
class IOrderScene {
public:
    virtual ~IOrderScene() = default;
    virtual void ShowOrderTrajectory(const Troops::TroopData& troop) = 0;
    virtual void UpdateOrderTrajectory(const Troops::TroopData& troop, Mathf::Vector3 targetPosition) = 0;
    virtual void UpdateOrderTrajectory(const Troops::TroopData& troop, const Troops::TroopData& targetTroop) = 0;
    virtual void HideOrderTrajectory(const Troops::TroopData& troop) = 0;
    // Fades the arrow out; it goes once faded.
    virtual void HideAlphaOrderTrajectory(const Troops::TroopData& troop) = 0;
    virtual void ShowMapBorder(bool status, bool isSpell, bool isOrder) = 0;
    virtual void ShowTapEffect(Mathf::Vector3 position) = 0;
};

// The locked mark (battle marks) and a troop's selection (its view).
class IOrderMarks {
public:
    virtual ~IOrderMarks() = default;
    virtual void ShowLockedInTutorial() = 0;
    virtual void SelectTroop(const Troops::TroopData& troop, bool status) = 0;
};

// A squad card's card type and the card types its counter perk raises damage against.
struct SquadCardTypes {
    int32_t CardType = 0;
    std::vector<int32_t> EffectiveAgainst;
};

// The squad cards as the cards director and the settings know them: none for an unknown code or a
// card that is not a squad.
class ISquadCardTypes {
public:
    virtual ~ISquadCardTypes() = default;
    [[nodiscard]] virtual std::optional<SquadCardTypes> TryGetSquadCard(const std::string& code) const = 0;
};

class OrderEfficiencyManager {
public:
    enum class EfficiencyType : int32_t { Bad = 0, Good = 1, Neutral = 2 };
    using SquadCardTypes = Battle::SquadCardTypes;

    OrderEfficiencyManager() = default;
    // No cards: every efficiency is neutral.
    explicit OrderEfficiencyManager(std::shared_ptr<const ISquadCardTypes> cards) : cards_(std::move(cards)) {}

    [[nodiscard]] static EfficiencyType GetEfficiency(const std::optional<SquadCardTypes>& selected,
                                                      const std::optional<SquadCardTypes>& target);
    // One troop against another; neutral unless both are squads of squad cards.
    [[nodiscard]] EfficiencyType GetEfficiency(const Troops::TroopData& selected, const Troops::TroopData& target) const;
    // A card about to be played against a troop; neutral unless the card and the troop's card are squads.
    [[nodiscard]] EfficiencyType GetEfficiency(const std::string& cardCode, const Troops::TroopData& target) const;
    [[nodiscard]] std::optional<SquadCardTypes> TryGetSquadCard(const Troops::TroopData& troop) const;

private:
    std::shared_ptr<const ISquadCardTypes> cards_;
};

class OrderManager final : public DI::ITickable {
public:
    enum class OrderType : int32_t { Empty = 0, Cancel = 1, Defense = 2, Movement = 3, Attack = 4 };
    static constexpr float CancelThreshold = 2.0f;
    static constexpr float TutorialMoveDistance = 8.0f;

    struct TargetTroop {
        std::shared_ptr<Troops::TroopData> troop;
        OrderType orderType = OrderType::Empty;
        Mathf::Vector3 targetPosition;
        std::shared_ptr<Troops::TroopData> targetTroop;
    };
    struct Services {
        IBattleSession& session;
        BattleManager& battleManager;
        BattleField& battleField;
        IOrderScene& scene;
        IOrderMarks& marks;
        float radiusFindAllySquad = 0;
        float radiusFindOpponentSquad = 0;
        // Told of every order command the session took (the battle statistics count them).
        std::function<void()> orderSent;
        // How the ordered squad fares against the troop under the arrow; none shows no efficiency mark.
        const OrderEfficiencyManager* efficiency = nullptr;
    };
    explicit OrderManager(Services services) : services_(services) {}

    [[nodiscard]] bool HasOrder() const { return currentTroop != nullptr; }
    [[nodiscard]] float RadiusFindTroopMultiplier() const { return isTutorial ? 2.0f : 1.0f; }
    void Select(const std::shared_ptr<Troops::TroopData>& troop, bool status);
    void SetOrder(const std::shared_ptr<Troops::TroopData>& troop, TypeAction typeAction, std::shared_ptr<IOrderFinger> finger);
    void Tick() override;
    void StartTutorial(bool status) { isTutorial = status; }
    void SetTutorialTargetTroop(TargetTroop target) { tutorialTargetTroop = std::move(target); }
    void ClearTutorialTargetTroop() { tutorialTargetTroop.reset(); }
    [[nodiscard]] bool IsLocked(const Troops::TroopData& troop) const;
    void OnDestroyTroopSelect(const Troops::TroopData& troop);
    // Orders sent so far (the statistics collector's count).
    [[nodiscard]] int32_t OrdersSent() const { return ordersSent_; }

private:
    struct Target {
        std::shared_ptr<Troops::TroopData> ally;
        std::shared_ptr<Troops::TroopData> enemy;
        Mathf::Vector3 point;
        bool onBorder = false;
    };
    [[nodiscard]] Target GetTarget(Mathf::Vector3 screenPosition) const;
    void ApplyOrder();
    bool CanSetOrder(OrderType type, Mathf::Vector3 point, const std::shared_ptr<Troops::TroopData>& enemy, Mathf::Vector3& target) const;
    void ResetOrder(bool keepTrajectory);
    void UnselectTargetTroop(bool playTargetEffect);
    void SelectTargetTroop(const std::shared_ptr<Troops::TroopData>& troop);
    // The banner's target mark on or off (its selection with it).
    static void MarkTarget(const std::shared_ptr<Troops::TroopData>& troop, bool status);

    Services services_;
    std::shared_ptr<IOrderFinger> finger_;
    std::shared_ptr<Troops::TroopData> currentSelectedTroop;
    std::shared_ptr<Troops::TroopData> currentTroop;
    TypeAction currentTypeAction = TypeAction::Empty;
    bool hasArrow = false;
    std::shared_ptr<Troops::TroopData> targetOrderTroop;
    std::shared_ptr<Troops::TroopData> lastTargetOrderTroop;
    bool isTutorial = false;
    std::optional<TargetTroop> tutorialTargetTroop;
    int32_t ordersSent_ = 0;
};

}  // namespace Halvrek::Client::Battle
