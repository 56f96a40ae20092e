// The template components of the progress tracks' reward items (war pass, trophy road, daily logins),
// one kind per reward kind.
#include "client/shop/ProgressEmojiRewardItemUI.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {

// A member of the items' common base as a member of the item kind T.
template <class T, class U>
U T::*OwnRewardItemMember(U Shop::ProgressRewardItemUI::*member) {
    return member;
}

// The parts every progress reward item has.
template <class T>
void AddProgressRewardItemParts(UI::ComponentFields<T>& item) {
    using Base = Shop::ProgressRewardItemUI;
    item.Field("poolKey", OwnRewardItemMember<T>(&Base::poolKey))
        .Reference("_labelText", OwnRewardItemMember<T>(&Base::_labelText))
        .ReferenceList("_obtainedImages", &Base::_obtainedImages)
        .Reference("_lockedImage", OwnRewardItemMember<T>(&Base::_lockedImage))
        .Reference("_readyToObtainImage", OwnRewardItemMember<T>(&Base::_readyToObtainImage))
        .Reference("_icon", OwnRewardItemMember<T>(&Base::_icon))
        .Reference("_effectTransform", OwnRewardItemMember<T>(&Base::_effectTransform))
        .Reference("buttonsGroup", OwnRewardItemMember<T>(&Base::buttonsGroup))
        .Reference("_BlockedImage", OwnRewardItemMember<T>(&Base::_BlockedImage))
        .Reference("_button", OwnRewardItemMember<T>(&Base::_button));
}

// The rarities a wild-card chest can list at most, one container per count.
constexpr size_t WildCardContainers = 3;

} // namespace

void AddProgressRewardItemTemplateComponents(UI::TemplateComponents& components) {
    auto currency = components.Add<Shop::CurrencyProgressRewardItemUI>("CurrencyProgressRewardItemUI");
    AddProgressRewardItemParts(currency);
    // A card reward: the reward's card tile goes below its card root.
    auto card = components.Add<Shop::ProgressCardRewardITemUI>("ProgressCardRewardITemUI");
    AddProgressRewardItemParts(card);
    card.Reference("_cardRoot", &Shop::ProgressCardRewardITemUI::_cardRoot);
    // An emoji reward: the reward's emoji view goes below its emoji root.
    auto emoji = components.Add<Shop::ProgressEmojiRewardItemUI>("ProgressEmojiRewardItemUI");
    AddProgressRewardItemParts(emoji);
    emoji.Reference("_emojiRoot", &Shop::ProgressEmojiRewardItemUI::_emojiRoot);
    using Rune = Shop::ProgressRuneRewardItemUI;
    auto rune = components.Add<Rune>("ProgressRuneRewardItemUI");
    AddProgressRewardItemParts(rune);
    rune.Reference("_runeTypeText", &Rune::_runeTypeText).Reference("_amountRunesText", &Rune::_amountRunesText).Reference("_runeImage", &Rune::_runeImage);
    using Map = Shop::ProgressMapRewardItemUI;
    auto map = components.Add<Map>("ProgressMapRewardItemUI");
    AddProgressRewardItemParts(map);
    map.Reference("_mapBgImage", &Map::_mapBgImage)
        .Reference("_obtainedIconGO", &Map::_obtainedIconGO)
        .Field("_lockedLableColor", &Map::_lockedLableColor)
        .Field("_availableLableColor", &Map::_availableLableColor);
    using Variant = Shop::ProgressBattleVariantRewardItemUI;
    auto variant = components.Add<Variant>("ProgressBattleVariantRewardItemUI");
    AddProgressRewardItemParts(variant);
    variant.Reference("_valueText", &Variant::_valueText)
        .Field("_disableGrayScaleMaterial", &Variant::_disableGrayScaleMaterial)
        .Field("_lockedLableColor", &Variant::_lockedLableColor)
        .Field("_availableLableColor", &Variant::_availableLableColor)
        .Field("_obtainedLableColor", &Variant::_obtainedLableColor);
    // A wild-card chest: container n (from 0) shows n + 1 cards, one per rarity the chest lists.
    using Wild = Shop::WildeCardRewardItemUI;
    auto wild = components.Add<Wild>("WildeCardRewardItemUI");
    AddProgressRewardItemParts(wild);
    for (size_t n = 0; n < WildCardContainers; ++n) {
        auto container = [n](Wild& w) -> Wild::CardDisplaysContainer& {
            if (w._cardDisplays.size() <= n) w._cardDisplays.resize(n + 1);
            auto& c = w._cardDisplays[n];
            if (c.Displays.size() < n + 1) c.Displays.resize(n + 1);
            return c;
        };
        const std::string at = "_cardDisplays." + std::to_string(n) + ".";
        wild.ReferenceAt<Engine::GameObject>(at + "Root", [container](Wild& w) -> Engine::GameObject*& { return container(w).Root; });
        for (size_t i = 0; i <= n; ++i) {
            const std::string d = at + "Displays." + std::to_string(i) + ".";
            wild.ReferenceAt<::Halvrek::UI::Image>(d + "Image", [container, i](Wild& w) -> ::Halvrek::UI::Image*& { return container(w).Displays[i].Image; })
                .ReferenceAt<::Halvrek::UI::Text>(d + "CountText", [container, i](Wild& w) -> ::Halvrek::UI::Text*& { return container(w).Displays[i].CountText; })
                .ReferenceAt<::Halvrek::UI::Text>(d + "RarotyText", [container, i](Wild& w) -> ::Halvrek::UI::Text*& { return container(w).Displays[i].RarotyText; });
        }
    }
}

} // namespace Halvrek::Client
