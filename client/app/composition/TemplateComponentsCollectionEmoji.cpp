// The template components of the collection screen (card grid, deck strip, tabs and deck header) and its card
// deck views; the card tiles and deck cards are in TemplateComponentsCardViews.cpp, the emoji screen's own in
// TemplateComponentsEmoji.cpp.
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
    std::map<std::string, float> clips;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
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
    components.Add<Collection::CollectionTabsUI>("CollectionTabsUI");

    using HeaderButton = UI::Lobby::Buttons::DeckHeaderButton;
    AddAction<HeaderButton>(components, "DeckHeaderButton");
    using Header = UI::Lobby::Panels::Elements::DeckHeaderUI;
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
        const auto button = [i](Header& h) -> Header::ClipboardButton& {
            if (h._clipboardButtons.size() <= i) h._clipboardButtons.resize(i + 1);
            h._clipboardButtons[i]._buttonType = static_cast<Header::ButtonType>(i);
            return h._clipboardButtons[i];
        };
        const std::string at = "_clipboardButtons." + std::to_string(i) + ".";
        header.LinkAt<W::Image>(at + "_background", [button](Header& h) -> auto& { return button(h)._background; })
            .LinkAt<W::Text>(at + "_text", [button](Header& h) -> auto& { return button(h)._text; });
    }
    components.Add<Collection::DeckHeaderMenuUI>("DeckHeaderMenuUI");
    components.Add<Collection::ClipPlayer>("ClipPlayer").Setter("clips", UI::FieldForm::Text, [](Collection::ClipPlayer& p, const UI::FieldValue& v) {
        p.clips = ClipsOf(v.text);
    });
}

void AddCollectionScreen(UI::TemplateComponents& components) {
    using namespace Collection;
    AddAction<CollectionButton>(components, "CollectionButton");
    // The grid's own layout record (the widget kit's grid places the tiles beside it).
    components.Add<GridLayoutGroup>("CollectionGrid")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    components.Add<ContentSizeFitter>("CollectionSizeFitter");
    auto content = components.Add<ContentViewUI>("ContentViewUI").Field("gridSpacing", &ContentViewUI::gridSpacing);
    for (const char* text : {"_sortText", "_amountFoundCardsText"}) content.Named<W::Text>(text, "Text");
    content.Named("_spacerGO")
        .Named<W::ScrollRect>("_scrollRect", "ScrollRect")
        .Named<W::LayoutGroup>("_verticalLayoutGroup", "LayoutGroup")
        .Named<GridLayoutGroup>("_contentFoundCards", "CollectionGrid")
        .Named<GridLayoutGroup>("_contentNotFoundCards", "CollectionGrid");

    components.Add<DeckSlotViewUI>("DeckSlotViewUI");
    // A deck's grid and its spacing by slot count ("_gridSettings.<n>._amountSlotsRange" [min, max] inclusive,
    // "_gridSettings.<n>._spacing" [x, y]).
    auto deck = components.Add<DeckViewUI>("DeckViewUI").Reference("_gridLayoutGroup", &DeckViewUI::_gridLayoutGroup);
    for (size_t i = 0; i < 4; ++i) {
        const auto entry = [i](DeckViewUI& d) -> DeckViewUI::GridSettings& {
            if (d._gridSettings.size() <= i) d._gridSettings.resize(i + 1);
            return d._gridSettings[i];
        };
        const std::string at = "_gridSettings." + std::to_string(i) + ".";
        deck.Setter(at + "_amountSlotsRange", UI::FieldForm::Vector2, [entry](DeckViewUI& d, const UI::FieldValue& v) {
                entry(d)._amountSlotsRange = {static_cast<int32_t>(v.numbers[0]), static_cast<int32_t>(v.numbers[1])};
            })
            .Setter(at + "_spacing", UI::FieldForm::Vector2, [entry](DeckViewUI& d, const UI::FieldValue& v) {
                entry(d)._spacing = {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1])};
            });
    }
    components.Add<SelectDeckButton>("SelectDeckButton").Field("_deckIndex", &SelectDeckButton::_deckIndex);
    components.Add<DeckSelectorViewUI>("DeckSelectorViewUI")
        .Field("_selectedImage", &DeckSelectorViewUI::_selectedImage)
        .Field("_incompleteImage", &DeckSelectorViewUI::_incompleteImage)
        .Field("_defaultImage", &DeckSelectorViewUI::_defaultImage)
        .Field("_greyTextColor", &DeckSelectorViewUI::_greyTextColor)
        .Field("_whiteTextColor", &DeckSelectorViewUI::_whiteTextColor)
        .ReferenceList("_deckButtonTexts", &DeckSelectorViewUI::_deckButtonTexts)
        .ReferenceList("_currentDecks", &DeckSelectorViewUI::_currentDecks)
        .ReferenceList("decksButtons", &DeckSelectorViewUI::decksButtons);
    auto strip = components.Add<DecksListViewUI>("DecksListViewUI").Field("_termometrHeight", &DecksListViewUI::_termometrHeight);
    for (const char* text : {"averageCostText", "currentCostText", "minCostText", "maxCostText"}) strip.Named<W::Text>(text, "Text");
    for (const char* object : {"thermometerGO", "armyBgHighlighted", "armyBgNormal", "selectedCardRoot"}) strip.Named(object);
    strip.Named<DeckSelectorViewUI>("deckSelector", "DeckSelectorViewUI")
        .Named<W::Image>("thermometerBar", "Image")
        .Named<W::CanvasGroup>("copyNotification", "CanvasGroup");

    auto view = components.Add<CollectionLobbyPanelViewUI>("CollectionLobbyPanelViewUI");
    for (const char* text : {"_currencyText", "_battleModeNameText", "_notificationText"}) view.Named<W::Text>(text, "Text");
    for (const char* object : {"_dragRoot", "_squadsRoot", "_contextMenuParent"}) view.Named(object);
    view.Named<ContentViewUI>("ContentView", "ContentViewUI")
        .Named<DecksListViewUI>("DecksView", "DecksListViewUI")
        .Named<Engine::RectTransform>("_bottomPart", "RectTransform")
        .Named<DeckHeaderMenuUI>("_deckHeader", "DeckHeaderMenuUI")
        .Named<ClipPlayer>("_notificationGO", "ClipPlayer")
        .Named<CollectionTabsUI>("_collectionSwitcher", "CollectionTabsUI");
}

} // namespace

void AddCollectionEmojiTemplateComponents(UI::TemplateComponents& components) {
    AddTabsAndHeader(components);
    AddCollectionScreen(components);
    AddCollectionCardViewTemplateComponents(components);
    AddEmojiScreenTemplateComponents(components);
}

} // namespace Halvrek::Client
