#pragma once
// The local player's hand: maps the army's view slots onto a row of visible display slots and a queue
// of next slots (keeping each surviving card's view and place, letting the card that comes up from the
// queue take the freed place, grouping copies when the battle settings ask for it), and plays a
// pressed card by dragging it onto the battlefield, which sends ApplyCardCommand for its army slot.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/hand/HandPorts.h"
#include "client/battle/input/OrderManager.h"
#include "client/battle/scene/BattleField.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/BattleServices.h"
#include "client/battlefield/views/BattleSignals.h"
#include "platform/di/Lifecycle.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Battle {

class HandController final : public DI::ITickable, public IHandTutorialLock {
public:
    // A drop nearer than this to the tutorial's point plays the card there.
    static constexpr float TutorialDropDistance = 8.0f;

    struct TargetCard {
        std::vector<int32_t> slotIndices;
        Mathf::Vector3 targetPosition;
    };

    struct Services {
        Signals::SignalHub& hub;
        IBattleSession& session;
        BattleManager& battleManager;
        BattleField& battleField;
        IHandCardFactory& cards;
        IPointerSource& pointers;
        ICardPlayMarks& marks;
        ICardPlaySceneUI& sceneUI;
        float radiusFindOpponentSquad = 0;
        IAwaitReserveTouches* touches = nullptr;  // none: no tap-then-touch route
        // How the aimed card fares against the troop it would land on; none shows no efficiency mark.
        const OrderEfficiencyManager* efficiency = nullptr;
        // Told the code of every card the session took (the crash-report breadcrumbs keep it).
        std::function<void(const std::string&)> cardApplied = nullptr;
    };
    explicit HandController(Services services) : services_(services) {}

    // ---- slots ----
    // Stores the view and asks the army view for the hand; settings: the running battle's hand settings.
    void Initialize(IHandView& view, HandSettings settings);
    // The hand's view once initialised; none before.
    [[nodiscard]] IHandView* View() const { return view_; }
    // The battle is over or its view goes: a held card goes back, touch input is given back, and no
    // later slot change or press reaches a view until the next Initialize.
    void ReleaseView();
    void UpdateSlots(const std::vector<ArmyViewSlot>& slots);
    void UpdateDisplayOrderVisibleSlots(std::vector<HandSlotData>& visibleSlots) const;
    static void UpdateDisplayOrderNextSlots(std::vector<HandSlotData>& nextSlots);
    void SetupHandShadow(bool hasEmoji, bool isEndlessDeck);
    void PlayCardAnimation(int32_t index);
    [[nodiscard]] const std::vector<HandSlotData>& VisibleSlots() const { return visibleSlots; }
    [[nodiscard]] const std::vector<HandSlotData>& NextSlots() const { return nextSlots; }

    // ---- playing ----
    void SelectSlot(int32_t slotID, int32_t pointerId, const HandCardPrototype& cardPrototype, int32_t idGrade);
    void DragSlot(int32_t slotID);
    void UnselectSlot(int32_t slotID);
    void Tick() override;
    bool TryApplyCard();
    bool CanApplyCardToPoint(Mathf::Vector3 position, Mathf::Vector3& targetPosition);
    [[nodiscard]] Mathf::Vector3 GetScreenPositionCurrentPointer() const;
    bool TryGetCurrentSlotID(int32_t& slotID) const {
        slotID = currentSlotID;
        return currentSlotID >= 0;
    }

    // ---- tutorial ----
    void SetTutorialLock(bool isTutorial) override { StartTutorial(isTutorial); }
    void StartTutorial(bool status) { isTutorial = status; }
    void SetTutorialTargetCard(int32_t slotID, Mathf::Vector3 targetPosition);
    void ClearTutorialTargetCard() { tutorialTargetCard.reset(); }
    [[nodiscard]] bool IsLocked(int32_t slotID) const;
    [[nodiscard]] bool IsTutorial() const { return isTutorial; }

    [[nodiscard]] Mathf::Vector3 LastTargetPosition() const { return lastTargetPosition; }
    [[nodiscard]] const std::shared_ptr<Troops::TroopData>& TargetTroop() const { return targetTroop; }
    [[nodiscard]] bool IsClickTargeting() const { return isClickTargeting; }

private:
    HandSlotData* SelectedVisibleSlot();
    void ShowReserveTargetPoint(bool status);
    void ShowPointer(bool isDragApply);
    void MovePointer();
    void MoveReserveTargetPoint();
    void ShowEfficiency(const Troops::TroopData& troop, bool status) const;
    void FinishSlotAction(bool tryApply, bool unselect);
    void StartClickTargeting();
    void UpdateClickTargeting();
    void FinishClickTargeting();
    void EndAwaitReserve();

    Services services_;
    IHandView* view_ = nullptr;
    HandSettings settings_;
    std::vector<HandSlotData> visibleSlots;
    std::vector<HandSlotData> nextSlots;

    bool isSelectionActive = false;
    bool isReselection = false;
    int32_t currentSlotID = -1;
    int32_t currentPointerId = 0;
    std::optional<HandCardPrototype> currentCardPrototype;
    int32_t currentCardIdGrade = -1;
    bool isDrag = false;
    bool pointerEnabled = false;
    bool isSpell = false;
    Mathf::Vector3 lastTargetPosition;
    std::shared_ptr<Troops::TroopData> targetTroop;
    bool pointerOnCardsArea = false;
    bool isClickTargeting = false;
    bool isTutorial = false;
    std::optional<TargetCard> tutorialTargetCard;
    bool released_ = false;
};

}  // namespace Halvrek::Client::Battle
