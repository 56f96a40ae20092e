// The template components of the card views the card factories make: the result card of the battle
// results and the history, and the card a chest gives; and the trophy road cell's strip of small cards.
#include "client/app/composition/StripSmallCardUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/collection/CardCopiesBars.h"
#include "client/progression/trophy_road/TrophyRoadAvailableCardsUI.h"
#include "client/shop/chests/ChestViewsUI.h"
#include "client/ui/cards/GameResultCardUI.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

// Registers four views under the names templates use and ties each name of a widget to the member
// that receives it. The result card, the chest card and the trophy road strip do this with plain
// member pointers, while StripSmallCardUI is registered by name alone. The chest card's new-card
// effects need more: a loop over the rarities adds two custom links for each, and both find or
// create the same entry in the card's _cardBackgrounds.
void AddCardTemplateComponents(UI::TemplateComponents& components) {
    using Result = Halvrek::UI::GameResultCardUI;
    // Each string repeats the name of its member, but the compiler checks the member pointer and
    // not the string. When a member is renamed, its string and the templates have to be changed
    // with it.
    components.Add<Result>("GameResultCardUI")
        .Link("_avatarImage", &Result::_avatarImage)
        .Link("_bgImage", &Result::_bgImage)
        .Link("_backgroundBsImage", &Result::_backgroundBsImage)
        .Link("_countText", &Result::_countText)
        .Link("_levelText", &Result::_levelText)
        .Link("_mainAbilityBGImage", &Result::_mainAbilityBGImage)
        .Link("_mainAbilityImage", &Result::_mainAbilityImage)
        .Link("_secondAbilityGO", &Result::_secondAbilityGO)
        .Link("_secondAbilityBGImage", &Result::_secondAbilityBGImage)
        .Link("_secondAbilityImage", &Result::_secondAbilityImage)
        .LinkList("_bestSquadGO", &Result::_bestSquadGO)
        .Link("_experienceText", &Result::_experienceText);

    using Chest = Shop::ChestCardUI;
    auto chest = components.Add<Chest>("ChestCardUI");
    chest
        .ReferenceList("_bgImages", &Chest::_bgImages)
        .ReferenceList("_shirtImages", &Chest::_shirtImages)
        .ReferenceList("_countCopiesText", &Chest::_countCopiesText)
        .Reference("_iconImage", &Chest::_iconImage)
        .Reference("_squadImage", &Chest::_squadImage)
        .Reference("_standImage", &Chest::_standImage)
        .Reference("_squadNameText", &Chest::_squadNameText)
        .Reference("_rarityText", &Chest::_rarityText)
        .Reference("_typeText", &Chest::_typeText)
        .Reference("_levelText", &Chest::_levelText)
        .Reference("_costText", &Chest::_costText)
        .Reference("_progressBarStateHandlerUI", &Chest::_progressBarStateHandlerUI)
        .Reference("_mainAbilityImage", &Chest::_mainAbilityImage)
        .Reference("_mainAbilityBGImage", &Chest::_mainAbilityBGImage)
        .Reference("_secondAbilityGO", &Chest::_secondAbilityGO)
        .Reference("_secondAbilityImage", &Chest::_secondAbilityImage)
        .Reference("_secondAbilityBGImage", &Chest::_secondAbilityBGImage)
        .Reference("_newCardText", &Chest::_newCardText);
    // A new card's effects of each rarity: "_cardBackgrounds.<rarity>" behind the card, ".front" before it.
    using SharedLogic::Source::GameSettings::CardsSettings::Rarity;
    using SharedLogic::Source::GameSettings::CardsSettings::RarityNames;
    // The index serves both as the place in RarityNames and as the Rarity value, so the names must
    // stand in the order of the enum, counted from 0 without gaps.
    for (size_t i = 0; i < RarityNames.size(); ++i) {
        const auto rarity = static_cast<Rarity>(i);
        // Returns the card's entry for this rarity and appends an empty one if there is none. The
        // back and front links may therefore run in either order and still fill one entry.
        // Appending may move the entries, so use the returned reference at once and do not keep
        // it.
        auto background = [rarity](Chest& c) -> Shop::NewCardBackground& {
            for (Shop::NewCardBackground& b : c._cardBackgrounds)
                if (b._backgroundRarity == rarity) return b;
            return c._cardBackgrounds.emplace_back(Shop::NewCardBackground{rarity, nullptr, nullptr});
        };
        const std::string at = "_cardBackgrounds." + std::string(RarityNames[i]);
        // The lambdas take background by value, so each pair keeps its own rarity after the loop
        // has moved on. The second lambda answers true whatever the card holds, so a rarity
        // without effects is not reported by it.
        chest.CustomLink(
                 at,
                 [background](Chest& c, Engine::GameObject& target) {
                     background(c)._backEffectGO = &target;
                     return std::string();
                 },
                 [](const Chest&) { return true; })
            .CustomLink(
                at + ".front",
                [background](Chest& c, Engine::GameObject& target) {
                    // Goes into the entry that the back link also uses; the other effect's pointer
                    // in it is left as it was.
                    background(c)._fontEffectGO = &target;
                    return std::string();
                },
                [](const Chest&) { return true; });
    }

    // A small card of the strip sits beside the UI kit's small card that shows it.
    components.Add<StripSmallCardUI>("StripSmallCardUI");
    using Strip = Progression::TrophyRoadAvailableCardsUI;
    components.Add<Strip>("TrophyRoadAvailableCardsUI")
        .Reference("_root", &Strip::_root)
        .Reference("_rootLayoutElement", &Strip::_rootLayoutElement)
        .ReferenceList("_smallCards", &Strip::_smallCards)
        .ReferenceList("_rowsTransform", &Strip::_rowsTransform);
}

} // namespace Halvrek::Client
