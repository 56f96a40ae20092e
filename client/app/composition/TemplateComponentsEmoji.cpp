// The template components of the emoji screen: its grid, deck strip, currency display and emoji views.
#include "client/app/composition/TemplateComponentTable.h"
#include "client/collection/CollectionTabsUI.h"
#include "client/collection/DeckHeaderMenuUI.h"
#include "client/social/emoji/EmojiAnimationUI.h"
#include "client/social/emoji/EmojiBaseUI.h"
#include "client/social/emoji/EmojiButton.h"
#include "client/social/emoji/EmojiContentViewUI.h"
#include "client/social/emoji/EmojiCurrencyDisplayUI.h"
#include "client/social/emoji/EmojiDeckList.h"
#include "client/social/emoji/EmojiPanelMediatorUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace W = ::Halvrek::UI;

// Registers the emoji screen's component types, from the small parts up to the panel that finds
// them by name and the view of a single emoji. Plain members are bound by member pointer. Parts
// nested inside the emoji view's tooltip and its per-group looks are reached through lambdas keyed
// by dotted paths, and those lambdas create list entries as links arrive. The panel refers to the
// grid, strip and currency display by the same names they are registered under here, so the two
// sides must change together.
void AddEmojiScreenTemplateComponents(UI::TemplateComponents& components) {
    using namespace Social;
    components.Add<EmojiButton>("EmojiButton").Field("_action", &EmojiButton::_action);
    using Grid = EmojiContentViewUI;
    components.Add<Grid>("EmojiContentViewUI")
        .Link("_scrollRect", &Grid::_scrollRect)
        .Link("_gridGroup", &Grid::_gridGroup)
        .Link("_fitter", &Grid::_fitter)
        .Link("_content", &Grid::_content)
        .Link("_contentRectTransform", &Grid::_contentRectTransform)
        .Link("_grid", &Grid::_grid);
    components.Add<EmojiSlotViewUI>("EmojiSlotViewUI");
    components.Add<EmojiDeckViewUI>("EmojiDeckViewUI").Link("_grid", &EmojiDeckViewUI::_grid).LinkList("_slots", &EmojiDeckViewUI::_slots);
    using Strip = EmojiDecksListViewUI;
    components.Add<Strip>("EmojiDecksListViewUI")
        .Link("_deckSelector", &Strip::_deckSelector)
        .Link("_decksRect", &Strip::_decksRect)
        .LinkList("_decks", &Strip::_decks)
        .Link("_observableRoot", &Strip::_observableRoot)
        .Link("_activeBackground", &Strip::_activeBackground)
        .Link("_inactiveBackground", &Strip::_inactiveBackground)
        .Link("_copyNotification", &Strip::_copyNotification);
    components.Add<EmojiCurrencyDisplayUI>("EmojiCurrencyDisplayUI");
    // Beside an animated emoji's clips ("Emoji/<code>" templates).
    components.Add<EmojiAnimationUI>("EmojiAnimationUI");

    // The returned handle is kept so that the loops and the chain below can go on adding names to
    // this one registration.
    auto view = components.Add<EmojiPanelViewUI>("EmojiPanelViewUI");
    for (const char* text : {"_sortText", "_currencyText", "_notificationText"}) view.Named<W::Text>(text, "Text");
    for (const char* object : {"_dragRoot", "_tooltipObservableRoot"}) view.Named(object);
    // The second string is a component name, not an object name: "_notificationGO", for instance,
    // is looked up for its Animation, and "_deckHeader" for its DeckHeaderMenuUI.
    view.Named<EmojiContentViewUI>("contentView", "EmojiContentViewUI")
        .Named<Collection::DeckHeaderMenuUI>("_deckHeader", "DeckHeaderMenuUI")
        .Named<EmojiDecksListViewUI>("_deckList", "EmojiDecksListViewUI")
        .Named<EmojiCurrencyDisplayUI>("_currencyDisplayUI", "EmojiCurrencyDisplayUI")
        .Named<Collection::CollectionTabsUI>("_collectionSwitcher", "CollectionTabsUI")
        .Named<Engine::Animation>("_notificationGO", "Animation")
        .Named<Engine::RectTransform>("_bottomPartRectTransform", "RectTransform");

    // One emoji's view: its looks by group (0 text, 1 picture), badges, tooltip and buttons.
    using Emoji = EmojiBaseUI;
    // The tooltip's parts sit in a nested struct, which a pointer to a member of Emoji cannot
    // reach, so LinkAt gets a lambda instead. Its "auto&" return type matters: without it the
    // lambda would return a copy, and the link would be set on that copy.
    auto emoji = components.Add<Emoji>("EmojiBaseUI")
                     .Field("_enlargedEmojiScale", &Emoji::_enlargedEmojiScale)
                     .Field("_normalTextColor", &Emoji::_normalTextColor)
                     .Field("_lockedTextColor", &Emoji::_lockedTextColor)
                     .Link("_rootCanvasGroup", &Emoji::_rootCanvasGroup)
                     .Link("_rootAdditionalElements", &Emoji::_rootAdditionalElements)
                     .Link("_chechMark", &Emoji::_chechMark)
                     .Link("_lock", &Emoji::_lock)
                     .Link("_notification", &Emoji::_notification)
                     .Link("_info", &Emoji::_info)
                     .Link("_backgroundInteraction", &Emoji::_backgroundInteraction)
                     .Link("_useButton", &Emoji::_useButton)
                     .Link("_removeButton", &Emoji::_removeButton)
                     .LinkList("_emojiButtons", &Emoji::_emojiButtons)
                     .LinkAt<Engine::Transform>("_tooltip._parent", [](Emoji& e) -> auto& { return e._tooltip._parent; })
                     .LinkAt<Engine::Transform>("_tooltip.mainRoot", [](Emoji& e) -> auto& { return e._tooltip.mainRoot; })
                     .LinkAt<Engine::GameObject>("_tooltip.rootTextOnly", [](Emoji& e) -> auto& { return e._tooltip.rootTextOnly; })
                     .LinkAt<Engine::GameObject>("_tooltip.rootWithHeader", [](Emoji& e) -> auto& { return e._tooltip.rootWithHeader; })
                     .CustomLink(
                         "_tooltip.descriptionText",
                         [](Emoji& e, Engine::GameObject& target) -> std::string {
                             // The returned string is the error text, and an empty one means the
                             // link was made. Both checks come before the push_back, so a target
                             // that fails leaves no entry in the list.
                             auto* text = target.GetComponent<W::Text>();
                             if (!text) return "carries no such component";
                             UI::ViewLink<W::Text> link;
                             // Set is given the owning emoji as well as the text, and its false
                             // result is reported as a target outside the template.
                             if (!link.Set(e, text)) return "is outside the template";
                             // Every accepted target appends one link, so this single path can
                             // gather several texts, kept in the order they arrive.
                             e._tooltip.descriptionText.push_back(std::move(link));
                             return {};
                         },
                         [](const Emoji& e) {
                             // Tells whether the texts are complete: at least one link, and each
                             // of them resolving. The empty check is needed because all_of is true
                             // for an empty range. With two links of which one resolves to null,
                             // the answer is false.
                             const auto& texts = e._tooltip.descriptionText;
                             return !texts.empty() &&
                                    std::all_of(texts.begin(), texts.end(), [&](const UI::ViewLink<W::Text>& l) { return l.Get(e) != nullptr; });
                         },
                         true);
    for (size_t i = 0; i < 2; ++i) {
        // Finds the look for group i, creating it when needed. The index is captured by value, so
        // each accessor keeps its own number after the loop has moved on.
        const auto look = [i](Emoji& e) -> Emoji::EmojiSettings& {
            // Links may arrive in any order. If one for index 1 comes first, the list grows to two
            // entries, and entry 0 stays at its defaults until a link for it arrives. Growing may
            // move the entries, so don't hold a returned reference across another call.
            if (e._typeSettings.size() <= i) e._typeSettings.resize(i + 1);
            // The type is written on every access, which keeps an entry's position equal to its
            // group's integer value.
            e._typeSettings[i].type = static_cast<EmojiGroup>(i);
            return e._typeSettings[i];
        };
        // Builds the path prefix: for i = 1 it is "_typeSettings.1.", giving keys such as
        // "_typeSettings.1.baseImage".
        const std::string at = "_typeSettings." + std::to_string(i) + ".";
        emoji.LinkAt<Engine::Transform>(at + "root", [look](Emoji& e) -> auto& { return look(e).root; })
            .LinkAt<W::Image>(at + "baseImage", [look](Emoji& e) -> auto& { return look(e).baseImage; });
        // Root and base image exist for both groups, but the content differs in component type, so
        // index 0 accepts only "textContent" and index 1 only "imageContent".
        if (i == 0)
            emoji.LinkAt<W::Text>(at + "textContent", [look](Emoji& e) -> auto& { return look(e).textContent; });
        else
            emoji.LinkAt<W::Image>(at + "imageContent", [look](Emoji& e) -> auto& { return look(e).imageContent; });
    }
}

} // namespace Halvrek::Client
