/*
 * Shows the player's decks as a strip of slot grids that can be addressed by deck index and slot
 * index. The types nest: the list holds deck views, a deck view holds slots, and a slot refers to
 * at most one card. A tab click travels the other way as a deck index, through events with the
 * same signature on the button, the tab group and the list. The objects are made to be cloned, so
 * much of the code decides which references a copy keeps, which are remapped to the copy's own
 * objects and which it finds again in Awake.
 */
#pragma once
// The scene behaviours of the deck strip: the list of deck views with the deck tabs, the army-cost
// thermometer and the copy notification; one deck's grid of slots; one slot.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/collection/ClipPlayer.h"
#include "client/collection/DeckCardUI.h"
#include "meta/model/Event.h"
#include "platform/engine/CloneMap.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Collection {

class DeckSlotViewUI final : public Engine::Behaviour<DeckSlotViewUI> {
public:
    // The result can be null, because a slot starts with no card, so callers test it before use.
    [[nodiscard]] DeckCardUI* CardView() const { return cardView.Get(); }
    [[nodiscard]] Engine::Transform& SlotRoot() const { return transform(); }
    // Gives null when the slot's object carries a plain transform instead of a rectangle. Code
    // that does hit tests with it has to handle that case.
    [[nodiscard]] Engine::RectTransform* Rect() const { return dynamic_cast<Engine::RectTransform*>(&transform()); }
    // The empty-slot background: the first child.
    [[nodiscard]] Engine::Transform* SlotBgTransform() const { return transform().GetChild(0); }

    void AddCard(DeckCardUI* card);
    void RemoveCard();
    void SetCardsCopies(int32_t copies);
    void ShakeSlot(bool shake);

private:
    // Held through a Ref instead of a bare pointer, and read through Get() whenever it is needed.
    Engine::Ref<DeckCardUI> cardView;
};

class DeckViewUI final : public Engine::Behaviour<DeckViewUI> {
public:
    // One spacing rule: the first array is the lowest and highest slot count it covers, the second
    // is the x and y spacing. The generic deck in GenericDeck.h uses this same type through an
    // alias and counts both ends as inside, so {4, 6} covers 4, 5 and 6. A change to the layout of
    // these arrays touches both strips.
    struct GridSettings {
        std::array<int32_t, 2> _amountSlotsRange{0, 0};
        std::array<float, 2> _spacing{0, 0};
    };
    Engine::Vector2 gridSpacing;  // the grid layout's spacing
    // The slots' grid; the deck's own grid when the template names none.
    Halvrek::UI::GridLayoutGroup* _gridLayoutGroup = nullptr;
    std::vector<GridSettings> _gridSettings;
    std::vector<DeckSlotViewUI*> _slots;

    void Setup(int32_t amountSlots);
    void SetCard(int32_t slot, DeckCardUI* card);
    void SetCardCopies(int32_t slot, int32_t copies);
    void RemoveCard(int32_t slot);
    // The Try methods report success in the return value and the object through the reference, so
    // the output is meant to be used after a true result. The nodiscard mark makes the compiler
    // warn when a caller drops the answer.
    [[nodiscard]] bool TryGetSlot(int32_t slot, DeckSlotViewUI*& view) const;
    [[nodiscard]] bool TryGetSlotRoot(int32_t slot, Engine::Transform*& root) const;
    [[nodiscard]] bool TryGetSlotRect(int32_t slot, Engine::RectTransform*& rect) const;
    [[nodiscard]] bool TryGetCardView(int32_t slot, DeckCardUI*& card) const;
    // The last slot whose rectangle holds the screen point.
    [[nodiscard]] bool TryGetSlotIndex(Mathf::Vector2 point, int32_t& slot) const;
    void ShakeAllSlots(bool shake);
    void ShakeSlot(int32_t slot, bool shake);
    // A clone takes its own slots (the slot views below it, when there are any).
    void Awake() override;
    // Moves the grid pointer from the template's object to the matching one in the clone. The slot
    // list is not part of this call because Awake gives a clone its own slots.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_gridLayoutGroup); }
};

class SelectDeckButton final : public Engine::Behaviour<SelectDeckButton> {
public:
    int32_t _deckIndex = 0;
    Halvrek::UI::Button* button = nullptr;
    // The copy constructor below does not name this event, so a copied button starts with an empty
    // event and does not report to the original's subscribers.
    SharedLogic::Event<int32_t> OnSelectDeck;
    // Has to be spelled out, because declaring a copy constructor stops the compiler from
    // supplying a default one.
    SelectDeckButton() = default;
    // A copy takes its own object's button, not the original's.
    SelectDeckButton(const SelectDeckButton& other)
        : Behaviour(other), _deckIndex(other._deckIndex), button(other.OwnButton() ? nullptr : other.button) {}
    void Awake() override;

private:
    // True when the button sits on this same object. The copy constructor asks the original this
    // question: if true, the copy's pointer starts null, and if the button belongs to some other
    // object, the copy keeps pointing at it.
    [[nodiscard]] bool OwnButton() const { return button && button == gameObject().GetComponent<Halvrek::UI::Button>(); }
    // Also absent from the copy constructor's list, so a copy starts at 0 and does not carry the
    // original's listener number.
    int listener_ = 0;
};

class DeckSelectorViewUI final : public Engine::Behaviour<DeckSelectorViewUI> {
public:
    std::vector<Halvrek::UI::Text*> _deckButtonTexts;
    std::vector<Halvrek::UI::Image*> _currentDecks;
    std::string _selectedImage = "deck-selected", _incompleteImage = "deck-incomplete", _defaultImage = "deck-default";
    Mathf::Color _greyTextColor{0.5f, 0.5f, 0.5f, 1}, _whiteTextColor{1, 1, 1, 1};
    std::vector<SelectDeckButton*> decksButtons;
    SharedLogic::Event<int32_t> OnSelectDeck;

    void UpdateDeckSelectorView(int32_t idCurrentDeck, int32_t armyCost, int32_t minCost);
    // Passes the tabs' clicks on (once).
    void ListenToButtons();
    // A copy's tabs are its own objects, not its template's.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_deckButtonTexts, _currentDecks, decksButtons); }

private:
    // Remembers that the tabs are already being listened to, so a repeated ListenToButtons does
    // not pass one click on twice. The generic strip also calls that method from its constructor.
    bool listening_ = false;
};

class DecksListViewUI final : public Engine::Behaviour<DecksListViewUI>, public IInjectable {
public:
    DeckSelectorViewUI* deckSelector = nullptr;
    Engine::RectTransform* decksRect = nullptr;  // defaults to the view's own rectangle
    std::vector<DeckViewUI*> _decks;
    Engine::GameObject* thermometerGO = nullptr;
    ClipPlayer* thermometerClips = nullptr;
    Engine::Transform* selectedCardRoot = nullptr;
    Halvrek::UI::Text* averageCostText = nullptr;
    Halvrek::UI::Text* currentCostText = nullptr;
    Halvrek::UI::Text* minCostText = nullptr;
    Halvrek::UI::Text* maxCostText = nullptr;
    Halvrek::UI::Image* thermometerBar = nullptr;
    float _termometrHeight = 300;
    Engine::GameObject* armyBgHighlighted = nullptr;
    Engine::GameObject* armyBgNormal = nullptr;
    Halvrek::UI::CanvasGroup* copyNotification = nullptr;

    bool isFirstButtonUpSkipped = false;
    SharedLogic::Event<int32_t> OnClickDeckTab;
    SharedLogic::Event<Mathf::Vector2> OnReplaceCard;
    int32_t startDeckCost = 0, targetDeckCost = 0, minDeckCost = 0, maxDeckCost = 0;

    DecksListViewUI() = default;
    // A member that a hand-written copy constructor does not mention gets its default value. A new
    // field that clones should inherit therefore has to be added to the definition as well.
    DecksListViewUI(const DecksListViewUI& other);
    // Stores the address without taking ownership, so the manager has to outlive this view or be
    // replaced before it goes.
    void SetTweenManager(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    void InjectDependencies(DI::DiContainer& container) override;

    [[nodiscard]] bool TryGetDeck(int32_t deckIndex, DeckViewUI*& deck) const;
    void SetActiveDeck(int32_t index);
    void UpdateDeckSelector(int32_t id, int32_t armyCost, int32_t minCost) {
        // A strip without tabs is allowed; the update is then dropped silently.
        if (deckSelector) deckSelector->UpdateDeckSelectorView(id, armyCost, minCost);
    }
    [[nodiscard]] bool PositionInDeckRect(Mathf::Vector2 point) const;
    // Static because the answer depends on the point and the given rectangle alone, not on which
    // deck is showing.
    [[nodiscard]] static bool PositionInSlotRect(Mathf::Vector2 point, const Engine::RectTransform& slotRect);
    [[nodiscard]] bool TryGetSlotIndex(int32_t deckIndex, Mathf::Vector2 point, int32_t& slot) const;
    void UpdateSlotCopies(int32_t deck, int32_t slot, int32_t copies);
    void PlayDeckCardChangeAnimation(int32_t deck, int32_t slot);
    void EnableAllSlotsShake(int32_t deck);
    void DisableAllSlotsShake(int32_t deck);
    void EnableSlotShake(int32_t deck, int32_t slot);
    void DisableSlotShake(int32_t deck, int32_t slot);
    void HighlightArmyBg(bool highlighted);
    void ShowThermometer(bool shown) {
        if (thermometerGO) thermometerGO->SetActive(shown);
    }
    void SetCostArmy(int32_t previousCost, float percent, int32_t armyCost, int32_t minCost, int32_t maxCost);
    void SetArmyCostView(int32_t armyCost, int32_t minCost, int32_t maxCost);
    void SetMinMaxArmyCost(int32_t minCost, int32_t maxCost);
    void SetAverageArmyCost(const std::string& rounded, const std::string& fraction);
    void SetAverageEmptyArmyCost();
    void SetCurrentArmyCost(int32_t cost);
    void ShowCompletedCopyNotification(int32_t deckId, int32_t countSlots);
    void StopCompletedCopyNotification(int32_t deckId, int32_t countSlots);
    void ChangeParentSelectableCard(bool isSelect, DeckCardUI* card);
    // Valid() comes first because the handle is empty until a notification has been started, and
    // an empty handle has no task to ask about completion.
    [[nodiscard]] bool IsNotificationRunning() const { return notification_.Valid() && !notification_.IsCompleted(); }

    // A clone finds its own widgets: each field is the object below the view named like it, when there
    // is one; the decks are the deck views below it.
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<DeckCardUI*> CardsOf(int32_t deckId, int32_t countSlots) const;
    Tasks::Task<void> Notification(int32_t deckId, int32_t countSlots);
    void KillTweens();

    // Starts null and is not owned, so code that animates has to be ready for a missing manager.
    Engine::TweenManager* tweens_ = nullptr;
    Engine::TweenHandle moveTween_, sizeTween_, fadeTween_, scaleTween_;
    Tasks::Task<void> notification_;
    Engine::Ref<DeckCardUI> raisedCard_;
    Engine::Transform* raisedCardParent_ = nullptr;
    bool tabsForwarded_ = false;
};

}  // namespace Halvrek::Client::Collection
