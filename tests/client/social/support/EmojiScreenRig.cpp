// The emoji screens' rig, compiled once for the emoji tests (the view template is in EmojiViewRig.cpp,
// the settings and the model's decks in EmojiScreenSettings.cpp).
#include "tests/client/social/emoji/EmojiScreenRig.h"

#include "tests/client/services/CommandRoutes.h"
#include "tests/client/social/emoji/EmojiScreenSettings.h"

namespace Halvrek::Testing {

// The two groups get entries with different names, "bg" for Text and "ibg" for Image, so a mix-up
// between the groups shows in the name alone.
EmojiViewAsset::EmojiViewAsset() {
    asset->emojiSettingsBackground = {{SharedLogics::EmojiGroup::Text, {}, "bg", "enemy", "sel", {1, 1, 1, 1}},
                                      {SharedLogics::EmojiGroup::Image, {}, "ibg", "ienemy", "isel", {1, 1, 1, 1}}};
}

SharedLogics::EmojiSettings EmojiEntry(const std::string& code, bool onStart, SharedLogics::EmojiType type,
                                       SharedLogics::EmojiGroup group, Client::Social::EmojiRarity rarity) {
    SharedLogics::EmojiSettings s;
    s.Code = code;
    s.isAvailableOnStart = onStart;
    s.type = type;
    s.emojiGroup = group;
    s.rarity = rarity;
    return s;
}

// The settings, the command routes and the record-only name are all put into meta before Install.
// The deck list comes last.
EmojiScreenRig::EmojiScreenRig(std::vector<SharedLogics::EmojiSettings> emojis, std::vector<std::string> preset) {
    // The lambda captures nothing, so the registered builder stays valid after this rig is gone.
    // It passes no tween manager, and BuildEmojiViewOn then skips that step.
    Client::UI::Testing::Builders()["emoji"] = [](Engine::GameObject& root) {
        BuildEmojiViewOn(root.world(), root, nullptr);
    };
    UseEmojis(meta.settings, std::move(emojis), std::move(preset));
    RouteEmojiCommands(meta);
    meta.recordOnly = {"CheckStateDecksSignal"};
    meta.Install();
    BuildDeckList();
}

std::vector<SharedLogics::EmojiSettings> EmojiScreenRig::DefaultEmojis() {
    // Five emojis are available from the start and a deck has four slots, so one is left over to
    // swap in. The sixth covers the unavailable case.
    return {EmojiEntry("a", true), EmojiEntry("b", true), EmojiEntry("c", true), EmojiEntry("d", true),
            EmojiEntry("e", true), EmojiEntry("locked", false)};
}

// The world makes the object and the caller only borrows it. The position is local, so it counts
// from the given parent. The cast by reference throws std::bad_cast if the transform is not a
// RectTransform.
Engine::GameObject& EmojiScreenRig::Child(const char* name, Engine::Transform& parent, Engine::Vector3 at, Engine::Vector2 size) {
    auto& o = world().CreateUIObject(name);
    o.transform().SetParent(&parent);
    o.transform().SetLocalPosition(at);
    dynamic_cast<Engine::RectTransform&>(o.transform()).sizeDelta = size;
    return o;
}

// The two decks of four slots match the DeckCount and SlotCount that UseEmojis writes, so change
// both places together.
void EmojiScreenRig::BuildDeckList() {
    auto& root = Child("DeckList", widgets.sceneRoot.transform(), {}, {1000, 200});
    listView = &root.AddComponent<Client::Social::EmojiDecksListViewUI>();
    auto& selector = Child("Selector", root.transform()).AddComponent<Client::Collection::DeckSelectorViewUI>();
    listView->_deckSelector.Set(*listView, &selector);
    auto& observable = Child("Observable", root.transform());
    listView->_observableRoot.Set(*listView, &observable.transform());
    auto& active = Child("ActiveBg", root.transform());
    auto& inactive = Child("InactiveBg", root.transform());
    listView->_activeBackground.Set(*listView, &active);
    listView->_inactiveBackground.Set(*listView, &inactive);
    for (int d = 0; d < 2; ++d) {
        auto& deckObject = Child("Deck", root.transform(), {}, {1000, 200});
        auto& deck = deckObject.AddComponent<Client::Social::EmojiDeckViewUI>();
        for (int s = 0; s < 4; ++s) {
            // The slots lie 200 apart and centred on the deck: s = 0, 1, 2, 3 gives x = -300,
            // -100, 100, 300.
            auto& slotObject = Child("Slot", deckObject.transform(), {-300.0f + 200.0f * static_cast<float>(s), 0, 0});
            Child("SlotBg", slotObject.transform());
            auto& slot = slotObject.AddComponent<Client::Social::EmojiSlotViewUI>();
            deck._slots.push_back({});
            // The deck, which holds the reference, goes in as its owner. Index s in _slots is thus
            // also the slot's place from the left.
            deck._slots.back().Set(deck, &slot);
        }
        listView->_decks.push_back({});
        listView->_decks.back().Set(*listView, &deck);
    }
    // Hangs from the scene root beside the deck list, not inside it.
    dragRoot = &Child("DragRoot", widgets.sceneRoot.transform()).transform();
    drag.SetDragRoot(dragRoot);
}

EmojiScreenRig::~EmojiScreenRig() = default;

// Reads the model, not the views. The id is a position in the model's deck list, and an empty slot
// reads "-".
std::vector<std::string> EmojiScreenRig::Deck(int32_t id) const { return DeckCodes(*meta.model, id); }

// Reads the views, as the counterpart to Deck. Both pointers start as null, so an unknown deck
// gives null.
EmojiScreenRig::EmojiBaseUI* EmojiScreenRig::SlotItem(int32_t deck, int32_t slot) const {
    Client::Social::DeckView<EmojiBaseUI>* view = nullptr;
    EmojiBaseUI* item = nullptr;
    if (listView->List().TryGetDeck(deck, view)) view->TryGetCardView(slot, item);
    return item;
}

}  // namespace Halvrek::Testing
