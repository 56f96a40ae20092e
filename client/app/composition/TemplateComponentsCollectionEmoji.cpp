// The template components of the collection screen (card grid, deck strip, tabs and deck header) and its card
// tiles and deck cards; the emoji screen's own are in TemplateComponentsEmoji.cpp.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "client/collection/CardCopiesBars.h"
#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/collection/CollectionTabsUI.h"
#include "client/collection/ContentViewUI.h"
#include "client/collection/DeckCardUI.h"
#include "client/collection/DeckHeaderMenuUI.h"
#include "client/collection/DecksListViewUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/app/composition/TemplateSwitcherTabs.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/ui/common/DeckHeaderUI.h"
#include "client/ui/common/TabSwitchers.h"
#include "platform/engine/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;

// "Name:seconds,Name:seconds" into a clip table.
std::map<std::string, float> ClipsOf(const std::string& text) {
    // Stays empty when no piece of the text can be used, so an empty text gives an empty table and
    // no error.
    std::map<std::string, float> clips;
    size_t start = 0;
    // The test is <= so that an empty last piece, as after a trailing comma, is still a legal
    // substr at the very end. With "Show:0.5,Hide:1" the first pass takes characters 0 to 7 and
    // moves start to 9; the second finds no comma, ends at 15 and sets start to 16, which stops
    // the loop.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        // The last piece has no comma behind it and runs to the end of the text; setting end here
        // also lets start pass the size and end the loop.
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        // A piece without a colon, or with nothing before it, is skipped. Blanks are not trimmed,
        // so "A:1, B:2" stores its second clip under " B". Seconds that do not read as a number
        // become 0, and a name given twice keeps its last value.
        if (const size_t colon = piece.find(':'); colon != std::string::npos && colon > 0)
            clips[piece.substr(0, colon)] = std::strtof(piece.c_str() + colon + 1, nullptr);
        start = end + 1;
    }
    return clips;
}

// The Collection and Emoji tab strip and the deck header, shared by both screens.
void AddTabsAndHeader(UI::TemplateComponents& components) {
    using Tabs = UI::Lobby::Elements::CollectionSwitcherUI;
    using TabType = UI::Lobby::Elements::CollectionTabType;
    AddSwitcherTabs<Tabs, TabType>(components, "CollectionSwitcherUI", 2);
    // Registered by name alone, with no values or widgets given here. The collection panel asks
    // for it under this same name for _collectionSwitcher.
    components.Add<Collection::CollectionTabsUI>("CollectionTabsUI");

    using HeaderButton = UI::Lobby::Buttons::DeckHeaderButton;
    AddAction<HeaderButton>(components, "DeckHeaderButton");
    using Header = UI::Lobby::Panels::Elements::DeckHeaderUI;
    // The two text colours go through setters because ColorOf has to turn the read value into the
    // member's colour; the duration and the two sprites are written straight to their members. The
    // entry is kept in a variable so that the loop below can add the clipboard buttons to it.
    auto header = components.Add<Header>("DeckHeaderUI")
                      .Field("animationDuration", &Header::animationDuration)
                      .Field("_activeSprite", &Header::_activeSprite)
                      .Field("_disabledSprite", &Header::_disabledSprite)
                      .Setter("_activeTextColor", UI::FieldForm::Color, [](Header& h, const UI::FieldValue& v) { h._activeTextColor = ColorOf(v); })
                      .Setter("_disabledTextColor", UI::FieldForm::Color, [](Header& h, const UI::FieldValue& v) { h._disabledTextColor = ColorOf(v); })
                      .Link("contextRoot", &Header::contextRoot)
                      .LinkList("_headerButtons", &Header::_headerButtons);
    // The clipboard buttons' looks: copy, paste, clear, in that order.
    for (size_t i = 0; i < 3; ++i) {
        // Finds the entry of button i and makes it if needed, so the links of the three buttons
        // may run in any order. If button 2 comes first, the list grows from 0 to 3 entries, and
        // entries 0 and 1 wait with default values until their own links run.
        const auto button = [i](Header& h) -> Header::ClipboardButton& {
            // Grows and never shrinks, so entries filled earlier are kept. Growing may move them,
            // which is why the callers fetch the entry anew each time.
            if (h._clipboardButtons.size() <= i) h._clipboardButtons.resize(i + 1);
            // The position is also the button's type, so ButtonType has to keep copy, paste and
            // clear as 0, 1 and 2. The type is written on each access, as an entry made by growing
            // for a later button has not got it yet.
            h._clipboardButtons[i]._buttonType = static_cast<Header::ButtonType>(i);
            return h._clipboardButtons[i];
        };
        const std::string at = "_clipboardButtons." + std::to_string(i) + ".";
        // The accessors return auto& so that the link is written into the header's own entry; a
        // plain auto would hand back a copy and the link would be lost. For button 1 the names are
        // "_clipboardButtons.1._background" and "_clipboardButtons.1._text".
        header.LinkAt<W::Image>(at + "_background", [button](Header& h) -> auto& { return button(h)._background; })
            .LinkAt<W::Text>(at + "_text", [button](Header& h) -> auto& { return button(h)._text; });
    }
    // The collection panel asks for this name for its _deckHeader.
    components.Add<Collection::DeckHeaderMenuUI>("DeckHeaderMenuUI");
    // The clip table is written in the template as one text. Setting it replaces the player's
    // whole table and does not merge with clips set before.
    components.Add<Collection::ClipPlayer>("ClipPlayer").Setter("clips", UI::FieldForm::Text, [](Collection::ClipPlayer& p, const UI::FieldValue& v) {
        p.clips = ClipsOf(v.text);
    });
}

// Registers the parts of the screen first and the panel that holds them last. The panel names
// ContentViewUI and DecksListViewUI, and the deck list in turn names DeckSelectorViewUI, so these
// strings form the tree of the screen.
void AddCollectionScreen(UI::TemplateComponents& components) {
    using namespace Collection;
    AddAction<CollectionButton>(components, "CollectionButton");
    // The grid's own layout record (the widget kit's grid places the tiles beside it).
    components.Add<GridLayoutGroup>("CollectionGrid")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    // The name differs from the type's own, as with CollectionGrid; templates have to use the name
    // given here.
    components.Add<ContentSizeFitter>("CollectionSizeFitter");
    // Kept in a variable because the loop and the chain below go on adding widgets to the same
    // entry.
    auto content = components.Add<ContentViewUI>("ContentViewUI").Field("gridSpacing", &ContentViewUI::gridSpacing);
    for (const char* text : {"_sortText", "_amountFoundCardsText"}) content.Named<W::Text>(text, "Text");
    // With one argument Named gives an object's name alone; the typed form also gives the
    // component wanted on it. Both card grids ask for "CollectionGrid", the name GridLayoutGroup
    // is registered under above. The compiler cannot tell whether the string fits the type in the
    // angle brackets, so change them together.
    content.Named("_spacerGO")
        .Named<W::ScrollRect>("_scrollRect", "ScrollRect")
        .Named<W::LayoutGroup>("_verticalLayoutGroup", "LayoutGroup")
        .Named<GridLayoutGroup>("_contentFoundCards", "CollectionGrid")
        .Named<GridLayoutGroup>("_contentNotFoundCards", "CollectionGrid");

    components.Add<DeckSlotViewUI>("DeckSlotViewUI");
    components.Add<DeckViewUI>("DeckViewUI");
    // The deck number is a value in the template, so one component type serves all the deck
    // buttons and their order in the template does not have to decide which deck is meant.
    components.Add<SelectDeckButton>("SelectDeckButton").Field("_deckIndex", &SelectDeckButton::_deckIndex);
    // The pictures and text colours of the button states are plain values, while the texts, decks
    // and buttons are lists of references, so their number is set by the template and not by this
    // code.
    components.Add<DeckSelectorViewUI>("DeckSelectorViewUI")
        .Field("_selectedImage", &DeckSelectorViewUI::_selectedImage)
        .Field("_incompleteImage", &DeckSelectorViewUI::_incompleteImage)
        .Field("_defaultImage", &DeckSelectorViewUI::_defaultImage)
        .Field("_greyTextColor", &DeckSelectorViewUI::_greyTextColor)
        .Field("_whiteTextColor", &DeckSelectorViewUI::_whiteTextColor)
        .ReferenceList("_deckButtonTexts", &DeckSelectorViewUI::_deckButtonTexts)
        .ReferenceList("_currentDecks", &DeckSelectorViewUI::_currentDecks)
        .ReferenceList("decksButtons", &DeckSelectorViewUI::decksButtons);
    // The height is a plain value and the widgets follow by name. The spelling _termometrHeight is
    // part of the template's vocabulary as well as the member's name, unlike the objects
    // thermometerGO and thermometerBar, which have the h.
    auto strip = components.Add<DecksListViewUI>("DecksListViewUI").Field("_termometrHeight", &DecksListViewUI::_termometrHeight);
    for (const char* text : {"averageCostText", "currentCostText", "minCostText", "maxCostText"}) strip.Named<W::Text>(text, "Text");
    for (const char* object : {"thermometerGO", "armyBgHighlighted", "armyBgNormal", "selectedCardRoot"}) strip.Named(object);
    // DeckSelectorViewUI is the component registered just above; the other two are widgets of the
    // UI kit.
    strip.Named<DeckSelectorViewUI>("deckSelector", "DeckSelectorViewUI")
        .Named<W::Image>("thermometerBar", "Image")
        .Named<W::CanvasGroup>("copyNotification", "CanvasGroup");

    // The panel's own texts and bare objects come first, then the larger parts, each of which has
    // its own entry in the table.
    auto view = components.Add<CollectionLobbyPanelViewUI>("CollectionLobbyPanelViewUI");
    for (const char* text : {"_currencyText", "_battleModeNameText", "_notificationText"}) view.Named<W::Text>(text, "Text");
    for (const char* object : {"_dragRoot", "_squadsRoot", "_contextMenuParent"}) view.Named(object);
    // Apart from RectTransform, the component names in this chain are registered in this file: two
    // above in this function, and DeckHeaderMenuUI, ClipPlayer and CollectionTabsUI in
    // AddTabsAndHeader. _notificationGO is asked for as a ClipPlayer, so a bare object with that
    // name is not enough.
    view.Named<ContentViewUI>("ContentView", "ContentViewUI")
        .Named<DecksListViewUI>("DecksView", "DecksListViewUI")
        .Named<Engine::RectTransform>("_bottomPart", "RectTransform")
        .Named<DeckHeaderMenuUI>("_deckHeader", "DeckHeaderMenuUI")
        .Named<ClipPlayer>("_notificationGO", "ClipPlayer")
        .Named<CollectionTabsUI>("_collectionSwitcher", "CollectionTabsUI");
}

// The grid's card tile and the strip's deck card: their widgets are references the views carry to their copies.
void AddCardViews(UI::TemplateComponents& components) {
    using namespace Collection;
    AddAction<CardButton>(components, "CardButton");
    using Bar = ProgressBarStateHandlerUI;
    // The bar carries its own four widgets, so a card that shows it needs one reference to the bar
    // and none to the parts inside.
    components.Add<Bar>("ProgressBarStateHandlerUI")
        .Field("_progressBarImageWith", &Bar::_progressBarImageWith)
        .Reference("backgroundImage", &Bar::backgroundImage)
        .Reference("foregroundImage", &Bar::foregroundImage)
        .Reference("arrowImage", &Bar::arrowImage)
        .Reference("progressText", &Bar::progressText);

    using Tile = CollectionCardUI;
    // Looks for the active and inactive card are values, and the widgets they are applied to are
    // references. Spellings such as _upgradeBattonGO stand in the string and in the member alike;
    // correcting one side alone breaks either the build or the match with the template.
    auto tile = components.Add<Tile>("CollectionCardUI")
                    .Field("_activeSprite", &Tile::_activeSprite)
                    .Field("_inactiveSprite", &Tile::_inactiveSprite)
                    .Field("_activeColor", &Tile::_activeColor)
                    .Field("_inactiveColor", &Tile::_inactiveColor)
                    .Field("_activeTextColor", &Tile::_activeTextColor)
                    .Field("_inactiveTextColor", &Tile::_inactiveTextColor)
                    .Field("_activeCostColor", &Tile::_activeCostColor)
                    .Field("_inactiveCostColor", &Tile::_inactiveCostColor)
                    .Field("enlargedCardScale", &Tile::enlargedCardScale)
                    .Field("poolKey", &Tile::poolKey)
                    .Reference("_nameText", &Tile::_nameText)
                    .Reference("_armyLimitGO", &Tile::_armyLimitGO)
                    .Reference("_armyLimitText", &Tile::_armyLimitText)
                    .Reference("_arenaText", &Tile::_arenaText)
                    .Reference("_notFoundText", &Tile::_notFoundText)
                    .Reference("_newCardText", &Tile::_newCardText)
                    .Reference("_levelText", &Tile::_levelText)
                    .Reference("_levelBGImage", &Tile::_levelBGImage)
                    .Reference("_iconImage", &Tile::_iconImage)
                    .Reference("_borderImage", &Tile::_borderImage)
                    .Reference("_manaPointsText", &Tile::_manaPointsText)
                    .Reference("_mainAbilityBGImage", &Tile::_mainAbilityBGImage)
                    .Reference("_mainAbilityImage", &Tile::_mainAbilityImage)
                    .Reference("_secondAbilityBGImage", &Tile::_secondAbilityBGImage)
                    .Reference("_secondAbilityImage", &Tile::_secondAbilityImage)
                    .Reference("_secondAbilityGO", &Tile::_secondAbilityGO)
                    .Reference("_progressBarStateHandlerUI", &Tile::_progressBarStateHandlerUI)
                    .Reference("_useAndDetailsGO", &Tile::_useAndDetailsGO)
                    .Reference("_upgradeBattonGO", &Tile::_upgradeBattonGO)
                    .Reference("_detailsBattonGO", &Tile::_detailsBattonGO)
                    .Reference("_useButtonGO", &Tile::_useButtonGO)
                    .Reference("_useButtonImage", &Tile::_useButtonImage)
                    .Reference("_useButtonText", &Tile::_useButtonText)
                    .Reference("_cardProgressGO", &Tile::_cardProgressGO)
                    .Reference("_costUpgradeText", &Tile::_costUpgradeText)
                    .Reference("_cardCanvasGroup", &Tile::_cardCanvasGroup)
                    .Reference("_availableQuestGO", &Tile::_availableQuestGO)
                    .Reference("_availablePerkLevelUpGO", &Tile::_availablePerkLevelUpGO)
                    .ReferenceList("cardButtons", &Tile::cardButtons);
    // The widgets each state shows, by state number (0 base, 1 last grade, 2 locked, 3 locked to a later arena).
    for (size_t i = 0; i < 4; ++i) {
        // Works like the clipboard buttons' accessor: it grows the list up to state i, stamps the
        // state and returns the entry. A value for state 3 that comes first makes four entries,
        // and the first three keep default values until their own settings are read.
        const auto state = [i](Tile& t) -> Tile::StateView& {
            if (t._stateViews.size() <= i) t._stateViews.resize(i + 1);
            // Ties position and state together, so entry 2 is always the locked state. Reordering
            // State would give each set of switches to another state without a build error.
            t._stateViews[i]._state = static_cast<Tile::State>(i);
            return t._stateViews[i];
        };
        const std::string at = "_stateViews." + std::to_string(i) + ".";
        // Each setter names the form of its value and then reads the member that belongs to that
        // form: flag for Bool, text for Text. Keep the two in step when adding one. The icon's
        // material is stored as text, not as a material object. A switch the template leaves out
        // keeps the default of StateView.
        tile.Setter(at + "_nameTextEnabled", UI::FieldForm::Bool, [state](Tile& t, const UI::FieldValue& v) { state(t)._nameTextEnabled = v.flag; })
            .Setter(at + "_levelEnabled", UI::FieldForm::Bool, [state](Tile& t, const UI::FieldValue& v) { state(t)._levelEnabled = v.flag; })
            .Setter(at + "_arenaEnabled", UI::FieldForm::Bool, [state](Tile& t, const UI::FieldValue& v) { state(t)._arenaEnabled = v.flag; })
            .Setter(at + "_notFoundEnabled", UI::FieldForm::Bool, [state](Tile& t, const UI::FieldValue& v) { state(t)._notFoundEnabled = v.flag; })
            .Setter(at + "_iconImageMaterial", UI::FieldForm::Text, [state](Tile& t, const UI::FieldValue& v) { state(t)._iconImageMaterial = v.text; });
    }

    using Deck = DeckCardUI;
    // The card holds a small and a big set of background, icon, cost, copies, canvas group and
    // rect, each with its own reference. A widget added to one size usually needs its partner in
    // the other. The level and the buttons for copies, details and upgrade have one reference
    // each.
    components.Add<Deck>("DeckCardUI")
        .Field("_activeSprite", &Deck::_activeSprite)
        .Field("_inactiveSprite", &Deck::_inactiveSprite)
        .Field("_activeCostColor", &Deck::_activeCostColor)
        .Field("_inactiveCostColor", &Deck::_inactiveCostColor)
        .Field("smallNormalCardScale", &Deck::smallNormalCardScale)
        .Field("bigNormalCardScale", &Deck::bigNormalCardScale)
        .Field("bigEnlargedCardScale", &Deck::bigEnlargedCardScale)
        .Reference("smallBackgroundImage", &Deck::smallBackgroundImage)
        .Reference("bigBackgroundImage", &Deck::bigBackgroundImage)
        .Reference("smallIconImage", &Deck::smallIconImage)
        .Reference("bigIconImage", &Deck::bigIconImage)
        .Reference("smallCostText", &Deck::smallCostText)
        .Reference("bigCostText", &Deck::bigCostText)
        .Reference("levelText", &Deck::levelText)
        .Reference("levelBGImage", &Deck::levelBGImage)
        .Reference("smallCopiesText", &Deck::smallCopiesText)
        .Reference("bigCopiesText", &Deck::bigCopiesText)
        .Reference("addCopyButton", &Deck::addCopyButton)
        .Reference("addCopyButtonImage", &Deck::addCopyButtonImage)
        .Reference("addCopyButtonText", &Deck::addCopyButtonText)
        .Reference("detailsButtonGO", &Deck::detailsButtonGO)
        .Reference("upgradeButtonGO", &Deck::upgradeButtonGO)
        .Reference("upgradeCostText", &Deck::upgradeCostText)
        .Reference("smallCanvasGroup", &Deck::smallCanvasGroup)
        .Reference("bigCanvasGroup", &Deck::bigCanvasGroup)
        .Reference("smallRect", &Deck::smallRect)
        .Reference("bigRect", &Deck::bigRect)
        .ReferenceList("cardButtons", &Deck::cardButtons);
}

} // namespace

// Entry point for the collection and emoji screens. The tabs and the deck header come first and
// are added once for both screens; then come the collection screen, its tile and deck card, and
// last the emoji screen's own components, which another function adds to the same table.
void AddCollectionEmojiTemplateComponents(UI::TemplateComponents& components) {
    AddTabsAndHeader(components);
    AddCollectionScreen(components);
    AddCardViews(components);
    AddEmojiScreenTemplateComponents(components);
}

} // namespace Halvrek::Client
