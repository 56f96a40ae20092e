#pragma once
// The scene behaviours of the emoji panel that build the generic deck strip over emoji views: the slot
// objects, one deck's view and the list of deck views with the tabs, the deck area, the root for
// floating items and the copy-completed notification.
#include <memory>
#include <vector>

#include "client/collection/GenericDeck.h"
#include "client/social/emoji/EmojiBaseUI.h"
#include "client/ui/ViewLink.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {

using Collection::DeckList;
using Collection::DeckSlot;
using Collection::DeckView;

// One slot object of an emoji deck's view.
class EmojiSlotViewUI final : public Engine::Cloneable<EmojiSlotViewUI, Collection::DeckBaseSlot> {
public:
    UI::ViewLink<Engine::RectTransform> _selfRectTransform;  // the object's own rect when unset
    UI::ViewLink<Engine::Transform> slotRoot;                 // the object's own transform when unset
    UI::ViewLink<Engine::Transform> slotBgTransform;          // the first child when unset
    [[nodiscard]] Engine::RectTransform* Rect() const override;
    // The deck slot over this object's parts, for the deck view that holds it.
    [[nodiscard]] DeckSlot<EmojiBaseUI> BuildSlot() const;
};

// One emoji deck's view: its grid and slot objects.
class EmojiDeckViewUI final : public Engine::Behaviour<EmojiDeckViewUI> {
public:
    UI::ViewLink<Halvrek::UI::GridLayoutGroup> _grid;
    std::vector<Collection::GridSettings> _gridSettings;
    std::vector<UI::ViewLink<EmojiSlotViewUI>> _slots;
    // The deck view over this object's grid and slot objects, for the deck list that holds it.
    [[nodiscard]] DeckView<EmojiBaseUI> BuildView() const;
};

// The emoji panel's deck list: builds the list on first use, runs its per-frame step and tears it down
// with the view. The deck area defaults to the view's own rect.
class EmojiDecksListViewUI final : public Engine::Behaviour<EmojiDecksListViewUI>, public IInjectable {
public:
    UI::ViewLink<Collection::DeckSelectorViewUI> _deckSelector;
    UI::ViewLink<Engine::RectTransform> _decksRect;
    std::vector<UI::ViewLink<EmojiDeckViewUI>> _decks;
    UI::ViewLink<Engine::Transform> _observableRoot;
    UI::ViewLink<Engine::GameObject> _activeBackground, _inactiveBackground;
    UI::ViewLink<Halvrek::UI::CanvasGroup> _copyNotification;
    DeckList<EmojiBaseUI>& List();
    void InjectDependencies(DI::DiContainer& container) override;
    void SetTweenManager(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    void Update() override;
    void OnDestroy() override;

private:
    Engine::TweenManager* tweens_ = nullptr;
    struct Built {
        Built() = default;
        Built(const Built&) {}
        Built& operator=(const Built&) { return *this; }
        std::unique_ptr<DeckList<EmojiBaseUI>> list;
    } built_;
};

}  // namespace Halvrek::Client::Social
