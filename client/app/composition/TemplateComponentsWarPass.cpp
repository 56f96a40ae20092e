// The template components of the war pass's screens: the level-skip confirmation, the war pass screen
// with its level widget and season switch, its level and repeatable cells, and the reward items that
// progress tracks (war-pass lines, trophy-road steps, daily logins) take from the reward factory.
#include "client/progression/players/RecycledCellScroller.h"
#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/quests/ui/ConfirmationLobbyPanel.h"
#include "client/quests/ui/ProgressLevelUI.h"
#include "client/quests/ui/WarPassItemUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/quests/ui/WarPassLobbyPanelViewUI.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {

// Registers the war pass components in the table it is given. `AddWarPassTemplateComponents` is
// the way in: it adds the confirmation dialog itself, then calls the screen and cell helpers, and
// ends with the shared reward items. Most members are tied by member pointer. Enum actions and
// nested text colours go through setters that convert a template value, and interface or nested
// pointers through accessors that return a reference to the pointer.
void AddWarPassScreen(UI::TemplateComponents& components) {
    using namespace WarPass;
    namespace W = ::Halvrek::UI;
    // An enum has to be converted from the template's number, so `_action` uses a setter: 2
    // becomes the integer 2 and then the `WarPassPanelAction` with that value. The enumerators'
    // numbers are thus part of the template data, and reordering them changes what existing
    // buttons do.
    components.Add<WarPassButton>("WarPassButton")
        .Setter("_action", UI::FieldForm::Integer,
                [](WarPassButton& b, const UI::FieldValue& v) { b._action = static_cast<WarPassPanelAction>(static_cast<long long>(v.number)); })
        .Reference("_button", &WarPassButton::_button);

    using Level = ProgressLevelUI;
    // The level and progress texts are lists, so one template can show the same figure in several
    // labels. The two display roots and the slider are single targets.
    components.Add<Level>("ProgressLevelUI")
        .Reference("levelDisplayRoot", &Level::levelDisplayRoot)
        .Reference("maxLevelDisplayRoot", &Level::maxLevelDisplayRoot)
        .ReferenceList("_currentLevelTexts", &Level::_currentLevelTexts)
        .ReferenceList("_nextLevelTexts", &Level::_nextLevelTexts)
        .ReferenceList("_progressTexts", &Level::_progressTexts)
        .Reference("_currentProgressTransform", &Level::_currentProgressTransform)
        .Reference("_progressBarSlider", &Level::_progressBarSlider);

    using Seasons = SeasonsNavigationButtonUI;
    // The previous season's button root and the current season's are separate links, as the two
    // are separate objects in the template.
    components.Add<Seasons>("SeasonsNavigationButtonUI")
        .Reference("_prevSeasonRewardCountText", &Seasons::_prevSeasonRewardCountText)
        .Reference("_prevSeasonLevelText", &Seasons::_prevSeasonLevelText)
        .Reference("_timerText", &Seasons::_timerText)
        .Reference("_prevSeasonButtonRoot", &Seasons::_prevSeasonButtonRoot)
        .Reference("_currentSeasonButtonRoot", &Seasons::_currentSeasonButtonRoot);

    using View = WarPassLobbyPanelViewUI;
    // The displays and the scroller are members of interface or base type, so the component type
    // to find is named explicitly. The season header texts use accessors for another reason: they
    // are members of a nested struct, which a single pointer to a member of `View` cannot reach.
    // The dots in "_seasonHeader.SeasonNumber" are simply part of the key.
    components.Add<View>("WarPassLobbyPanelViewUI")
        .ReferenceAt<Lobby::MessageDisplayUI>("_messageDisplayUi", [](View& v) -> Progression::IMessageDisplayUI*& { return v._messageDisplayUi; })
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
    // The colours lie inside the two text settings structs, so setters write them after `ColorOf`
    // has turned the template value into a colour. Just the `color` of each struct is set here;
    // its other contents stay as they are.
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
    // Shares many keys with `WarPassItemUI` but repeats them in full, because the member pointers
    // belong to a different class. A part renamed in both cells therefore needs a change in both
    // chains. This cell has no links for skipping a level and a single reward root in place of the
    // free and premium ones.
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
    // Both small helper types expose one value each through `Field`. They are registered apart
    // from the cells, so other templates can use them under the same names.
    components.Add<Progression::AnimationClipPlayer>("AnimationClipPlayer").Field("clip", &Progression::AnimationClipPlayer::clip);
}

} // namespace

// The entry point for the whole war pass set. The helpers depend on nothing but the table passed
// to them.
void AddWarPassTemplateComponents(UI::TemplateComponents& components) {
    using namespace WarPass;
    // The registered name differs from the class name `ConfirmationButton`, so templates have to
    // use "WarPassConfirmationButton".
    components.Add<ConfirmationButton>("WarPassConfirmationButton").Setter("_action", UI::FieldForm::Integer, [](ConfirmationButton& b, const UI::FieldValue& v) {
        // The same two-step conversion as for the war pass buttons: number to integer, then
        // integer to enum, so the values of `ConfirmationAction` are tied to the template data as
        // well.
        b._action = static_cast<ConfirmationAction>(static_cast<long long>(v.number));
    });
    using View = ConfirmationLobbyPanelViewUI;
    // One component holds both confirmation steps: each window has its own object and text, and
    // the buttons of the dialog share one list.
    components.Add<View>("ConfirmationLobbyPanelViewUI")
        .Reference("_headerText", &View::_headerText)
        .Reference("_firstConfirmationText", &View::_firstConfirmationText)
        .Reference("_secondConfirmationText", &View::_secondConfirmationText)
        .Reference("_priceText", &View::_priceText)
        .Reference("_firstWindowGO", &View::_firstWindowGO)
        .Reference("_secondWindowGO", &View::_secondWindowGO)
        .ReferenceList("confirmationButtons", &View::confirmationButtons);
    // The screen and cells are added apart from each other; the cells are types of their own and
    // not parts listed in the screen's chain.
    AddWarPassScreen(components);
    AddWarPassCells(components);
    // Takes the same table, so the reward items end up beside the war pass components.
    AddProgressRewardItemTemplateComponents(components);
}

} // namespace Halvrek::Client
