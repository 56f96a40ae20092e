// The template components of the collection's card tile and deck card.
#include <string>

#include "client/collection/CardCopiesBars.h"
#include "client/collection/CardPointers.h"
#include "client/collection/CollectionCardUI.h"
#include "client/collection/DeckCardUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/app/composition/TemplateSwitcherTabs.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

// The grid's card tile and the strip's deck card: their widgets are references the views carry to their copies.
void AddCollectionCardViewTemplateComponents(UI::TemplateComponents& components) {
    using namespace Collection;
    // The file gives the action as a number that is cast to the type of the button's `_action`.
    // Inserting or reordering values in that enumeration therefore changes what buttons in
    // existing template files do, without any compile error.
    AddAction<CardButton>(components, "CardButton");
    using Bar = ProgressBarStateHandlerUI;
    // The bar is a component of its own, which the card tile below refers to through
    // `_progressBarStateHandlerUI`. Its widgets are therefore bound on the bar, and the tile needs
    // no keys for them.
    components.Add<Bar>("ProgressBarStateHandlerUI")
        .Field("_progressBarImageWith", &Bar::_progressBarImageWith)
        .Reference("backgroundImage", &Bar::backgroundImage)
        .Reference("foregroundImage", &Bar::foregroundImage)
        .Reference("arrowImage", &Bar::arrowImage)
        .Reference("progressText", &Bar::progressText);

    using Tile = CollectionCardUI;
    // Kept in a local because the rarity glows and the state views below add numbered keys to it.
    // The plain fields are values taken from the file; the references point at objects or widgets
    // of the template.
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
    // The new-card glow of each rarity, by rarity number: "_cardBackgrounds.<rarity>._backEffectGO" and "._fontEffectGO".
    for (int32_t r = 0; r <= static_cast<int32_t>(Cards::Rarity::Hero); ++r) {
        // Finds the tile's entry for a rarity or creates it, so the list holds just the rarities
        // that were touched, in the order of first use. Look an entry up by `_backgroundRarity`,
        // never by position. The loop runs up to and including Hero, so a rarity numbered after it
        // would get no keys until the bound is moved.
        const auto entry = [r](Tile& t) -> Tile::NewCardBackground& {
            const auto rarity = static_cast<Cards::Rarity>(r);
            for (Tile::NewCardBackground& bg : t._cardBackgrounds)
                if (bg._backgroundRarity == rarity) return bg;
            // A new entry starts with both effects null, and the second key of the same rarity
            // finds it again: "_cardBackgrounds.2._backEffectGO" creates the entry,
            // "_cardBackgrounds.2._fontEffectGO" then fills the other half. If a file gives one of
            // the two, the other stays null. Appending may move the list's elements, so the
            // returned reference must be used at once and not kept across another call.
            return t._cardBackgrounds.emplace_back(Tile::NewCardBackground{rarity, nullptr, nullptr});
        };
        const std::string at = "_cardBackgrounds." + std::to_string(r) + ".";
        // The accessors return a reference to the pointer (`*&`), so the object can be stored
        // through it; a returned plain pointer would be a copy and the entry would stay null.
        // Since they go through `entry`, even just reading a reference creates the entry.
        tile.ReferenceAt<Engine::GameObject>(at + "_backEffectGO", [entry](Tile& t) -> Engine::GameObject*& { return entry(t)._backEffectGO; })
            .ReferenceAt<Engine::GameObject>(at + "_fontEffectGO", [entry](Tile& t) -> Engine::GameObject*& { return entry(t)._fontEffectGO; });
    }
    // The widgets each state shows, by state number (0 base, 1 last grade, 2 locked, 3 locked to a later arena).
    for (size_t i = 0; i < 4; ++i) {
        // Unlike the glows, these entries are found by position: the state's number is its index
        // in `_stateViews`. The lambda captures just that number, so the setters below can each
        // hold a copy of it.
        const auto state = [i](Tile& t) -> Tile::StateView& {
            // The list grows on demand and never shrinks, so the keys may come in any order: a
            // first value for state 2 makes three entries, and one for state 0 afterwards finds
            // its place already there. Growing may move the elements, so the reference is used
            // straight away by the setters.
            if (t._stateViews.size() <= i) t._stateViews.resize(i + 1);
            // The state is written on each access, since an entry made by resize has no number of
            // its own yet. An entry that exists just because a higher state was set keeps its
            // default contents until one of its own keys arrives.
            t._stateViews[i]._state = static_cast<Tile::State>(i);
            return t._stateViews[i];
        };
        const std::string at = "_stateViews." + std::to_string(i) + ".";
        // The switches are given per state, as in "_stateViews.2._levelEnabled", and a key missing
        // from the file leaves the member as the view's type initialises it. The material is
        // stored as text, not as a reference to an object.
        tile.Setter(at + "_nameTextEnabled", UI::FieldForm::Bool, [state](Tile& t, const UI::FieldValue& v) { state(t)._nameTextEnabled = v.flag; })
            .Setter(at + "_levelEnabled", UI::FieldForm::Bool, [state](Tile& t, const UI::FieldValue& v) { state(t)._levelEnabled = v.flag; })
            .Setter(at + "_arenaEnabled", UI::FieldForm::Bool, [state](Tile& t, const UI::FieldValue& v) { state(t)._arenaEnabled = v.flag; })
            .Setter(at + "_notFoundEnabled", UI::FieldForm::Bool, [state](Tile& t, const UI::FieldValue& v) { state(t)._notFoundEnabled = v.flag; })
            .Setter(at + "_iconImageMaterial", UI::FieldForm::Text, [state](Tile& t, const UI::FieldValue& v) { state(t)._iconImageMaterial = v.text; });
    }

    // The two pointer components take no keys. They still have to be registered, because a
    // template file can name only components in this table.
    components.Add<CollectionCardPointerUI>("CollectionCardPointerUI");
    components.Add<DeckCardPointerUI>("DeckCardPointerUI");

    using Deck = DeckCardUI;
    // One component carries two faces, so most widgets come in pairs with a `small` and a `big`
    // key, and a widget added to one face usually needs its partner here. Members without a
    // prefix, such as `levelText` or the add-copy button, exist once. The two sprites and the two
    // cost colours are single values as well, not given per face.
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
        // The ability markers and the perk-upgrade badge of both faces.
        .Reference("smallMainAbilityBGImage", &Deck::smallMainAbilityBGImage)
        .Reference("smallMainAbilityImage", &Deck::smallMainAbilityImage)
        .Reference("smallSecondAbilityBGImage", &Deck::smallSecondAbilityBGImage)
        .Reference("smallSecondAbilityImage", &Deck::smallSecondAbilityImage)
        .Reference("smallSecondAbilityGO", &Deck::smallSecondAbilityGO)
        .Reference("smallPerkUpgradeGO", &Deck::smallPerkUpgradeGO)
        .Reference("bigMainAbilityBGImage", &Deck::bigMainAbilityBGImage)
        .Reference("bigMainAbilityImage", &Deck::bigMainAbilityImage)
        .Reference("bigSecondAbilityBGImage", &Deck::bigSecondAbilityBGImage)
        .Reference("bigSecondAbilityImage", &Deck::bigSecondAbilityImage)
        .Reference("bigSecondAbilityGO", &Deck::bigSecondAbilityGO)
        .Reference("bigPerkUpgradeGO", &Deck::bigPerkUpgradeGO)
        .ReferenceList("cardButtons", &Deck::cardButtons);
}


} // namespace Halvrek::Client
