// The template components of the shop screen (its pages, tabs, counters and product tiles), of the card
// details screen and of the lobby's informer popup.
#include <algorithm>
#include <cstdlib>

#include "client/collection/CardCopiesBars.h"
#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/collection/CardParametersUI.h"
#include "client/app/composition/CardQuestListUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/chests/ChestViewsUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/shop/ShopItemViewUI.h"
#include "client/shop/ShopPanelViewUI.h"
#include "client/ui/lobby/Informer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;

// "a,b,c" into its parts.
std::vector<std::string> Split(const std::string& text, char by = ',') {
    // The result has one part more than the text has separators, so an empty text gives one empty
    // part and never an empty list.
    std::vector<std::string> parts;
    size_t start = 0;
    // The condition both finds the next separator and stores its place; the step then moves past
    // it. Empty parts are kept: "a,,c" gives "a", "" and "c". The lists of the informer bubbles
    // depend on this, as a dropped part would shift all later ones to the wrong bubble.
    for (size_t at; (at = text.find(by, start)) != std::string::npos; start = at + 1) parts.push_back(text.substr(start, at - start));
    // Adds what follows the last separator, which the loop does not reach. After a trailing
    // separator this is an empty part, since substr at the very end of the text is allowed.
    parts.push_back(text.substr(start));
    return parts;
}

// Whether the object lies in the tree the component's object belongs to (a copy must not point at its template).
bool SameTree(const Engine::Component& owner, const Engine::Transform* target) {
    // A pointer that was never set counts as outside the tree, which lets the checks below treat
    // unset and foreign widgets alike.
    if (!target) return false;
    // Both sides climb to their topmost parent and the two roots are compared. The target
    // therefore need not lie below the owner; a sibling branch counts too. The climb moves local
    // pointers and leaves the objects as they are.
    const Engine::Transform* a = &owner.transform();
    while (a->parent()) a = a->parent();
    while (target->parent()) target = target->parent();
    return a == target;
}

// Registers the parts the shop panel names (pager, counters, message, token doublers), then the
// panel with its categories, then the product tile and the chest's reward views.
void AddShopScreen(UI::TemplateComponents& components) {
    using namespace Shop;
    // The mark a page carries. The panel's "categories" link below reads it to learn which
    // category the page shows.
    components.Add<ShopCategory>("ShopCategory").Field("category", &ShopCategory::category);
    components.Add<CategoryPager>("CategoryPager")
        .ReferenceList("pages", &CategoryPager::pages)
        .ReferenceList("toggles", &CategoryPager::toggles)
        .Field("pageGap", &CategoryPager::pageGap);
    using Tab = ShopCategoryAnim_Toggle;
    components.Add<Tab>("ShopCategoryAnim_Toggle")
        .Reference("toggle", &Tab::toggle)
        .Reference("text", &Tab::text)
        .Field("animDuration", &Tab::animDuration)
        .Field("colorOn", &Tab::colorOn)
        .Field("colorOff", &Tab::colorOff)
        .Field("sizeOn", &Tab::sizeOn)
        .Field("sizeOff", &Tab::sizeOff);

    // The counters' widgets per currency; a copy finds its own through the original when it wakes.
    auto currencies = components.Add<CurrencyDisplayUI>("CurrencyDisplayUI");
    // Gold and gems have the same three widgets, so one pass registers each set under its own
    // prefix: "goldSettings.valueText" leads to c.goldSettings.valueText and
    // "gemSettings.valueText" to c.gemSettings.valueText.
    for (auto [prefix, gold] : {std::pair{"goldSettings.", true}, std::pair{"gemSettings.", false}}) {
        // A plain copy, because before C++20 a lambda cannot capture a name from a structured
        // binding.
        const bool g = gold;
        // Returns a reference to the settings inside the given display, not a copy. That is what
        // lets the accessors below hand out the real pointer members.
        auto part = [g](CurrencyDisplayUI& c) -> RewardAnimationData& { return g ? c.goldSettings : c.gemSettings; };
        const std::string at = prefix;
        // A member pointer cannot reach into a nested struct, hence the accessor. It returns a
        // reference to the pointer, so the pointer itself can be replaced, as a copy of the
        // display needs when it takes its own widget in place of the original's.
        currencies.ReferenceAt<Engine::RectTransform>(at + "endRectTransform", [part](CurrencyDisplayUI& c) -> Engine::RectTransform*& {
            return part(c).endRectTransform;
        });
        currencies.ReferenceAt<Engine::GameObject>(at + "rewardAnimItem", [part](CurrencyDisplayUI& c) -> Engine::GameObject*& {
            return part(c).rewardAnimItem;
        });
        currencies.ReferenceAt<W::Text>(at + "valueText", [part](CurrencyDisplayUI& c) -> W::Text*& { return part(c).valueText; });
    }
    using Doublers = TokenDoublersAnimationUI;
    // The same three widgets as a currency counter, but with one set of settings, so the names are
    // written out without a loop.
    components.Add<Doublers>("TokenDoublersAnimationUI")
        .ReferenceAt<Engine::RectTransform>("_settings.endRectTransform", [](Doublers& d) -> Engine::RectTransform*& { return d._settings.endRectTransform; })
        .ReferenceAt<Engine::GameObject>("_settings.rewardAnimItem", [](Doublers& d) -> Engine::GameObject*& { return d._settings.rewardAnimItem; })
        .ReferenceAt<W::Text>("_settings.valueText", [](Doublers& d) -> W::Text*& { return d._settings.valueText; });
    components.Add<Lobby::MessageDisplayUI>("MessageDisplayUI").Named<W::Text>("_MessageText", "Text");

    // The pages are the objects marked with their category, in the file's order; each tab toggle goes to
    // the next page that has none yet.
    auto view = components.Add<ShopPanelViewUI>("ShopPanelViewUI");
    // This link and "categoryToggles" fill the same list from two sides. Three pages make entries
    // 0, 1 and 2, and the tabs then go to those entries in turn. If the tabs come first, they make
    // the entries and the pages fill them, with the same pairs as the result. The order of pages
    // and tabs in the template is thus what joins them.
    view.CustomLink(
        "categories",
        [](ShopPanelViewUI& v, Engine::GameObject& page) -> std::string {
            auto* mark = page.GetComponent<ShopCategory>();
            auto* rect = dynamic_cast<Engine::RectTransform*>(&page.transform());
            // Tested before the list is touched, so a refused page leaves no half-filled entry.
            // The one message covers both a missing mark and an object whose transform is not a
            // RectTransform.
            if (!mark || !rect) return "carries no ShopCategory";
            // The first entry without a page, which may be one that a tab has already made.
            auto free = std::find_if(v.categories.begin(), v.categories.end(), [](const ItemsCategory& c) { return !c.itemsContainer; });
            // insert returns the new entry, so free can be used from here on; the end iterator it
            // held before must not be dereferenced.
            if (free == v.categories.end()) free = v.categories.insert(v.categories.end(), ItemsCategory{});
            // The category comes from the page. A tab carries none of its own and gets the
            // category of the entry it lands in, so a page out of order puts its tab on the wrong
            // category.
            free->category = mark->category;
            free->itemsContainer = rect;
            return {};
        },
        [](const ShopPanelViewUI& v) {
            // The empty list is tested first because all_of is true for it. The SameTree test
            // keeps a copied panel from passing with pages that still belong to its template.
            return !v.categories.empty() && std::all_of(v.categories.begin(), v.categories.end(), [&](const ItemsCategory& c) {
                return c.itemsContainer && SameTree(v, c.itemsContainer);
            });
        },
        true);
    view.CustomLink(
        "categoryToggles",
        [](ShopPanelViewUI& v, Engine::GameObject& tab) -> std::string {
            auto* toggle = tab.GetComponent<W::Toggle>();
            if (!toggle) return "carries no Toggle";
            // The mirror of the page link: the first entry without a toggle, or a new one. With
            // more tabs than pages the extra entries have no page, and the check of "categories"
            // then fails.
            auto free = std::find_if(v.categories.begin(), v.categories.end(), [](const ItemsCategory& c) { return !c.categoryToggle; });
            if (free == v.categories.end()) free = v.categories.insert(v.categories.end(), ItemsCategory{});
            free->categoryToggle = toggle;
            return {};
        },
        [](const ShopPanelViewUI& v) {
            // Needs a toggle of this panel's own tree in each entry, so a page without a tab fails
            // here even though its page link went well.
            return !v.categories.empty() && std::all_of(v.categories.begin(), v.categories.end(), [&](const ItemsCategory& c) {
                return c.categoryToggle && SameTree(v, &c.categoryToggle->transform());
            });
        },
        true);
    // The view finds its widgets by their fields' names when it wakes.
    for (const char* button : {"_backButton", "homeButton", "dailyDealsAdsButton"}) view.Named<W::Button>(button, "Button");
    for (const char* group : {"loader", "shopCanvasGroup", "paginationCanvasGroup"}) view.Named<W::CanvasGroup>(group, "CanvasGroup");
    // The pager, the counters, the message and the token doublers are components registered above
    // under these very names. defaultLoader is asked for as a bare object, whereas loader above
    // has to carry a CanvasGroup.
    view.Named<CategoryPager>("pager", "CategoryPager")
        .Named<CurrencyDisplayUI>("currencyDisplayUI", "CurrencyDisplayUI")
        .Named<Lobby::MessageDisplayUI>("messageDisplayUI", "MessageDisplayUI")
        .Named<TokenDoublersAnimationUI>("tokenDoublersAnimationUi", "TokenDoublersAnimationUI")
        .Named<Engine::RectTransform>("dailyDealsHeader", "RectTransform")
        .Named("defaultLoader");

    // A product tile finds its widgets by their fields' names when it wakes; these every tile has.
    using Tile = ShopItemViewUI;
    // Sprites, the icon's offset and the small-item flag are values of the template, so tiles of
    // different looks can share this one component.
    auto tile = components.Add<Tile>("ShopItemViewUI")
                    .Field("bgFreeSprite", &Tile::bgFreeSprite)
                    .Field("freeButtonSprite", &Tile::freeButtonSprite)
                    .Field("bgForConfirm", &Tile::bgForConfirm)
                    .Field("offsetIconForConfirm", &Tile::offsetIconForConfirm)
                    .Field("isSmallItem", &Tile::isSmallItem);
    for (const char* text : {"title", "price", "rewardAmountText", "specialOfferText", "oldPrice"}) tile.Named<W::Text>(text, "Text");
    for (const char* image : {"buttonImage", "backgroundImage", "iconImage", "outlineImage"}) tile.Named<W::Image>(image, "Image");
    // Bare objects, with no component asked for; the texts that go with two of them,
    // specialOfferText and oldPrice, are named separately above.
    for (const char* object : {"newLabel", "specialOfferGO", "oldPriceObject"}) tile.Named(object);
    tile.Named<W::Button>("buyButton", "Button");

    // The chest opening's reward views, by reward type.
    components.Add<ChestRuneUI>("ChestRuneUI")
        .ReferenceList("_typeRuneTexts", &ChestRuneUI::_typeRuneTexts)
        .ReferenceList("_amountRuneTexts", &ChestRuneUI::_amountRuneTexts)
        .Reference("_runeImage", &ChestRuneUI::_runeImage);
    components.Add<ChestAccessMapUI>("ChestAccessMapUI")
        .Reference("_mapRootTransform", &ChestAccessMapUI::_mapRootTransform)
        .Reference("_mapBgImage", &ChestAccessMapUI::_mapBgImage);
}

// Registers the informer's button, its bubble and the panel that holds the bubbles. The panel
// keeps one record per bubble, put together from four sources: the bubble itself and the texts for
// codes, types and offsets. Position alone joins them, so the second code, type and offset belong
// to the second bubble.
void AddInformer(UI::TemplateComponents& components) {
    using namespace UI::Lobby::Panels::Informer;
    components.Add<InformerLobbyButtonUI>("InformerLobbyButtonUI").Field("_code", &InformerLobbyButtonUI::_code);
    components.Add<InformerViewUI>("InformerViewUI")
        .Link("_labelText", &InformerViewUI::_labelText)
        .Link("_descriptionText", &InformerViewUI::_descriptionText);

    // The bubbles in the file's order; their codes, kinds and offsets as lists in the same order.
    using Panel = InformerLobbyPanelViewUI;
    // Returns record i and lengthens the list when it is too short. Links and setters can
    // therefore run in any order, each adding its part to the same record.
    auto entry = [](Panel& p, size_t i) -> InformerView& {
        if (p._informerViews.size() <= i) p._informerViews.resize(i + 1);
        return p._informerViews[i];
    };
    components.Add<Panel>("InformerLobbyPanelViewUI")
        .Link("_closeButton", &Panel::_closeButton)
        .CustomLink(
            "_informerViews",
            [entry](Panel& p, Engine::GameObject& bubble) -> std::string {
                auto* view = bubble.GetComponent<InformerViewUI>();
                if (!view) return "carries no InformerViewUI";
                // Looks for the first record without a bubble, not for the end of the list,
                // because the setters may have made records already. If codes "a,b" were read
                // first, the first bubble goes to record 0 and the second to record 1; a third
                // finds none free and makes record 2.
                size_t i = 0;
                while (i < p._informerViews.size() && p._informerViews[i]._view.IsSet()) ++i;
                // Set takes the panel along with the view and may refuse; the refusal is passed on
                // as a message in the same way as the missing component above.
                return entry(p, i)._view.Set(p, view) ? std::string() : "is outside the template";
            },
            [](const Panel& p) {
                // Each record needs a view that can be found from this panel. Records made by a
                // text that is longer than the row of bubbles count too, so three codes for two
                // bubbles do not pass.
                return !p._informerViews.empty() &&
                       std::all_of(p._informerViews.begin(), p._informerViews.end(), [&](const InformerView& v) { return v._view.Get(p) != nullptr; });
            },
            true)
        .Setter("_codes", UI::FieldForm::Text,
                [entry](Panel& p, const UI::FieldValue& v) {
                    const auto codes = Split(v.text);
                    // Writes the code and leaves the rest of the record alone. Records beyond the
                    // end of the list keep the code they had.
                    for (size_t i = 0; i < codes.size(); ++i) entry(p, i)._code = codes[i];
                })
        // 0 fixed texts, 1 texts per battle mode.
        .Setter("_types", UI::FieldForm::Text,
                [entry](Panel& p, const UI::FieldValue& v) {
                    const auto types = Split(v.text);
                    // Exactly "1" means texts per battle mode; anything else, an empty part
                    // included, means fixed texts. Blanks are not trimmed, so "0, 1" gives the
                    // second bubble " 1" and with it fixed texts.
                    for (size_t i = 0; i < types.size(); ++i) entry(p, i)._type = types[i] == "1" ? DependencyType::BattleMode : DependencyType::Common;
                })
        // "x y z" per bubble, in the overlay layer's units.
        .Setter("_offsetPositions", UI::FieldForm::Text, [entry](Panel& p, const UI::FieldValue& v) {
            const auto offsets = Split(v.text);
            for (size_t i = 0; i < offsets.size(); ++i) {
                // One blank has to stand between the numbers and none after the comma. "12 -40 0"
                // gives x 12, y -40 and z 0, but " 12 -40 0" begins with an empty part, so x
                // becomes 0, y 12 and z -40.
                const auto xyz = Split(offsets[i], ' ');
                // Numbers that are left out keep the defaults of Vector3, and parts after the
                // third are ignored.
                Engine::Vector3 at;
                // A number that does not read counts as 0, as the reader never throws on content.
                if (!xyz.empty()) at.x = std::strtof(xyz[0].c_str(), nullptr);
                if (xyz.size() > 1) at.y = std::strtof(xyz[1].c_str(), nullptr);
                if (xyz.size() > 2) at.z = std::strtof(xyz[2].c_str(), nullptr);
                // Stored once all its numbers are read, so the record gets a whole offset in one
                // step.
                entry(p, i)._offsetPosition = at;
            }
        });
}
void AddCardInfo(UI::TemplateComponents& components) {
    using namespace Collection;
    using Button = CardInfoPanelButton;
    // The action is a value in the template, so one button component serves the different buttons
    // of the card screen.
    components.Add<Button>("CardInfoPanelButton").Field("_cardInfoAction", &Button::_cardInfoAction);
    // The three rating bars: every child of a bar is one of its segments.
    auto parameters = components.Add<LobbyCardDefaultParametersUI>("LobbyCardDefaultParametersUI");
    // The bars are named as bare objects, as their segments are found as children and not through
    // a component. The spelling "Parametr" belongs to the names and has to match the template.
    for (const char* bar : {"_damageParametr", "_hpParametr", "_speedParametr"}) parameters.Named(bar);
    components.Add<SliderBarStateHandlerUI>("SliderBarStateHandlerUI")
        .Named<W::Slider>("slider", "Slider")
        .Named<W::Text>("copiesText", "Text")
        .Named<W::Image>("sliderFillerImage", "Image")
        .Named<W::Image>("arrowImage", "Image");

    // The perks: the row's and the selector's items, the level track, the details with the level-up button.
    auto perk = components.Add<CardEffectItemUI>("CardEffectItemUI");
    // These two have no underscore, unlike the item's other widgets.
    for (const char* image : {"Icon", "LockedIcon"}) perk.Named<W::Image>(image, "Image");
    // _unlockedAtlevelGO has a small l where _unlockedAtLevelText below has a capital one. Both
    // strings are names in the template, so leave the difference as it is.
    for (const char* object : {"_currentLevelGO", "_unlockedAtlevelGO", "_upgradableGO", "_lockGO"}) perk.Named(object);
    for (const char* text : {"_currentLevelText", "_unlockedAtLevelText"}) perk.Named<W::Text>(text, "Text");
    components.Add<LobbyCardEffectsUI>("LobbyCardEffectsUI");
    components.Add<EffectsDisplayUI>("EffectsDisplayUI")
        .Field("_effectBaseSize", &EffectsDisplayUI::_effectBaseSize)
        .Field("_effectBaseScale", &EffectsDisplayUI::_effectBaseScale)
        .Named<W::Text>("_selectedEffectNameText", "Text")
        .Named<W::Text>("_selectedEffectDescriptionText", "Text");
    using Track = EffectUpgradeDisplayUI;
    // The sprites of the left and middle parts sit in nested structs that a member pointer cannot
    // reach, so they have setters of their own. All sprites are given as text, and the lengths and
    // the time as plain values.
    components.Add<Track>("EffectUpgradeDisplayUI")
        .Field("_segmentLength", &Track::_segmentLength)
        .Field("_spacerLength", &Track::_spacerLength)
        .Field("animationTime", &Track::animationTime)
        .Field("_lockedLevelSprite", &Track::_lockedLevelSprite)
        .Field("_unlockedLevelSprite", &Track::_unlockedLevelSprite)
        .Setter("_leftProgressPart._currentLevelSprite", UI::FieldForm::Text, [](Track& t, const UI::FieldValue& v) { t._leftProgressPart._currentLevelSprite = v.text; })
        .Setter("_leftProgressPart._anotherLevelSprite", UI::FieldForm::Text, [](Track& t, const UI::FieldValue& v) { t._leftProgressPart._anotherLevelSprite = v.text; })
        .Setter("_middleProgressPart._currentLevelSprite", UI::FieldForm::Text, [](Track& t, const UI::FieldValue& v) { t._middleProgressPart._currentLevelSprite = v.text; })
        .Setter("_middleProgressPart._anotherLevelSprite", UI::FieldForm::Text, [](Track& t, const UI::FieldValue& v) { t._middleProgressPart._anotherLevelSprite = v.text; })
        .Named<Engine::RectTransform>("_progressTransform", "RectTransform")
        .Named("_levels");
    // The rune cost bar and the counters of the runes held.
    auto runeBar = components.Add<RunesDisplayUI>("RunesDisplayUI")
                       .Field("_progressLength", &RunesDisplayUI::_progressLength)
                       .Field("animationTime", &RunesDisplayUI::animationTime)
                       .Named<W::Text>("_progressText", "Text");
    // The bar's three parts have to be images, while the three counters below are bare objects.
    for (const char* part : {"_rarityRunes", "_nationRunes", "_universalRunes"}) runeBar.Named<W::Image>(part, "Image");
    auto counters = components.Add<RuneCounterDisplayUI>("RuneCounterDisplayUI")
                        .Field("animationTime", &RuneCounterDisplayUI::animationTime);
    for (const char* counter : {"_rarityRuneDisplay", "_nationRuneDisplay", "_universalRuneDisplay"}) counters.Named(counter);
    // Joins the perk parts registered above: the name and description, the level track, the rune
    // bar and the rune counters. _levelUpButtonGO asks for a Button in spite of its ending, so the
    // object has to carry one.
    components.Add<CardEffectsDetails>("CardEffectsDetails")
        .Named<EffectsDisplayUI>("_effectsDisplayUI", "EffectsDisplayUI")
        .Named<EffectUpgradeDisplayUI>("_effectUpgradeDisplayUI", "EffectUpgradeDisplayUI")
        .Named<RunesDisplayUI>("_runesDisplayUI", "RunesDisplayUI")
        .Named<RuneCounterDisplayUI>("_runeCounterDisplayUI", "RuneCounterDisplayUI")
        .Named<W::Button>("_levelUpButtonGO", "Button")
        .Named<W::Text>("_costLevelUpText", "Text")
        .Named<W::Text>("_levelUpText", "Text");
    // The parameter details: every row is the object named like its field, with "Value" and "Improvement".
    components.Add<LobbySquadParametersUI>("LobbySquadParametersUI");
    components.Add<LobbySpellParametersUI>("LobbySpellParametersUI");
    // Squads and spells have separate parameter views, and this component asks for both, so a
    // template needs the two of them whichever kind of card is shown.
    components.Add<CardParametersDetails>("CardParametersDetails")
        .Named<LobbySquadParametersUI>("_lobbySquadParametersUI", "LobbySquadParametersUI")
        .Named<LobbySpellParametersUI>("_lobbySpellParametersUI", "LobbySpellParametersUI");
    // The card's quests.
    components.Add<Progression::SquadQuestsManagerUI>("SquadQuestsManagerUI");
    components.Add<Progression::RectMask2D>("RectMask2D");
    // The list and its rows are two components: the list knows the scroll, its content and the
    // Previous and Next groups, and a row knows its own name, progress text and bar. These are
    // object names in the template and do not follow the underscore style of the other views.
    components.Add<CardQuestListUI>("CardQuestListUI")
        .Named("Entry")
        .Named<W::ScrollRect>("Scroll", "ScrollRect")
        .Named<Engine::RectTransform>("Content", "RectTransform")
        .Named<W::CanvasGroup>("Previous", "CanvasGroup")
        .Named<W::CanvasGroup>("Next", "CanvasGroup");
    components.Add<CardQuestRowUI>("CardQuestRowUI")
        .Named<W::Text>("Name", "Text")
        .Named<W::Text>("Progress", "Text")
        .Named<W::Slider>("Bar", "Slider");

    using View = CardInfoLobbyPanelViewUI;
    // Six lists are given as references because each can hold several widgets, which one object
    // name could not tell apart. Widgets that occur once are named below.
    auto view = components.Add<View>("CardInfoLobbyPanelViewUI")
                    .Field("animationTime", &View::animationTime)
                    .Field("_grayscaleMaterial", &View::_grayscaleMaterial)
                    .ReferenceList("_avatarImages", &View::_avatarImages)
                    .ReferenceList("_upgradeButtons", &View::_upgradeButtons)
                    .ReferenceList("_upgradeButtonImages", &View::_upgradeButtonImages)
                    .ReferenceList("_upgradeLabelTexts", &View::_upgradeLabelTexts)
                    .ReferenceList("_upgradeCostTexts", &View::_upgradeCostTexts)
                    .ReferenceList("_hiddenGOs", &View::_hiddenGOs);
    // The view finds the rest by their fields' names when it wakes.
    for (const char* text : {"_nationText", "_formationText", "_unitsText", "_cardExperienceText", "_rarityHeaderText", "_rarityText",
                             "_typeHeaderText", "_typeText", "_manaText", "_nameText", "_descriptionText", "_levelText", "_notificationText"})
        view.Named<W::Text>(text, "Text");
    for (const char* image : {"_nationFlagImage", "_rarityHeaderImage", "_typeHeaderImage", "_cardTypeImage"}) view.Named<W::Image>(image, "Image");
    // Here _notificationGO is a bare object, while the collection panel wants a ClipPlayer on its
    // object of the same name.
    for (const char* object : {"_formationRoot", "_horseArcherTypeGO", "_gradeRoot", "_levelRoot", "_gradeSpacer", "_unit2DRoot",
                               "_upgradeSpacer", "_notificationGO"})
        view.Named(object);
    // The larger parts of the card screen, each filled by its own entry in the table.
    // CurrencyDisplayUI is the shop's counter, registered in AddShopScreen, so a change to its
    // settings there reaches this screen as well.
    view.Named<Engine::RectTransform>("_unitImageTransform", "RectTransform")
        .Named<LobbyCardDefaultParametersUI>("_defaultParameters", "LobbyCardDefaultParametersUI")
        .Named<W::LayoutGroup>("_parametersLayout", "LayoutGroup")
        .Named<SliderBarStateHandlerUI>("_sliderBar", "SliderBarStateHandlerUI")
        .Named<Shop::CurrencyDisplayUI>("_currencyDisplay", "CurrencyDisplayUI")
        .Named<LobbyCardEffectsUI>("_effectsUI", "LobbyCardEffectsUI")
        .Named<CardParametersDetails>("_parametersDetails", "CardParametersDetails")
        .Named<CardEffectsDetails>("_effectsDetails", "CardEffectsDetails")
        .Named<CardQuestListUI>("_questsView", "CardQuestListUI");
}
} // namespace

// Entry point for the shop, card details and informer components, all added to the one table
// passed in. The card details use the currency counter that AddShopScreen registers, so that call
// has to stay when the shop's part is changed or moved.
void AddCollectionShopTemplateComponents(UI::TemplateComponents& components) {
    AddShopScreen(components);
    AddCardInfo(components);
    AddInformer(components);
}

} // namespace Halvrek::Client
