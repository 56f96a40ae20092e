/*
 * Builds by hand the object trees that the collection and emoji templates share, in place of
 * loading them from content. Both public functions hang a named subtree under the given root
 * through Child, then put on components and fill their reference fields directly. On each subtree
 * the component that owns the references is added and filled first, and the one that works beside
 * it goes onto the same object last. The world owns the objects; the functions hand nothing back,
 * so tests find the parts by name.
 */
#include "tests/client/app/composition/CollectionPartsFixture.h"

#include "client/collection/CollectionTabsUI.h"
#include "client/collection/DeckHeaderMenuUI.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/social/emoji/EmojiCurrencyDisplayUI.h"
#include "client/ui/common/DeckHeaderUI.h"
#include "client/ui/common/TabSwitchers.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Testing {

namespace {

// The new object is made in the parent's own world, and the reference stays valid only while that
// world keeps the object.
Engine::GameObject& Child(Engine::Transform& parent, const char* name) {
    Engine::GameObject& object = parent.gameObject().world().CreateUIObject(name);
    object.transform().SetParent(&parent);
    return object;
}

using Strip = UI::Lobby::Elements::CollectionSwitcherUI;
using StripTab = UI::Lobby::Elements::CollectionTabType;

}  // namespace

void AddTabsAndHeader(Engine::GameObject& root) {
    Engine::GameObject& tabs = Child(root.transform(), "_collectionSwitcher");
    auto& strip = tabs.AddComponent<Strip>();
    strip._switcherConfiguration._selectableTab = "selected";
    strip._switcherConfiguration._inactiveTab = "inactive";
    for (auto [type, name] : {std::pair{StripTab::Collection, "CollectionTab"}, std::pair{StripTab::Emoji, "EmojiTab"}}) {
        Engine::GameObject& tab = Child(tabs.transform(), name);
        UI::Lobby::Elements::SwitcherConfiguration<StripTab>::Tab t;
        t._tabType = type;
        // The cast gives null unless the transform is a RectTransform, so the tab depends on Child
        // making UI objects.
        t._root.Set(strip, dynamic_cast<Engine::RectTransform*>(&tab.transform()));
        t._background.Set(strip, &tab.AddComponent<Halvrek::UI::Image>());
        t._button.Set(strip, &tab.AddComponent<Halvrek::UI::Button>());
        // The list takes a copy, so t must be complete by now.
        strip._switcherConfiguration._tabs.push_back(t);
    }
    tabs.AddComponent<Collection::CollectionTabsUI>();
    Engine::GameObject& headerObject = Child(root.transform(), "_deckHeader");
    Engine::GameObject& menuButton = Child(headerObject.transform(), "MenuButton");
    menuButton.AddComponent<Halvrek::UI::Button>();
    menuButton.AddComponent<UI::Lobby::Buttons::DeckHeaderButton>()._action = UI::Lobby::Buttons::DeckHeaderAction::OnClickMenu;
    Engine::GameObject& menu = Child(headerObject.transform(), "ContextMenu");
    auto& header = headerObject.AddComponent<UI::Lobby::Panels::Elements::DeckHeaderUI>();
    header.contextRoot.Set(header, &menu.AddComponent<Halvrek::UI::CanvasGroup>());
    // Called once MenuButton has both its components and contextRoot is set; keep it after them.
    header.CollectButtonsOnHeader();
    headerObject.AddComponent<Collection::DeckHeaderMenuUI>();
}

void AddEmojiCounters(Engine::GameObject& root) {
    Engine::GameObject& counters = Child(root.transform(), "_currencyDisplayUI");
    auto& display = counters.AddComponent<Shop::CurrencyDisplayUI>();
    display.goldSettings.valueText = &Child(counters.transform(), "gold").AddComponent<Halvrek::UI::Text>();
    display.gemSettings.valueText = &Child(counters.transform(), "gems").AddComponent<Halvrek::UI::Text>();
    counters.AddComponent<Social::EmojiCurrencyDisplayUI>();
}

} // namespace Halvrek::Client::Testing
