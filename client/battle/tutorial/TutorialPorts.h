#pragma once
// What the battle tutorial asks of the hand, the squad orders, the camera, the battlefield's views and
// highlights and the current tutorial, kept to the calls it makes. OrderManagerTutorialOrders and
// BattleManagerTutorialTroops are the adapters over the services that exist.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/input/OrderManager.h"
#include "client/battlefield/views/TroopData.h"
#include "platform/mathf/Vector.h"
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::Client::Battle {

class BattleManager;

// The hand controller with its view: the tutorial's card allowance, the raised card and the mana highlight.
class ITutorialHand {
public:
    virtual ~ITutorialHand() = default;
    // While set, only the card the tutorial names may be played.
    virtual void SetTutorial(bool isTutorial) = 0;
    virtual void SetTutorialTargetCard(int32_t slotID, Mathf::Vector3 targetPosition) = 0;
    virtual void ClearTutorialTargetCard() = 0;
    // Raises (or, with false and -1, lowers) the card of the slot.
    virtual void SelectSlotTutorial(bool status, int32_t slotID) = 0;
    virtual void HighlightManaTutorial(bool status) = 0;
    virtual bool TryGetCurrentSlotID(int32_t& slotID) const = 0;
    // The screen position of the slot's card.
    virtual bool TryGetCardPosition(int32_t slotID, Mathf::Vector3& screenPosition) const = 0;
};

// The order manager's tutorial allowance.
class ITutorialOrders {
public:
    virtual ~ITutorialOrders() = default;
    virtual void StartTutorial(bool status) = 0;
    virtual void SetTutorialTargetTroop(OrderManager::TargetTroop target) = 0;
    virtual void ClearTutorialTargetTroop() = 0;
};

class OrderManagerTutorialOrders final : public ITutorialOrders {
public:
    explicit OrderManagerTutorialOrders(OrderManager& orders) : orders_(orders) {}
    void StartTutorial(bool status) override { orders_.StartTutorial(status); }
    void SetTutorialTargetTroop(OrderManager::TargetTroop target) override { orders_.SetTutorialTargetTroop(std::move(target)); }
    void ClearTutorialTargetTroop() override { orders_.ClearTutorialTargetTroop(); }

private:
    OrderManager& orders_;
};

// The camera control's lock.
class ITutorialCamera {
public:
    virtual ~ITutorialCamera() = default;
    virtual void SetLocked(bool isLocked) = 0;
};

// The troops the battle manager keeps.
class ITutorialTroopSource {
public:
    virtual ~ITutorialTroopSource() = default;
    virtual bool TryGetTroopByCode(int32_t idTeam, SimKit::EntityHandle entity, std::shared_ptr<Troops::TroopData>& troop) const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<Troops::TroopData>> GetBuildings(int32_t idTeam) const = 0;
};

class BattleManagerTutorialTroops final : public ITutorialTroopSource {
public:
    explicit BattleManagerTutorialTroops(const BattleManager& manager) : manager_(manager) {}
    bool TryGetTroopByCode(int32_t idTeam, SimKit::EntityHandle entity, std::shared_ptr<Troops::TroopData>& troop) const override;
    [[nodiscard]] std::vector<std::shared_ptr<Troops::TroopData>> GetBuildings(int32_t idTeam) const override;

private:
    const BattleManager& manager_;
};

// The battlefield views the tutorial points at: the flag views' positions and a troop view's rings and banner.
class ITutorialTroopViews {
public:
    virtual ~ITutorialTroopViews() = default;
    [[nodiscard]] virtual std::vector<Mathf::Vector3> FlagPositions() const = 0;
    // TroopView.Select(status, second) and TroopView.SelectBanner(status, second).
    virtual void Select(const Troops::TroopData& troop, bool status, bool second) = 0;
    virtual void SelectBanner(const Troops::TroopData& troop, bool status, bool second) = 0;
};

// The battle scene UI manager's tutorial highlights.
class ITutorialSceneHighlights {
public:
    virtual ~ITutorialSceneHighlights() = default;
    virtual void HighlightTutorialTargetPoint(Mathf::Vector3 position) = 0;
    virtual void HighlightTutorialFlag(Mathf::Vector3 position) = 0;
    virtual void HighlightTutorialSquadViewRadius(Mathf::Vector3 position, const std::string& code) = 0;
    virtual void HideTutorialEffects() = 0;
};

// The game director's current tutorial: its index in the tutorial settings, none outside a tutorial.
class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;
    [[nodiscard]] virtual std::optional<int32_t> CurrentTutorialIndex() const = 0;
};

}  // namespace Halvrek::Client::Battle
