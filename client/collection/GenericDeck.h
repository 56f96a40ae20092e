/*
 * Runs a strip of decks over scene objects that it points to but does not own, for any item type
 * derived from DeckItemUI. Requests enter at the list with a deck index and a slot index, pass
 * through bounds-checked lookups to the deck view and the slot, and do nothing when either index
 * is out of range or the slot is empty. Tab clicks go outwards through events, while pointer
 * releases arrive through a per-frame step. The list registers a handler that holds its own
 * address, so it has to stay where it was built and be torn down while the tabs still exist.
 */
#pragma once
// The deck strip for decks whose items are not card views (the emoji decks): an item that can sit in a
// slot, the slot, one deck's grid of slots, the strip with its tabs, and the controller contract.
// Unlike the card strip, a slot never destroys its item (the controller disposes it), the raised item
// goes under ObservableRoot, the tabs can be hidden and the copy notification only fades.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/collection/DecksListViewUI.h"
#include "client/collection/DeckItemUI.h"
#include "meta/model/Event.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Collection {

using GridSettings = DeckViewUI::GridSettings;

// A slot behaviour of a generic deck.
class DeckBaseSlot : public Engine::Component {
public:
    // Lets a caller read a slot's rectangle without knowing the concrete slot type.
    [[nodiscard]] virtual Engine::RectTransform* Rect() const = 0;
};

namespace GenericDeckDetail {
// All four edges count as inside, so a point on the shared border of two touching rectangles is in
// both. The search order of the caller then decides which one wins.
inline bool Contains(const Engine::Rect& r, Mathf::Vector2 p) {
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}
// A null rectangle is simply never hit, which saves the callers a check of their own.
inline bool InRect(Mathf::Vector2 point, const Engine::RectTransform* rect) {
    return rect && Contains(Halvrek::UI::ScreenRectOf(*rect, nullptr), point);
}
}  // namespace GenericDeckDetail

// A plain object beside the scene, not a behaviour: it ties an item to the root, background and
// rectangles of one slot. The item can be missing at any time, so methods that act on it fetch it
// and test it first.
template <class TSlot>
class DeckSlot {
    // Stops a wrong item type at compile time with a readable message, instead of an error deep
    // inside a member function.
    static_assert(std::is_base_of_v<DeckItemUI, TSlot>, "a deck slot holds deck items");

public:
    DeckSlot(Engine::Transform* slotRoot, Engine::RectTransform* rect, Engine::Transform* slotBg,
             Engine::RectTransform* selfRect)
        : selfRectTransform(selfRect), slotRoot(slotRoot), rect(rect), slotBgTransform(slotBg) {}
    virtual ~DeckSlot() = default;

    [[nodiscard]] TSlot* Target() const { return target.Get(); }
    [[nodiscard]] bool HasTarget() const { return target.Get() != nullptr; }
    [[nodiscard]] Engine::RectTransform* SelfRectTransform() const { return selfRectTransform; }
    [[nodiscard]] Engine::RectTransform* Rect() const { return rect; }
    [[nodiscard]] Engine::Transform* SlotRoot() const { return slotRoot; }
    [[nodiscard]] Engine::Transform* SlotBgTransform() const { return slotBgTransform; }

    // Overwrites the reference without touching an item that was there before; removing or
    // disposing the old one is up to the caller.
    virtual void Add(TSlot* item) { target = Engine::Ref<TSlot>(item); }
    // Only forgets the item: the controller disposes it.
    virtual bool Remove() {
        target = {};
        return false;
    }
    void SetCopies(int32_t copies) {
        // Zero copies means the slot is emptied, and the item itself is not told. After
        // SetCopies(0) Target() is null, while SetCopies(3) leaves the item in place and passes 3
        // on to it. An empty slot ignores any count.
        if (copies == 0) {
            Remove();
            return;
        }
        if (TSlot* item = Target()) item->SetCopies(copies);
    }
    void SetItemCopies(int32_t copies) { SetCopies(copies); }
    virtual void ShakeSlot(bool shake) {
        TSlot* item = Target();
        Engine::Animator* animator = item ? item->ShakeAnimation() : nullptr;
        // Covers both an empty slot and an item without an animator; neither can shake.
        if (!animator) return;
        // The machine is moved into the named state only when it is not there already.
        const char* state = shake ? "ShakeState" : "BaseState";
        if (animator->currentState() != state) animator->Play(state);
    }
    void SetActive(bool active) {
        if (selfRectTransform) selfRectTransform->gameObject().SetActive(active);
    }

private:
    Engine::Ref<TSlot> target;
    // These pointers belong to the scene. The slot neither creates nor destroys the objects behind
    // them, so they have to live as long as the slot is used.
    Engine::RectTransform* selfRectTransform;
    Engine::Transform* slotRoot;
    Engine::RectTransform* rect;
    Engine::Transform* slotBgTransform;
};

// One deck as a fixed row of slots, addressed by position in the vector. Methods that take a
// signed slot number go through SlotAt and ignore a bad one, or report it with false.
template <class TSlot>
class DeckView {
public:
    DeckView(Halvrek::UI::GridLayoutGroup* grid, std::vector<GridSettings> gridSettings,
             std::vector<DeckSlot<TSlot>> slots, Engine::RectTransform* selfRect)
        : selfRectTransform(selfRect), gridLayoutGroup(grid), gridSettings(std::move(gridSettings)),
          slots(std::move(slots)) {}

    // The one access by index without a bounds check: the index has to be below Slots().size().
    DeckSlot<TSlot>& operator[](size_t index) { return slots[index]; }
    // Hands out the vector itself. Growing or shrinking it can invalidate slot pointers obtained
    // earlier from TryGetSlot.
    [[nodiscard]] std::vector<DeckSlot<TSlot>>& Slots() { return slots; }
    [[nodiscard]] Engine::RectTransform* SelfRectTransform() const { return selfRectTransform; }

    void Setup(int32_t amountSlots) {
        const auto count = static_cast<int32_t>(slots.size());
        // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when
        // its upper bound lies below its lower one, as it would with no slots. With 8 slots, a
        // request for 12 becomes 8 and a request for 0 becomes 1.
        amountSlots = std::clamp(amountSlots, 1, std::max(1, count));
        Mathf::Vector2 spacing{};
        for (const GridSettings& g : gridSettings) {
            // Both ends of the range are included and the first match wins. With ranges {1, 4} and
            // {4, 8}, a count of 4 takes the first. When no range fits, the spacing stays zero.
            if (amountSlots >= g._amountSlotsRange[0] && amountSlots <= g._amountSlotsRange[1]) {
                spacing = {g._spacing[0], g._spacing[1]};
                break;
            }
        }
        if (gridLayoutGroup) gridLayoutGroup->spacing = spacing;
        // With 8 slots and a count of 5, slots 0 to 4 are switched on and 5 to 7 off. A slot that
        // is switched off keeps its item, and a later Setup with a larger count shows it again.
        for (int32_t i = 0; i < count; ++i) slots[static_cast<size_t>(i)].SetActive(i < amountSlots);
    }
    void SetItem(int32_t slot, TSlot* item) {
        if (DeckSlot<TSlot>* s = SlotAt(slot)) s->Add(item);
    }
    void SetCardCopies(int32_t slot, int32_t copies) {
        if (DeckSlot<TSlot>* s = SlotAt(slot)) s->SetCopies(copies);
    }
    void RemoveCard(int32_t slot) {
        if (DeckSlot<TSlot>* s = SlotAt(slot)) s->Remove();
    }
    bool TryGetSlot(int32_t slot, DeckSlot<TSlot>*& out) {
        out = SlotAt(slot);
        return out != nullptr;
    }
    bool TryGetSlotRoot(int32_t slot, Engine::Transform*& root) {
        DeckSlot<TSlot>* s = SlotAt(slot);
        // A bad slot number and a slot without a root give the same result: null and false.
        root = s ? s->SlotRoot() : nullptr;
        return root != nullptr;
    }
    bool TryGetSlotRect(int32_t slot, Engine::RectTransform*& rect) {
        DeckSlot<TSlot>* s = SlotAt(slot);
        rect = s ? s->Rect() : nullptr;
        return rect != nullptr;
    }
    bool TryGetCardView(int32_t slot, TSlot*& item) {
        DeckSlot<TSlot>* s = SlotAt(slot);
        // False also for a slot that exists but is empty, so a true result guarantees an item.
        item = s ? s->Target() : nullptr;
        return item != nullptr;
    }
    // The last slot whose rectangle holds the screen point.
    bool TryGetSlotIndex(Mathf::Vector2 point, int32_t& slot) const {
        // Stays -1 when no slot is hit. The loop does not stop at a hit, so if slots 2 and 3 both
        // contain the point, the answer is 3.
        slot = -1;
        for (size_t i = 0; i < slots.size(); ++i)
            if (GenericDeckDetail::InRect(point, slots[i].Rect())) slot = static_cast<int32_t>(i);
        return slot >= 0;
    }
    void ShakeAllSlots(bool shake) {
        for (DeckSlot<TSlot>& s : slots) s.ShakeSlot(shake);
    }
    void ShakeSlot(int32_t slot, bool shake) {
        if (DeckSlot<TSlot>* s = SlotAt(slot)) s->ShakeSlot(shake);
    }
    void SetActive(bool active) {
        if (selfRectTransform) selfRectTransform->gameObject().SetActive(active);
    }

private:
    DeckSlot<TSlot>* SlotAt(int32_t slot) {
        // The lower bound is tested before the cast, because a negative number turned into size_t
        // would become a huge index. Slot -1 yields null.
        return slot >= 0 && slot < static_cast<int32_t>(slots.size()) ? &slots[static_cast<size_t>(slot)] : nullptr;
    }

    Engine::RectTransform* selfRectTransform;
    Halvrek::UI::GridLayoutGroup* gridLayoutGroup;
    std::vector<GridSettings> gridSettings;
    // Stored by value as the base type, so an object of a class derived from DeckSlot would be cut
    // down to the base here and lose its overrides.
    std::vector<DeckSlot<TSlot>> slots;
};

// The strip as a whole: it picks the deck, forwards slot requests to it, and owns the copy
// notification and the replace step. The tabs, backgrounds, notification and tween manager are
// optional, and methods that need a missing one skip that part.
template <class TSlot>
class DeckList {
public:
    // Keep the list where it was built: the tabs' handler points at it.
    DeckList(DeckSelectorViewUI* selector, Engine::RectTransform* decksRect, std::vector<DeckView<TSlot>> views,
             Engine::RectTransform* root, Engine::Transform* observableRoot, Engine::GameObject* activeBG,
             Engine::GameObject* inactiveBG, Halvrek::UI::CanvasGroup* notification)
        : ObservableRoot(observableRoot), deckSelectorView(selector), decksRectTransform(decksRect),
          view(std::move(views)), activeBG(activeBG), inactiveBG(inactiveBG), completedCopyNotification(notification),
          root_(root) {
        // The selector has to listen to its buttons before its own event carries any clicks. The
        // handler captures this, and the token is kept so that TearDown can remove the handler
        // again.
        if (deckSelectorView) {
            deckSelectorView->ListenToButtons();
            tabToken_ = deckSelectorView->OnSelectDeck.Subscribe([this](int32_t index) { OnClickDeckTab.Invoke(index); });
        }
    }
    // A copy would leave the tabs calling the first object. Deleting the copy operations also
    // keeps the compiler from generating moves, so the address the handler captured stays right.
    DeckList(const DeckList&) = delete;
    DeckList& operator=(const DeckList&) = delete;
    // A second run after the owner's TearDown is harmless, because the token is 0 by then and the
    // selector, which may already be gone, is not touched.
    ~DeckList() { TearDown(); }

    Engine::Transform* ObservableRoot = nullptr;
    bool isFirstButtonUpSkipped = false;
    SharedLogic::Event<int32_t> OnClickDeckTab;
    SharedLogic::Event<Mathf::Vector2> OnReplaceCard;

    // The pointer is kept, not owned. Without a manager the notification changes its alpha at once
    // instead of fading.
    void SetTweenManager(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    [[nodiscard]] std::vector<DeckView<TSlot>>& View() { return view; }
    [[nodiscard]] Engine::RectTransform* Root() const { return root_; }
    // An empty handle has no task to ask, so Valid() is tested first.
    [[nodiscard]] bool IsNotificationRunning() const { return notification_.Valid() && !notification_.IsCompleted(); }

    bool TryGetDeck(int32_t deckIndex, DeckView<TSlot>*& deck) {
        // The pointer leads into the list's own vector. An index outside it, such as -1 or the
        // number of decks, gives null and false.
        deck = deckIndex >= 0 && deckIndex < static_cast<int32_t>(view.size()) ? &view[static_cast<size_t>(deckIndex)]
                                                                               : nullptr;
        return deck != nullptr;
    }
    void SetActiveDeck(int32_t index) {
        // Visits every deck so that the others are switched off. An index that matches none, such
        // as -1, hides them all.
        for (size_t i = 0; i < view.size(); ++i) view[i].SetActive(static_cast<int32_t>(i) == index);
    }
    void UpdateDeckSelector(int32_t id, int32_t armyCost, int32_t minCost) {
        if (deckSelectorView) deckSelectorView->UpdateDeckSelectorView(id, armyCost, minCost);
    }
    [[nodiscard]] bool PositionInDeckRect(Mathf::Vector2 point) const {
        return GenericDeckDetail::InRect(point, decksRectTransform);
    }
    [[nodiscard]] static bool PositionInSlotRect(Mathf::Vector2 point, const Engine::RectTransform& rect) {
        return GenericDeckDetail::InRect(point, &rect);
    }
    bool TryGetSlotIndex(int32_t deckIndex, Mathf::Vector2 point, int32_t& slot) {
        slot = -1;
        DeckView<TSlot>* deck = nullptr;
        // The point has to lie in the strip's rectangle before any slot is tested, so a slot
        // reaching beyond that rectangle is not hit there. The output is already -1 on both early
        // exits.
        if (!PositionInDeckRect(point) || !TryGetDeck(deckIndex, deck)) return false;
        return deck->TryGetSlotIndex(point, slot);
    }
    // The first deck view whose own rectangle holds the point.
    bool TryGetSlotIndex(Mathf::Vector2 point, int32_t& index) const {
        // This overload yields the index of a deck, not of a slot, although it shares its name
        // with the one above. It stops at the first hit, while the slot search keeps the last.
        index = -1;
        for (size_t i = 0; i < view.size(); ++i) {
            if (GenericDeckDetail::InRect(point, view[i].SelfRectTransform())) {
                index = static_cast<int32_t>(i);
                return true;
            }
        }
        return false;
    }
    void UpdateSlotCopies(int32_t deck, int32_t slot, int32_t copies) {
        // Zero copies empties the slot, following the rule in DeckSlot::SetCopies.
        if (DeckView<TSlot>* d = DeckAt(deck)) d->SetCardCopies(slot, copies);
    }
    void PlayDeckCardChangeAnimation(int32_t deck, int32_t slot) {
        TSlot* item = nullptr;
        // The lookup result is part of the condition, so the item is known to be present when it
        // is called.
        if (DeckView<TSlot>* d = DeckAt(deck); d && d->TryGetCardView(slot, item)) item->OnNormalDeckItemChanged();
    }
    void EnableAllSlotsShake(int32_t deck) {
        if (DeckView<TSlot>* d = DeckAt(deck)) d->ShakeAllSlots(true);
    }
    void DisableAllSlotsShake(int32_t deck) {
        if (DeckView<TSlot>* d = DeckAt(deck)) d->ShakeAllSlots(false);
    }
    void EnableSlotShake(int32_t deck, int32_t slot) {
        if (DeckView<TSlot>* d = DeckAt(deck)) d->ShakeSlot(slot, true);
    }
    void DisableSlotShake(int32_t deck, int32_t slot) {
        if (DeckView<TSlot>* d = DeckAt(deck)) d->ShakeSlot(slot, false);
    }
    void HighlightArmyBg(bool highlight) {
        // The two backgrounds are always given opposite states; either of them may be missing.
        if (activeBG) activeBG->SetActive(highlight);
        if (inactiveBG) inactiveBG->SetActive(!highlight);
    }
    void SetActiveDeckSelector(bool active) {
        if (deckSelectorView) deckSelectorView->gameObject().SetActive(active);
    }
    [[nodiscard]] bool DeckSelectorActive() const { return deckSelectorView && deckSelectorView->gameObject().activeSelf(); }
    // The generic strip draws no slot highlight (the card strip lights its slot's frame).
    void HighlightSlot(int32_t /*slot*/, bool /*highlight*/) {}
    [[nodiscard]] int32_t GetDeckSelectorSiblingIndex() const {
        // Without tabs the answer is 0, which is also the index of a real first child.
        // DeckSelectorActive tells the two apart only when the tabs are switched on.
        return deckSelectorView ? static_cast<int32_t>(deckSelectorView->transform().GetSiblingIndex()) : 0;
    }
    void SetDeckSelectorSiblingIndex(int32_t index) {
        // Negative values are refused before the cast, since -1 would turn into the largest
        // size_t.
        if (deckSelectorView && index >= 0) deckSelectorView->transform().SetSiblingIndex(static_cast<size_t>(index));
    }

    // The action is not used: the notification is the same for every change.
    void ShowCompletedCopyNotification(int32_t deckId, int32_t countSlots, const std::function<void()>& /*action*/) {
        for (TSlot* item : ItemsOf(deckId, countSlots)) item->Obscure(true, false);
        // The notification waits on the loop of the selector's world, so it can run only when
        // there is a selector.
        if (deckSelectorView) notification_ = Notification(deckId, countSlots);
    }
    void StopCompletedCopyNotification(int32_t deckId, int32_t countSlots) {
        for (TSlot* item : ItemsOf(deckId, countSlots)) item->Obscure(false, false);
        // The fade is killed before the alpha is set; a tween still running would write its own
        // value over the 0.
        if (fadeTween_) fadeTween_->Kill();
        if (completedCopyNotification) completedCopyNotification->alpha = 0;
        if (notification_.Valid()) notification_.Reset();
    }

    // The per-frame step of the owning view: while a replace handler is attached, every second release
    // of the primary pointer is reported.
    void Step(bool pointerReleased, Mathf::Vector2 pointer) {
        // Without a handler the method returns before it looks at the flag, so releases during
        // that time are not counted.
        if (!OnReplaceCard.HasSubscribers() || !pointerReleased) return;
        if (isFirstButtonUpSkipped) {
            // With a handler attached and the flag false, release 1 sets it, release 2 clears it
            // and is reported, release 3 sets it again. It is cleared before the event goes out,
            // so a handler that reads or sets the flag is not overwritten afterwards.
            isFirstButtonUpSkipped = false;
            OnReplaceCard.Invoke(pointer);
        } else {
            isFirstButtonUpSkipped = true;
        }
    }
    // The step over the input of the tabs' world.
    void Update() {
        // The pointer input is read from the selector's world, so without tabs there is nothing to
        // read.
        if (!deckSelectorView) return;
        const auto& input = deckSelectorView->world().input;
        Step(input.pointerReleased, input.mousePosition);
    }
    // Called by the owning view when it is destroyed.
    void TearDown() {
        // The handler holds this list's address and must be gone before the list is. The token is
        // then set to 0, which marks it as removed and lets the method run again from the
        // destructor.
        if (deckSelectorView && tabToken_) deckSelectorView->OnSelectDeck.Unsubscribe(tabToken_);
        tabToken_ = 0;
        if (fadeTween_) fadeTween_->Kill();
        if (notification_.Valid()) notification_.Reset();
    }

private:
    // Turns the bool and output pair of TryGetDeck into a pointer, so the forwarding methods can
    // test it in one line.
    DeckView<TSlot>* DeckAt(int32_t deck) {
        DeckView<TSlot>* d = nullptr;
        return TryGetDeck(deck, d) ? d : nullptr;
    }
    // Collects the items present in the first countSlots slots. With a count of 4 and slot 2
    // empty, three items come back; an unknown deck or a count of 0 gives an empty list.
    std::vector<TSlot*> ItemsOf(int32_t deckId, int32_t countSlots) {
        std::vector<TSlot*> out;
        DeckView<TSlot>* deck = DeckAt(deckId);
        if (!deck) return out;
        for (int32_t i = 0; i < countSlots; ++i) {
            TSlot* item = nullptr;
            // Numbers past the last slot fail the lookup as an empty slot does, so countSlots may
            // exceed the real number of slots.
            if (deck->TryGetCardView(i, item)) out.push_back(item);
        }
        return out;
    }
    void Fade(float alpha) {
        if (!completedCopyNotification) return;
        // The earlier fade is stopped first, otherwise two tweens would write different alphas to
        // the same group.
        if (fadeTween_) fadeTween_->Kill();
        fadeTween_ = {};
        // Without tweens the notification still shows and hides, at once.
        if (tweens_)
            fadeTween_ = Halvrek::UI::DOFade(*tweens_, *completedCopyNotification, alpha, 0.15f);
        else
            completedCopyNotification->alpha = alpha;
    }
    // Covers the items, shows the notification, waits 1300 ms and then reverses both. The fade in
    // takes 0.15 s of that wait, and the items are uncovered as the fade out begins, not when it
    // ends. The arguments are taken by value because the coroutine goes on after the call that
    // started it.
    Tasks::Task<void> Notification(int32_t deckId, int32_t countSlots) {
        for (TSlot* item : ItemsOf(deckId, countSlots)) item->Obscure(true, false);
        Fade(1);
        co_await deckSelectorView->world().loop().Delay(std::chrono::milliseconds(1300));
        Fade(0);
        // The items are looked up again instead of being kept across the wait, since a slot may
        // have been emptied or refilled in the meantime and an old pointer could lead to a
        // disposed item.
        for (TSlot* item : ItemsOf(deckId, countSlots)) item->Obscure(false, false);
    }

    DeckSelectorViewUI* deckSelectorView;
    Engine::RectTransform* decksRectTransform;
    std::vector<DeckView<TSlot>> view;
    Engine::GameObject* activeBG;
    Engine::GameObject* inactiveBG;
    Halvrek::UI::CanvasGroup* completedCopyNotification;
    Engine::RectTransform* root_;
    Engine::TweenManager* tweens_ = nullptr;
    Engine::TweenHandle fadeTween_;
    // Kept as a member because the coroutine uses this list after its wait, and so that
    // StopCompletedCopyNotification and TearDown can reset it.
    Tasks::Task<void> notification_;
    // Zero stands for no subscription; TearDown tests this before it touches the selector.
    SharedLogic::Event<int32_t>::Token tabToken_ = 0;
};

// The controller of a generic deck strip.
template <class T>
class IDeckController {
    // The same limit on the item type as in DeckSlot, so a controller cannot be declared for items
    // that no slot would accept.
    static_assert(std::is_base_of_v<DeckItemUI, T>, "a deck controller drives deck items");

public:
    // Allows an implementation to be deleted through a pointer to this interface.
    virtual ~IDeckController() = default;
    // The events are real members, not part of the abstract contract: an implementation inherits
    // them and raises them itself.
    SharedLogic::Event<> OnDeckEmojiSelect;
    SharedLogic::Event<> OnDeckEmojiBeginDrag;
    // Handlers receive the text by reference, so one that needs it after the call has to make a
    // copy.
    SharedLogic::Event<const std::string&> OnDeckEmojiChanged;
    SharedLogic::Event<> OnDeckChanged;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Show() = 0;
    virtual void EnableAllSlotsShake() = 0;
    virtual void DisableAllSlotsShake() = 0;
    virtual void EnableSlotShake(int32_t idSlot) = 0;
    virtual void DisableSlotShake(int32_t idSlot) = 0;
    virtual void SetUseAndRemoveEmoji(T* newEmoji) = 0;
    virtual void OnClickBG() = 0;
    virtual void Obscure(bool status, const std::string& code) = 0;
    virtual void SetHighlightedEmojiCode(const std::string& emojiCode) = 0;
    virtual void HighlightArmyBg(bool highlight) = 0;
};

}  // namespace Halvrek::Client::Collection
