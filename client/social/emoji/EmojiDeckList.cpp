/*
 * Turns the linked scene objects into the generic deck strip, from the bottom up: slots go into
 * deck views, and deck views into one list. The list is built on the first List() call and then
 * kept, so links changed later have no effect on it. Frame updates and teardown do nothing until
 * that first call.
 */
#include "client/social/emoji/EmojiDeckList.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Social {

Engine::RectTransform* EmojiSlotViewUI::Rect() const { return dynamic_cast<Engine::RectTransform*>(&transform()); }

DeckSlot<EmojiBaseUI> EmojiSlotViewUI::BuildSlot() const {
    Engine::RectTransform* self = _selfRectTransform.Get(*this);
    if (!self) self = Rect();
    Engine::Transform* root = slotRoot.Get(*this);
    if (!root) root = &transform();
    Engine::Transform* background = slotBgTransform.Get(*this);
    if (!background) background = transform().GetChild(0);
    // The second argument is the object's own rect even when _selfRectTransform is linked; the
    // link changes only the fourth.
    return DeckSlot<EmojiBaseUI>(root, Rect(), background, self);
}

DeckView<EmojiBaseUI> EmojiDeckViewUI::BuildView() const {
    std::vector<DeckSlot<EmojiBaseUI>> slots;
    // Unset links are skipped and later slots move up: if the second of three is unset, the third
    // object gets index 1.
    for (const auto& link : _slots)
        if (auto* slot = link.Get(*this)) slots.push_back(slot->BuildSlot());
    return DeckView<EmojiBaseUI>(_grid.Get(*this), _gridSettings, std::move(slots),
                                 dynamic_cast<Engine::RectTransform*>(&transform()));
}

// A copied view builds its own list, since copying Built leaves the pointer null.
DeckList<EmojiBaseUI>& EmojiDecksListViewUI::List() {
    if (!built_.list) {
        auto* own = dynamic_cast<Engine::RectTransform*>(&transform());
        Engine::RectTransform* decksRect = _decksRect.Get(*this);
        std::vector<DeckView<EmojiBaseUI>> decks;
        for (const auto& link : _decks)
            if (auto* deck = link.Get(*this)) decks.push_back(deck->BuildView());
        built_.list = std::make_unique<DeckList<EmojiBaseUI>>(
            _deckSelector.Get(*this), decksRect ? decksRect : own, std::move(decks), own, _observableRoot.Get(*this),
            _activeBackground.Get(*this), _inactiveBackground.Get(*this), _copyNotification.Get(*this));
        // The tween manager is handed over only here, so it must be set before the first List()
        // call.
        if (tweens_) built_.list->SetTweenManager(*tweens_);
    }
    return *built_.list;
}

void EmojiDecksListViewUI::InjectDependencies(DI::DiContainer& container) {
    // Only the raw pointer is kept, so the manager must stay alive elsewhere.
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

void EmojiDecksListViewUI::Update() {
    if (!built_.list) return;
    const auto& input = world().input;
    built_.list->Step(input.pointerReleased, input.mousePosition);
}

void EmojiDecksListViewUI::OnDestroy() {
    if (built_.list) built_.list->TearDown();
}

}  // namespace Halvrek::Client::Social
