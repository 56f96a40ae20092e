#pragma once
// What the hand controller uses of the hand's views: the hand card views (made by the battle card
// factory), the hand strip's view, the pointer of the touching finger, the scene's aiming marks and
// the battle marks. The views themselves belong to the battle screen's UI.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/views/TroopData.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle {

// The hand settings of the running battle.
struct HandSettings {
    int32_t NumberDisplayedSlots = 0;
    bool GroupCards = false;
    bool ShowNextSlot = false;
};

// One hand card view.
class IHandCard {
public:
    virtual ~IHandCard() = default;
    virtual void SetCopies(int32_t copies) = 0;
    virtual void PlayCardAppearAnimation() = 0;
    virtual void Destroy() = 0;
};

// Makes hand card views (the battle card factory); false when it cannot.
class IHandCardFactory {
public:
    virtual ~IHandCardFactory() = default;
    virtual bool TryCreateBattleHandCardUI(const std::string& cardCode, int32_t cardsAmount, int32_t idGrade, bool underNextRoot,
                                           std::shared_ptr<IHandCard>& card) = 0;
};

struct HandSlotData {
    std::vector<int32_t> Indices;  // the army slot ids this display slot shows
    std::string CardCode;
    int32_t CardGrade = 0;
    std::shared_ptr<IHandCard> CardUI;
    bool IsVisible = false;
    int32_t DisplayOrder = 0;
    bool SetPositionHard = false;
    void SetVisible(int32_t displayOrder) {
        DisplayOrder = displayOrder;
        IsVisible = true;
    }
    void SetNotVisible(int32_t displayOrder) {
        DisplayOrder = displayOrder;
        IsVisible = false;
    }
};

// The hand strip of the battle screen.
class IHandView {
public:
    virtual ~IHandView() = default;
    virtual void ClearNotUsedSlots(std::vector<HandSlotData>& slots) = 0;
    // The view clears each laid-out slot's SetPositionHard once it has placed the card.
    virtual void UpdateVisibleSlots(std::vector<HandSlotData>& slots) = 0;
    virtual void UpdateNextSlots(const std::vector<HandSlotData>& slots, bool isShow) = 0;
    virtual void SetupHolder() = 0;
    virtual void UpdateHolder() = 0;
    virtual void UpdateCardPlaceholders(int32_t count) = 0;
    virtual void SetupHandShadow(bool hasEmoji, bool isEndlessDeck) = 0;
    virtual void SelectSlot(int32_t index, bool status) = 0;
    virtual void BounceSlotWhenSelected(int32_t index) = 0;
    [[nodiscard]] virtual bool IsPointerOnCardsArea(Mathf::Vector3 screenPosition) const = 0;
    virtual void SetDraggableCard(std::shared_ptr<IHandCard> card, bool hideImmediately) = 0;
    virtual void MoveDraggableCard(Mathf::Vector3 screenPosition) = 0;
    virtual void ReleaseDraggableCard() = 0;
    // The shown whole mana.
    [[nodiscard]] virtual int32_t ManaInt() const = 0;
};

// The screen position of a touching finger by its index; (0, 0) when no such finger touches.
class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    [[nodiscard]] virtual Mathf::Vector3 GetScreenPosition(int32_t pointerId) const = 0;
};

// Touch input's await-reserve mode as the hand takes it over: while it is on, touches on the field
// belong to the hand (no camera or squad gestures), and the three handlers get its field touches.
class IAwaitReserveTouches {
public:
    virtual ~IAwaitReserveTouches() = default;
    virtual void SetAwaitReserve(bool status) = 0;
    [[nodiscard]] virtual bool IsAwaitReserve() const = 0;
    virtual void SetHandlers(std::function<void()> down, std::function<void()> held, std::function<void()> up) = 0;
    virtual void ClearHandlers() = 0;
};

// The scene's aiming marks while a card is aimed: the map border, the reserve target point and the
// tutorial's spawn point (the battle scene UI manager).
class ICardPlaySceneUI {
public:
    virtual ~ICardPlaySceneUI() = default;
    virtual void ShowMapBorder(bool status, bool isSpell, bool isOrder) = 0;
    virtual void ShowReserveTargetPoint(bool isSpell, bool status, const std::string& name, int32_t cardLevel, float radius,
                                        int32_t targetMana) = 0;
    virtual void ShowReserveTargetPoint(bool status, bool isCardReturn, const Troops::TroopData* targetTroopData) = 0;
    virtual void SetPositionReserveTargetPoint(Mathf::Vector3 position) = 0;
    virtual void ShowNotEnoughManaReserveTargetPoint(bool status, int32_t currentMana) = 0;
    // The aimed card's picture on the reserve target point.
    virtual void ShowReserveTargetPointPicture(const std::string& sprite) = 0;
    virtual void SetTutorialSpawnSquadTargetPosition(const std::string& code, Mathf::Vector3 position) = 0;
};

// The battle marks a card play shows.
class ICardPlayMarks {
public:
    virtual ~ICardPlayMarks() = default;
    virtual void ShowNotEnoughMana(Mathf::Vector3 screenPosition) = 0;
    virtual void ShowLockedInTutorial() = 0;
    // The enemy troop a squad card would be dropped on: its view's selection and its banner selected as
    // the card's target, or both cleared.
    virtual void SelectTargetTroop(const Troops::TroopData& troop, bool status) = 0;
};

// The card being played, as the cards director knows it.
struct HandCardPrototype {
    std::string Code;
    int32_t Mana = 0;
    bool IsSpell = false;
    float Area = 0;
    std::string Name;  // shown on the reserve target point
    std::string Picture = {};  // the card's picture there; empty where the content has none
};

}  // namespace Halvrek::Client::Battle
