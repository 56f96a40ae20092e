// The template components of the war pass's screens: the level-skip confirmation, the war pass screen
// with its level widget and season switch, its level and repeatable cells, and the reward items that
// progress tracks (war-pass lines, trophy-road steps, daily logins) take from the reward factory.
#include "client/progression/players/RecycledCellScroller.h"
#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/quests/ui/ConfirmationLobbyPanel.h"
#include "client/quests/ui/ProgressLevelUI.h"
#include "client/quests/ui/WarPassItemUI.h"
#include "client/quests/ui/WarPassLobbyPanelViewUI.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/ProgressEmojiRewardItemUI.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {

void AddWarPassScreen(UI::TemplateComponents& components) {
    using namespace WarPass;
    namespace W = ::Halvrek::UI;
    components.Add<WarPassButton>("WarPassButton")
        .Setter("_action", UI::FieldForm::Integer,
                [](WarPassButton& b, const UI::FieldValue& v) { b._action = static_cast<WarPassPanelAction>(static_cast<long long>(v.number)); })
        .Reference("_button", &WarPassButton::_button);

    using Level = ProgressLevelUI;
    components.Add<Level>("ProgressLevelUI")
        .Reference("levelDisplayRoot", &Level::levelDisplayRoot)
        .Reference("maxLevelDisplayRoot", &Level::maxLevelDisplayRoot)
        .ReferenceList("_currentLevelTexts", &Level::_currentLevelTexts)
        .ReferenceList("_nextLevelTexts", &Level::_nextLevelTexts)
        .ReferenceList("_progressTexts", &Level::_progressTexts)
        .Reference("_currentProgressTransform", &Level::_currentProgressTransform)
        .Reference("_progressBarSlider", &Level::_progressBarSlider);

    using Seasons = SeasonsNavigationButtonUI;
    components.Add<Seasons>("SeasonsNavigationButtonUI")
        .Reference("_prevSeasonRewardCountText", &Seasons::_prevSeasonRewardCountText)
        .Reference("_prevSeasonLevelText", &Seasons::_prevSeasonLevelText)
        .Reference("_timerText", &Seasons::_timerText)
        .Reference("_prevSeasonButtonRoot", &Seasons::_prevSeasonButtonRoot)
        .Reference("_currentSeasonButtonRoot", &Seasons::_currentSeasonButtonRoot);

    using View = WarPassLobbyPanelViewUI;
    // The message line has no component of the screen's kind in the client yet: the screen shows none.
    components.Add<View>("WarPassLobbyPanelViewUI")
        .ReferenceAt<Shop::CurrencyDisplayUI>("_currencyDisplayUi", [](View& v) -> Progression::ICurrencyDisplayUI*& { return v._currencyDisplayUi; })
        .ReferenceAt<Shop::TokenDoublersAnimationUI>(
            "_tokenDoublersAnimationUI", [](View& v) -> Progression::ITokenDoublersAnimationUI*& { return v._tokenDoublersAnimationUI; })
        .ReferenceAt<W::Text>("_seasonHeader.SeasonNumber", [](View& v) -> W::Text*& { return v._seasonHeader.SeasonNumber; })
        .ReferenceAt<W::Text>("_seasonHeader.SeasonNamePart_1", [](View& v) -> W::Text*& { return v._seasonHeader.SeasonNamePart_1; })
        .ReferenceAt<W::Text>("_seasonHeader.SeasonNamePart_2", [](View& v) -> W::Text*& { return v._seasonHeader.SeasonNamePart_2; })
        .Reference("_seasonTimeLeftText", &View::_seasonTimeLeftText)
        .Reference("_progressLevelUI", &View::_progressLevelUI)
        .Reference("_seasonsNavigationButton", &View::_seasonsNavigationButton)
        .Reference("_newRewardBadge", &View::_newRewardBadge)
        .Reference("_newRewardCountText", &View::_newRewardCountText)
        .ReferenceAt<Progression::RecycledCellScroller>("_scroller",
                                                        [](View& v) -> Progression::RecycledCellList*& { return v._scroller; })
        .Reference("_scrollRect", &View::_scrollRect)
        .Field("_scrollerLeftPadding", &View::_scrollerLeftPadding)
        .Reference("_currentSeasonPromo", &View::_currentSeasonPromo)
        .Reference("_previousSeasonPromo", &View::_previousSeasonPromo)
        .Reference("_backgroundAnimation", &View::_backgroundAnimation)
        .Reference("_backgroundRoot", &View::_backgroundRoot)
        .Reference("_firstContentProgress", &View::_firstContentProgress)
        .ReferenceList("_buttons", &View::_buttons);
}

void AddWarPassCells(UI::TemplateComponents& components) {
    using namespace WarPass;
    using Cell = WarPassItemUI;
    components.Add<Cell>("WarPassItemUI")
        .Reference("_root", &Cell::_root)
        .Reference("_rootLayoutElement", &Cell::_rootLayoutElement)
        .Reference("_progressRoot", &Cell::_progressRoot)
        .Reference("_currentProgressImage", &Cell::_currentProgressImage)
        .Reference("_endCurrentProgress", &Cell::_endCurrentProgress)
        .Reference("_levelRoot", &Cell::_levelRoot)
        .Reference("_activeLevelBackground", &Cell::_activeLevelBackground)
        .Reference("_activeLevelUnlockAnimation", &Cell::_activeLevelUnlockAnimation)
        .Reference("_levelNumberText", &Cell::_levelNumberText)
        .Reference("_skipLevelButton", &Cell::_skipLevelButton)
        .Setter("_activeTextSettings.color", UI::FieldForm::Color, [](Cell& c, const UI::FieldValue& v) { c._activeTextSettings.color = ColorOf(v); })
        .Setter("_inactiveTextSettings.color", UI::FieldForm::Color,
                [](Cell& c, const UI::FieldValue& v) { c._inactiveTextSettings.color = ColorOf(v); })
        .Reference("_buttonRect", &Cell::_buttonRect)
        .Reference("_skipLevelPriceText", &Cell::_skipLevelPriceText)
        .Reference("_freeRewardRoot", &Cell::_freeRewardRoot)
        .Reference("_premiumRewardRoot", &Cell::_premiumRewardRoot);

    using Repeatable = WarPassRepeatableItemUI;
    components.Add<Repeatable>("WarPassRepeatableItemUI")
        .Reference("_reawardRoot", &Repeatable::_reawardRoot)
        .Reference("_currentProgressImage", &Repeatable::_currentProgressImage)
        .Reference("_endCurrentProgress", &Repeatable::_endCurrentProgress)
        .Reference("_buttonRect", &Repeatable::_buttonRect)
        .Reference("_rootLayoutElement", &Repeatable::_rootLayoutElement)
        .Reference("_activeLevelBackground", &Repeatable::_activeLevelBackground)
        .Reference("_activeLevelUnlockAnimation", &Repeatable::_activeLevelUnlockAnimation)
        .Reference("_levelNumberText", &Repeatable::_levelNumberText)
        .Setter("_activeTextSettings.color", UI::FieldForm::Color,
                [](Repeatable& c, const UI::FieldValue& v) { c._activeTextSettings.color = ColorOf(v); })
        .Setter("_inactiveTextSettings.color", UI::FieldForm::Color,
                [](Repeatable& c, const UI::FieldValue& v) { c._inactiveTextSettings.color = ColorOf(v); });

    // The cells' lengths and the animations they play.
    components.Add<Progression::UILayoutElement>("UILayoutElement").Field("minWidth", &Progression::UILayoutElement::minWidth);
    components.Add<Progression::AnimationClipPlayer>("AnimationClipPlayer").Field("clip", &Progression::AnimationClipPlayer::clip);
}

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

void AddProgressRewardItems(UI::TemplateComponents& components) {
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

} // namespace

void AddWarPassTemplateComponents(UI::TemplateComponents& components) {
    using namespace WarPass;
    components.Add<ConfirmationButton>("WarPassConfirmationButton").Setter("_action", UI::FieldForm::Integer, [](ConfirmationButton& b, const UI::FieldValue& v) {
        b._action = static_cast<ConfirmationAction>(static_cast<long long>(v.number));
    });
    using View = ConfirmationLobbyPanelViewUI;
    components.Add<View>("ConfirmationLobbyPanelViewUI")
        .Reference("_headerText", &View::_headerText)
        .Reference("_firstConfirmationText", &View::_firstConfirmationText)
        .Reference("_secondConfirmationText", &View::_secondConfirmationText)
        .Reference("_priceText", &View::_priceText)
        .Reference("_firstWindowGO", &View::_firstWindowGO)
        .Reference("_secondWindowGO", &View::_secondWindowGO)
        .ReferenceList("confirmationButtons", &View::confirmationButtons);
    AddWarPassScreen(components);
    AddWarPassCells(components);
    AddProgressRewardItems(components);
}

} // namespace Halvrek::Client
