#pragma once
// The emoji decks' strip on screen: one slot (an item in a slot rectangle), one deck's slot grid, and the
// list of deck views with the deck tabs, the deck area, the root for floating items and the
// copy-completed notification; plus the scene behaviours of the emoji panel that build them.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "client/collection/DecksListViewUI.h"
#include "client/social/emoji/EmojiBaseUI.h"
#include "client/ui/ViewLink.h"
#include "meta/model/Event.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {

namespace DeckGeometry {
[[nodiscard]] inline bool Contains(const Engine::RectTransform& rect, Mathf::Vector2 p) {
    const Engine::Rect r = Halvrek::UI::ScreenRectOf(rect, nullptr);
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}
}  // namespace DeckGeometry

template <class TSlot>
class DeckSlot {
public:
    DeckSlot(Engine::Transform* slotRoot, Engine::RectTransform* rect, Engine::Transform* background,
             Engine::RectTransform* selfRectTransform)
        : slotRoot_(slotRoot), rect_(rect), background_(background), self_(selfRectTransform) {}

    [[nodiscard]] TSlot* Target() const { return target_.Get(); }
    [[nodiscard]] bool HasTarget() const { return Target() != nullptr; }
    [[nodiscard]] Engine::Transform* SlotRoot() const { return slotRoot_; }
    [[nodiscard]] Engine::RectTransform* Rect() const { return rect_; }
    [[nodiscard]] Engine::Transform* Background() const { return background_; }
    [[nodiscard]] Engine::RectTransform* SelfRectTransform() const { return self_; }
    void Add(TSlot* item) { target_ = item; }
    void Remove() { target_ = {}; }
    void SetCopies(int32_t copies) {
        if (copies == 0) {
            Remove();
        } else if (TSlot* item = Target()) {
            item->SetCopies(copies);
        }
    }
    void ShakeSlot(bool shake) {
        TSlot* item = Target();
        Engine::Animator* animator = item ? item->ShakeAnimation() : nullptr;
        if (!animator) return;
        const char* state = shake ? "ShakeState" : "BaseState";
        if (animator->currentState() != state) animator->Play(state);
    }

private:
    Engine::Transform* slotRoot_;
    Engine::RectTransform* rect_;
    Engine::Transform* background_;
    Engine::RectTransform* self_;
    Engine::Ref<TSlot> target_;
};

// Spacing of the grid for a range of slot counts.
struct DeckGridSettings {
    int32_t minSlots = 0, maxSlots = 0;
    Engine::Vector2 spacing{};
};

template <class TSlot>
class DeckView {
public:
    DeckView(Halvrek::UI::GridLayoutGroup* grid, std::vector<DeckGridSettings> gridSettings, std::vector<DeckSlot<TSlot>*> slots,
             Engine::RectTransform* rect)
        : grid_(grid), gridSettings_(std::move(gridSettings)), slots_(std::move(slots)), rect_(rect) {}

    [[nodiscard]] const std::vector<DeckSlot<TSlot>*>& Slots() const { return slots_; }
    [[nodiscard]] DeckSlot<TSlot>* Slot(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < slots_.size() ? slots_[static_cast<size_t>(index)] : nullptr;
    }
    [[nodiscard]] Engine::RectTransform* Rect() const { return rect_; }
    [[nodiscard]] int32_t ShownSlots() const { return shown_; }

    void Setup(int32_t amountSlots) {
        if (slots_.empty()) return;
        shown_ = std::clamp<int32_t>(amountSlots, 1, static_cast<int32_t>(slots_.size()));
        for (size_t i = 0; i < slots_.size(); ++i)
            if (Engine::Transform* root = slots_[i]->SlotRoot()) root->gameObject().SetActive(static_cast<int32_t>(i) < shown_);
        if (grid_)
            for (const DeckGridSettings& s : gridSettings_)
                if (shown_ >= s.minSlots && shown_ <= s.maxSlots) grid_->spacing = s.spacing;
    }
    void SetItem(int32_t slotIndex, TSlot* item) {
        if (auto* slot = Slot(slotIndex)) slot->Add(item);
    }
    void SetCardCopies(int32_t slotIndex, int32_t copies) {
        if (auto* slot = Slot(slotIndex)) slot->SetCopies(copies);
    }
    bool TryGetSlotRoot(int32_t slotIndex, Engine::Transform*& root) const {
        auto* slot = Slot(slotIndex);
        root = slot ? slot->SlotRoot() : nullptr;
        return root != nullptr;
    }
    bool TryGetSlotRect(int32_t slotIndex, Engine::RectTransform*& rect) const {
        auto* slot = Slot(slotIndex);
        rect = slot ? slot->Rect() : nullptr;
        return rect != nullptr;
    }
    bool TryGetCardView(int32_t slotIndex, TSlot*& item) const {
        auto* slot = Slot(slotIndex);
        item = slot ? slot->Target() : nullptr;
        return item != nullptr;
    }
    void ShakeAllSlots(bool shake) {
        for (auto* slot : slots_) slot->ShakeSlot(shake);
    }
    void ShakeSlot(int32_t index, bool shake) {
        if (auto* slot = Slot(index)) slot->ShakeSlot(shake);
    }

private:
    Halvrek::UI::GridLayoutGroup* grid_;
    std::vector<DeckGridSettings> gridSettings_;
    std::vector<DeckSlot<TSlot>*> slots_;
    Engine::RectTransform* rect_;
    int32_t shown_ = 0;
};

template <class TSlot>
class DeckList {
public:
    static constexpr float CopyNotificationTime = 0.5f;
    struct Parts {
        Engine::RectTransform* root = nullptr;
        Collection::DeckSelectorViewUI* deckSelector = nullptr;
        Engine::RectTransform* decksRect = nullptr;
        std::vector<DeckView<TSlot>*> decks;
        Engine::Transform* observableRoot = nullptr;
        Engine::GameObject* activeBackground = nullptr;
        Engine::GameObject* inactiveBackground = nullptr;
        Halvrek::UI::CanvasGroup* copyNotification = nullptr;
    };

    explicit DeckList(Parts parts) : parts_(std::move(parts)) {
        if (parts_.deckSelector) {
            parts_.deckSelector->ListenToButtons();
            selectorToken_ = parts_.deckSelector->OnSelectDeck.Subscribe([this](int32_t index) { OnClickDeckTab.Invoke(index); });
        }
    }
    ~DeckList() {
        if (parts_.deckSelector && selectorToken_) parts_.deckSelector->OnSelectDeck.Unsubscribe(selectorToken_);
    }
    DeckList(const DeckList&) = delete;
    DeckList& operator=(const DeckList&) = delete;

    SharedLogic::Event<int32_t> OnClickDeckTab;
    SharedLogic::Event<Mathf::Vector2> OnReplaceCard;

    [[nodiscard]] Engine::Transform* ObservableRoot() const { return parts_.observableRoot; }
    [[nodiscard]] int32_t DeckCount() const { return static_cast<int32_t>(parts_.decks.size()); }
    bool TryGetDeck(int32_t index, DeckView<TSlot>*& deck) const {
        deck = index >= 0 && index < DeckCount() ? parts_.decks[static_cast<size_t>(index)] : nullptr;
        return deck != nullptr;
    }
    void SetActiveDeck(int32_t index) {
        for (int32_t i = 0; i < DeckCount(); ++i)
            if (auto* rect = parts_.decks[static_cast<size_t>(i)]->Rect()) rect->gameObject().SetActive(i == index);
    }
    void UpdateDeckSelector(int32_t idCurrentDeck, int32_t armyCost, int32_t minCost) {
        if (parts_.deckSelector) parts_.deckSelector->UpdateDeckSelectorView(idCurrentDeck, armyCost, minCost);
    }
    void SetActiveDeckSelector(bool active) {
        if (parts_.deckSelector) parts_.deckSelector->gameObject().SetActive(active);
    }
    [[nodiscard]] bool DeckSelectorActive() const { return parts_.deckSelector && parts_.deckSelector->gameObject().activeSelf(); }
    [[nodiscard]] bool PositionInDeckRect(Mathf::Vector2 point) const {
        Engine::RectTransform* area = parts_.decksRect ? parts_.decksRect : parts_.root;
        return area && DeckGeometry::Contains(*area, point);
    }
    [[nodiscard]] static bool PositionInSlotRect(Mathf::Vector2 point, const Engine::RectTransform& slotRect) {
        return DeckGeometry::Contains(slotRect, point);
    }
    void HighlightSlot(int32_t, bool) {}
    void HighlightArmyBg(bool highlight) {
        if (parts_.activeBackground) parts_.activeBackground->SetActive(highlight);
        if (parts_.inactiveBackground) parts_.inactiveBackground->SetActive(!highlight);
    }
    void UpdateSlotCopies(int32_t deckIndex, int32_t slotIndex, int32_t copies) {
        DeckView<TSlot>* deck = nullptr;
        if (TryGetDeck(deckIndex, deck)) deck->SetCardCopies(slotIndex, copies);
    }
    void PlayDeckCardChangeAnimation(int32_t, int32_t) {}
    void EnableAllSlotsShake(int32_t deck) { Shake(deck, -1, true); }
    void DisableAllSlotsShake(int32_t deck) { Shake(deck, -1, false); }
    void EnableSlotShake(int32_t deck, int32_t slot) { Shake(deck, slot, true); }
    void DisableSlotShake(int32_t deck, int32_t slot) { Shake(deck, slot, false); }

    void ShowCompletedCopyNotification(int32_t deckId, int32_t countSlots, std::function<void()> action) {
        for (TSlot* item : Items(deckId, countSlots)) item->Obscure(true, false);
        if (parts_.copyNotification) parts_.copyNotification->alpha = 1;
        notificationLeft_ = CopyNotificationTime;
        notificationDeck_ = deckId;
        notificationSlots_ = countSlots;
        notificationDone_ = std::move(action);
    }
    void StopCompletedCopyNotification(int32_t deckId, int32_t countSlots) {
        for (TSlot* item : Items(deckId, countSlots)) item->Obscure(false, false);
        if (parts_.copyNotification) parts_.copyNotification->alpha = 0;
        notificationLeft_ = 0;
        notificationDone_ = nullptr;
    }
    [[nodiscard]] bool CopyNotificationRunning() const { return notificationLeft_ > 0; }

    // Run every frame by the owner: the copy notification's time, and the replace request, which reports
    // every second release of the primary button while it has a subscriber.
    void Step(float deltaTime, bool pointerReleased, Mathf::Vector2 pointer) {
        if (notificationLeft_ > 0) {
            notificationLeft_ -= deltaTime;
            if (notificationLeft_ <= 0) {
                auto done = std::move(notificationDone_);
                StopCompletedCopyNotification(notificationDeck_, notificationSlots_);
                if (done) done();
            }
        }
        if (!OnReplaceCard.HasSubscribers() || !pointerReleased) return;
        if (firstReleaseSkipped_) {
            firstReleaseSkipped_ = false;
            OnReplaceCard.Invoke(pointer);
        } else {
            firstReleaseSkipped_ = true;
        }
    }

private:
    std::vector<TSlot*> Items(int32_t deckId, int32_t countSlots) const {
        std::vector<TSlot*> out;
        DeckView<TSlot>* deck = nullptr;
        if (!TryGetDeck(deckId, deck)) return out;
        for (int32_t i = 0; i < countSlots; ++i) {
            TSlot* item = nullptr;
            if (deck->TryGetCardView(i, item)) out.push_back(item);
        }
        return out;
    }
    void Shake(int32_t deckIndex, int32_t slot, bool shake) {
        DeckView<TSlot>* deck = nullptr;
        if (!TryGetDeck(deckIndex, deck)) return;
        if (slot < 0)
            deck->ShakeAllSlots(shake);
        else
            deck->ShakeSlot(slot, shake);
    }

    Parts parts_;
    SharedLogic::Event<int32_t>::Token selectorToken_ = 0;
    float notificationLeft_ = 0;
    int32_t notificationDeck_ = 0, notificationSlots_ = 0;
    std::function<void()> notificationDone_;
    bool firstReleaseSkipped_ = false;
};

// One slot object of an emoji deck's view.
class EmojiSlotViewUI final : public Engine::Behaviour<EmojiSlotViewUI> {
public:
    UI::ViewLink<Engine::RectTransform> _selfRectTransform;  // the object's own rect when unset
    UI::ViewLink<Engine::Transform> slotRoot;                 // the object's own transform when unset
    UI::ViewLink<Engine::Transform> slotBgTransform;          // the first child when unset
    DeckSlot<EmojiBaseUI>& Slot();

private:
    struct Built {
        Built() = default;
        Built(const Built&) {}
        Built& operator=(const Built&) { return *this; }
        std::unique_ptr<DeckSlot<EmojiBaseUI>> slot;
    } built_;
};

// One emoji deck's view: its grid and slot objects.
class EmojiDeckViewUI final : public Engine::Behaviour<EmojiDeckViewUI> {
public:
    UI::ViewLink<Halvrek::UI::GridLayoutGroup> _grid;
    std::vector<DeckGridSettings> _gridSettings;
    std::vector<UI::ViewLink<EmojiSlotViewUI>> _slots;
    DeckView<EmojiBaseUI>& View();

private:
    struct Built {
        Built() = default;
        Built(const Built&) {}
        Built& operator=(const Built&) { return *this; }
        std::unique_ptr<DeckView<EmojiBaseUI>> view;
    } built_;
};

// The emoji panel's deck list: builds the list on first use and runs its per-frame step.
class EmojiDecksListViewUI final : public Engine::Behaviour<EmojiDecksListViewUI> {
public:
    UI::ViewLink<Collection::DeckSelectorViewUI> _deckSelector;
    UI::ViewLink<Engine::RectTransform> _decksRect;
    std::vector<UI::ViewLink<EmojiDeckViewUI>> _decks;
    UI::ViewLink<Engine::Transform> _observableRoot;
    UI::ViewLink<Engine::GameObject> _activeBackground, _inactiveBackground;
    UI::ViewLink<Halvrek::UI::CanvasGroup> _copyNotification;
    DeckList<EmojiBaseUI>& List();
    void Update() override;

private:
    struct Built {
        Built() = default;
        Built(const Built&) {}
        Built& operator=(const Built&) { return *this; }
        std::unique_ptr<DeckList<EmojiBaseUI>> list;
    } built_;
};

}  // namespace Halvrek::Client::Social
