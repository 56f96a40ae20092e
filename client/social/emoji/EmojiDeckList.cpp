#include "client/social/emoji/EmojiDeckList.h"

#include "platform/engine/World.h"

namespace Halvrek::Client::Social {

DeckSlot<EmojiBaseUI>& EmojiSlotViewUI::Slot() {
    if (!built_.slot) {
        auto* self = _selfRectTransform.Get(*this);
        auto* own = dynamic_cast<Engine::RectTransform*>(&transform());
        if (!self) self = own;
        Engine::Transform* root = slotRoot.Get(*this);
        if (!root) root = &transform();
        Engine::Transform* background = slotBgTransform.Get(*this);
        if (!background) background = transform().GetChild(0);
        built_.slot = std::make_unique<DeckSlot<EmojiBaseUI>>(root, own, background, self);
    }
    return *built_.slot;
}

DeckView<EmojiBaseUI>& EmojiDeckViewUI::View() {
    if (!built_.view) {
        std::vector<DeckSlot<EmojiBaseUI>*> slots;
        for (const auto& link : _slots)
            if (auto* slot = link.Get(*this)) slots.push_back(&slot->Slot());
        built_.view = std::make_unique<DeckView<EmojiBaseUI>>(_grid.Get(*this), _gridSettings, std::move(slots),
                                                              dynamic_cast<Engine::RectTransform*>(&transform()));
    }
    return *built_.view;
}

DeckList<EmojiBaseUI>& EmojiDecksListViewUI::List() {
    if (!built_.list) {
        DeckList<EmojiBaseUI>::Parts parts;
        parts.root = dynamic_cast<Engine::RectTransform*>(&transform());
        parts.deckSelector = _deckSelector.Get(*this);
        parts.decksRect = _decksRect.Get(*this);
        for (const auto& link : _decks)
            if (auto* deck = link.Get(*this)) parts.decks.push_back(&deck->View());
        parts.observableRoot = _observableRoot.Get(*this);
        parts.activeBackground = _activeBackground.Get(*this);
        parts.inactiveBackground = _inactiveBackground.Get(*this);
        parts.copyNotification = _copyNotification.Get(*this);
        built_.list = std::make_unique<DeckList<EmojiBaseUI>>(std::move(parts));
    }
    return *built_.list;
}

void EmojiDecksListViewUI::Update() {
    const auto& input = world().input;
    List().Step(world().loop().DeltaTime(), input.pointerReleased, input.mousePosition);
}

}  // namespace Halvrek::Client::Social
