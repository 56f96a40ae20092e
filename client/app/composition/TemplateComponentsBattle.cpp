// The template components on the way from the lobby into a battle and back: the terms panel, the
// matchmaking panel, the battle's loading, countdown, HUD and results screens and their parts.
#include <algorithm>
#include <type_traits>

#include "client/battle/hud/AutoBattleControlViewUI.h"
#include "client/battle/hud/HandCardUI.h"
#include "client/battle/hud/HudWidgets.h"
#include "client/battle/hud/HandViewUI.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/battle/results/ResultsBattlePanelViewUI.h"
#include "client/battle/screen/CountdownBattlePanel.h"
#include "client/battle/screen/LoadingBattlePanel.h"
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
#include "client/battle/scene/installer/BattlefieldEffectComponents.h"
#include "client/quests/ui/AdvicesCarouselUI.h"
#include "client/ui/cards/SmallCardUI.h"
#include "client/ui/common/Buttons.h"
#include "client/ui/common/PlayerDataUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;
using Mathf::Vector3;

// A point of a view's settings as [x, y] (z stays 0: the hand lies in the canvas plane).
template <class T>
void VectorField(UI::ComponentFields<T>& fields, const std::string& name, Vector3& (*at)(T&)) {
    // The setter keeps its own copy of `at`, a plain function pointer, so it stays valid when it
    // runs on a view long after this call has returned. That is also why the accessors passed in
    // must capture nothing: a lambda with captures does not convert to a function pointer.
    fields.Setter(name, UI::FieldForm::Vector2, [at](T& view, const UI::FieldValue& v) {
        // The whole vector is replaced, so a z the view had before is lost: [12, -30] in the file
        // gives (12, -30, 0). Both numbers are read without a check here, so the Vector2 form has
        // to deliver at least two.
        at(view) = Vector3{static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1]), 0};
    });
}
} // namespace

// Nothing is built here: the calls describe, per component class, which keys a template file may
// use and how a value or object reaches the view. The accessors run later, on a view handed to
// them, so they may capture values and member pointers but no reference to a local of this
// function. The key strings are matched as text, so renaming a member does not rename its key, and
// a key changed here must be changed in the template files too.
void AddBattleTemplateComponents(UI::TemplateComponents& components) {
    // The battlefield's effect components come from the scene installer's own function; calling it
    // here means that whoever adds the battle table gets them as well.
    AddBattlefieldEffectComponents(components);
    // The terms and matchmaking panels on the way in are the dialogs' and matchmaking tables'.
    using Plate = W::PlayerDataUI;
    // The template argument is the class to create, the string the name a template file uses for
    // it. The two are independent, as the emoji button further down shows, whose file name differs
    // from its class name.
    components.Add<Plate>("PlayerDataUI")
        .Link("_nicknameText", &Plate::_nicknameText)
        .Link("_ratingText", &Plate::_ratingText)
        .Link("_avatarImage", &Plate::_avatarImage);

    using Loading = Battle::Screens::LoadingBattlePanelViewUI;
    components.Add<Loading>("LoadingBattlePanelViewUI").Link("slider", &Loading::slider).Link("progressText", &Loading::progressText);

    using Countdown = Battle::Screens::CountdownBattlePanelViewUI;
    // Link needs no widget type because it follows from the member pointer, so a member whose type
    // changes takes its key along. The LinkAt calls further down go through a lambda instead and
    // therefore have to name the type themselves.
    components.Add<Countdown>("CountdownBattlePanelViewUI")
        .Link("_startBackgroundCanvas", &Countdown::_startBackgroundCanvas)
        .Link("_preparingModuleGO", &Countdown::_preparingModuleGO)
        .Link("_countdownText", &Countdown::_countdownText)
        .Link("_gameModeCanvasGroup", &Countdown::_gameModeCanvasGroup)
        .Link("_playerInfoUI", &Countdown::_playerInfoUI)
        .Link("_opponentInfoUI", &Countdown::_opponentInfoUI)
        .Link("_gameModeText", &Countdown::_gameModeText)
        .Link("_mapNameText", &Countdown::_mapNameText)
        .Link("_loadingSlider", &Countdown::_loadingSlider)
        .Link("_loadingPercentText", &Countdown::_loadingPercentText)
        .Link("_loadingMessageText", &Countdown::_loadingMessageText)
        .Link("_arenaUi", &Countdown::_arenaUi);

    // The battle HUD: the timer, the win-points bars, the players' plates and the hand.
    using Hud = Battle::Hud::MainBattlePanelViewUI;
    using HudPart = Hud::PointsPart;
    // The result of Add is kept because the HUD's keys are added in several groups, with other
    // components registered in between. It must therefore stay usable after further Add calls on
    // the same table.
    auto hud = components.Add<Hud>("MainBattlePanelViewUI");
    // The tutorial's advices: the carousel finds its text below it when it wakes.
    using BattleAdvices = Tutorial::BattleTutorialAdvicesCarouselUI;
    components.Add<BattleAdvices>("BattleTutorialAdvicesCarouselUI").Field("_changeDeltaTime", &BattleAdvices::_changeDeltaTime);
    hud.Link("_advicesCarousel", &Hud::_advicesCarousel);
    // A C++ member pointer cannot reach a member inside a nested struct, so the dotted keys come
    // with a lambda that walks there. Its `-> auto&` matters: without it the lambda would return a
    // copy, and the link would be set on that copy instead of on the view.
    hud.Link("handViewUI", &Hud::handViewUI)
        .Link("_leftPlayerInfoUI", &Hud::_leftPlayerInfoUI)
        .Link("_rightPlayerInfoUI", &Hud::_rightPlayerInfoUI)
        .Link("_battleOverCanvasGroup", &Hud::_battleOverCanvasGroup)
        .LinkAt<Engine::Transform>("_timerData._rootTransform", [](Hud& v) -> auto& { return v._timerData._rootTransform; })
        .LinkAt<W::Text>("_timerData._minutesText", [](Hud& v) -> auto& { return v._timerData._minutesText; })
        .LinkAt<W::Text>("_timerData._secondsText", [](Hud& v) -> auto& { return v._timerData._secondsText; })
        .LinkAt<W::Text>("_timerData._dividerText", [](Hud& v) -> auto& { return v._timerData._dividerText; })
        .LinkAt<Engine::GameObject>("_pointsPanel._root", [](Hud& v) -> auto& { return v._pointsPanel._root; })
        .Setter("_pointsPanel._barLength", UI::FieldForm::Number,
                [](Hud& v, const UI::FieldValue& f) { v._pointsPanel._barLength = static_cast<float>(f.number); });
    // Both halves of the points panel have the same four links, so one loop registers eight keys,
    // such as "_pointsPanel._leftPart._pointsSlider" and "_pointsPanel._rightPart._valueText".
    for (const char* side : {"_leftPart", "_rightPart"}) {
        // `side` points at a string literal, which lives as long as the program, so keeping the
        // bare pointer in the lambda is fine; a pointer into a temporary string would not be. The
        // comparison goes through string_view to compare characters, not addresses. Whatever is
        // not "_leftPart" yields the right part, so a third name in the loop would silently land
        // there.
        auto part = [side](Hud& v) -> HudPart& { return std::string_view(side) == "_leftPart" ? v._pointsPanel._leftPart : v._pointsPanel._rightPart; };
        const std::string at = std::string("_pointsPanel.") + side + ".";
        // `part` is a local of this loop pass, so the accessors capture it by value; a reference
        // would dangle once the pass ends.
        hud.LinkAt<W::Slider>(at + "_pointsSlider", [part](Hud& v) -> auto& { return part(v)._pointsSlider; })
            .LinkAt<W::Text>(at + "_valueText", [part](Hud& v) -> auto& { return part(v)._valueText; })
            .LinkAt<W::Text>(at + "_maxValueText", [part](Hud& v) -> auto& { return part(v)._maxValueText; })
            .LinkAt<Engine::Transform>(at + "_centerTransform", [part](Hud& v) -> auto& { return part(v)._centerTransform; });
    }

    // The HUD's controls: the panel's buttons (concede and its popup, auto battle, speed) are gathered
    // from the panel's children; the flag statuses, the cards-left counters, the bad-connection mark and
    // the auto-battle corner are linked.
    using PanelButton = W::Common::Buttons::BattleMainPanelButton;
    // Field is given the member itself, so how the file's value is converted follows from the type
    // of `_action`. The setters in this function receive the raw field value and convert it
    // themselves.
    components.Add<PanelButton>("BattleMainPanelButton").Field("_action", &PanelButton::_action);
    // LinkList fills one member from a single key and fixes no count here, unlike the indexed keys
    // below, where a number in the key picks the element.
    hud.Link("_flagStatusesViewUI", &Hud::_flagStatusesViewUI)
        .Link("_concedePopupGO", &Hud::_concedePopupGO)
        .Link("_concedePopupRectTransform", &Hud::_concedePopupRectTransform)
        .Link("_concedeButtonCanvasGroup", &Hud::_concedeButtonCanvasGroup)
        .Link("_indicatorArea", &Hud::_indicatorArea)
        .Link("_badConnection", &Hud::_badConnection)
        .Link("_autoBattleUI", &Hud::_autoBattleUI)
        .Link("leftPlayerEmoji", &Hud::leftPlayerEmoji)
        .Link("RightPlayerEmoji", &Hud::RightPlayerEmoji)
        .LinkList("_cardsLeftControllersUI", &Hud::_cardsLeftControllersUI);
    // The endless-deck building marks at the top (a row of three per side) and the popup that shows a
    // side's marks for a moment when one of its buildings falls.
    hud.Link("_portalDisplayUI", &Hud::_portalDisplayUI).Link("_popupBattlePortalDisplayUI", &Hud::_popupBattlePortalDisplayUI);
    using Portals = Battle::Hud::BattlePortalDisplayUI;
    auto portals = components.Add<Portals>("BattlePortalDisplayUI");
    // The setters and accessors index the view's arrays directly and do not grow them, so a view
    // must already have two rows of three marks when they run. Raising a loop bound here needs the
    // arrays in the view raised with it.
    for (size_t row = 0; row < 2; ++row) {
        // The sprite is stored as the text from the file, one for the whole row, under
        // "_portalSprites.0" and "_portalSprites.1". It is a value and not a link, so no object in
        // the template stands behind it.
        portals.Setter("_portalSprites." + std::to_string(row), UI::FieldForm::Text,
                       [row](Portals& v, const UI::FieldValue& f) { v._portalSprites[row] = f.text; });
        // Row and mark index are both part of the key, with the member's name between them: row 1,
        // mark 2 gives "_displayPartsData.1._portalsGO.2" and
        // "_displayPartsData.1._portalsImage.2". The object and the image of one mark share their
        // indices, so the two keys have to be numbered alike in the file.
        for (size_t i = 0; i < 3; ++i) {
            const std::string at = "_displayPartsData." + std::to_string(row) + ".";
            const std::string mark = "." + std::to_string(i);
            portals.LinkAt<Engine::GameObject>(at + "_portalsGO" + mark, [row, i](Portals& v) -> auto& { return v._displayPartsData[row]._portalsGO[i]; })
                .LinkAt<W::Image>(at + "_portalsImage" + mark, [row, i](Portals& v) -> auto& { return v._displayPartsData[row]._portalsImage[i]; });
        }
    }
    using PortalsPopup = Battle::Hud::PopupBattlePortalDisplayUI;
    auto popup = components.Add<PortalsPopup>("PopupBattlePortalDisplayUI");
    popup.Link("_playerPortalDisplayGO", &PortalsPopup::_playerPortalDisplayGO)
        .Link("_enemyPortalDisplayGO", &PortalsPopup::_enemyPortalDisplayGO)
        .Link("_playerPortalDisplayCanvasGroup", &PortalsPopup::_playerPortalDisplayCanvasGroup)
        .Link("_enemyPortalDisplayCanvasGroup", &PortalsPopup::_enemyPortalDisplayCanvasGroup);
    // The loop has no braces because its body is one chained statement; a separate statement added
    // below would run once, after the loop, and could not see `i`. The keys run from
    // "_playerPortalsTransforms.0" to "_enemyPortalsTransforms.2", six in all.
    for (size_t i = 0; i < 3; ++i)
        popup.LinkAt<Engine::Transform>("_playerPortalsTransforms." + std::to_string(i), [i](PortalsPopup& v) -> auto& { return v._playerPortalsTransforms[i]; })
            .LinkAt<Engine::Transform>("_enemyPortalsTransforms." + std::to_string(i), [i](PortalsPopup& v) -> auto& { return v._enemyPortalsTransforms[i]; });
    using Flags = Battle::Hud::FlagStatusesViewUI;
    auto flags = components.Add<Flags>("FlagStatusesViewUI").Field("_neutralItemColor", &Flags::_neutralItemColor);
    // The bound comes from the view's own constant, so a further position type gets its
    // "_itemDatas.<number>." keys without a change here. The number is the index into
    // `_itemDatas`, so reordering the position types changes which marker a key in the file
    // addresses.
    for (size_t i = 0; i < Flags::PositionTypes; ++i) {
        const std::string at = "_itemDatas." + std::to_string(i) + ".";
        flags.LinkAt<Engine::GameObject>(at + "_root", [i](Flags& v) -> auto& { return v._itemDatas[i]._root; })
            .LinkAt<W::Image>(at + "_iconImage", [i](Flags& v) -> auto& { return v._itemDatas[i]._iconImage; });
    }
    // The two team colours are array elements and need a setter with the index captured, while the
    // neutral colour above is a plain member and can be a Field.
    for (size_t i = 0; i < 2; ++i)
        flags.Setter("_teamItemColors." + std::to_string(i), UI::FieldForm::Color, [i](Flags& v, const UI::FieldValue& f) {
            // The first three numbers are required, the fourth is optional: [1, 0.5, 0] gives an
            // opaque colour with alpha 1, [1, 0.5, 0, 0.25] one with alpha 0.25. The size is
            // tested before the fourth number is read, since a colour without alpha has no such
            // element.
            v._teamItemColors[i] = {static_cast<float>(f.numbers[0]), static_cast<float>(f.numbers[1]), static_cast<float>(f.numbers[2]),
                                    f.numbers.size() > 3 ? static_cast<float>(f.numbers[3]) : 1.0f};
        });
    using CardsLeft = Battle::Hud::CardsLeftControllerUI;
    components.Add<CardsLeft>("CardsLeftControllerUI")
        .LinkAt<Engine::GameObject>("_cardsLeft._rootGO", [](CardsLeft& v) -> auto& { return v._cardsLeft._rootGO; })
        .LinkAt<W::Text>("_cardsLeft._amountCardsLeftText", [](CardsLeft& v) -> auto& { return v._cardsLeft._amountCardsLeftText; })
        .LinkAt<W::Text>("_cardsLeft._amountCardsAfterApplyText", [](CardsLeft& v) -> auto& { return v._cardsLeft._amountCardsAfterApplyText; });
    using Auto = Battle::Hud::AutoBattleControlViewUI;
    components.Add<Auto>("AutoBattleControlViewUI")
        .Link("_canvasGroup", &Auto::_canvasGroup)
        .Link("_botControlButton", &Auto::_botControlButton)
        .Link("_autoBotControlText", &Auto::_autoBotControlText)
        .Link("_autoBotControlImage", &Auto::_autoBotControlImage)
        .Link("_battleSpeedButton", &Auto::_battleSpeedButton)
        .Link("_battleSpeedText", &Auto::_battleSpeedText)
        .Link("_counter", &Auto::_counter);

    using Hand = Battle::Hud::HandViewUI;
    // Kept in a local because the emoji lists and the vector settings below are added through
    // helpers that need the hand's description, not the table.
    auto hand = components.Add<Hand>("HandViewUI");
    hand.Link("_manaPointsText", &Hand::_manaPointsText)
        .Link("_maxManaPointsText", &Hand::_maxManaPointsText)
        .Link("_manaPointsBarImage", &Hand::_manaPointsBarImage)
        .Link("_manaBarImage", &Hand::_manaBarImage)
        .Link("_holderTransform", &Hand::_holderTransform)
        .Link("_areaTransform", &Hand::_areaTransform)
        .Field("_holderBaseWidth", &Hand::_holderBaseWidth)
        .Field("_holderExtraPerSlot", &Hand::_holderExtraPerSlot)
        .Field("_areaBaseWidth", &Hand::_areaBaseWidth)
        .Field("_areaExtraPerSlot", &Hand::_areaExtraPerSlot)
        .Field("_slotWidth", &Hand::_slotWidth)
        .LinkAt<Engine::Transform>("_cardsSettings._root", [](Hand& v) -> auto& { return v._cardsSettings._root; })
        .LinkAt<Engine::GameObject>("_cardsSettings._nextHolder", [](Hand& v) -> auto& { return v._cardsSettings._nextHolder; })
        .LinkAt<Engine::Transform>("_cardsSettings._nextRoot", [](Hand& v) -> auto& { return v._cardsSettings._nextRoot; });
    // The emoji button beside the hand, its fan of slots and the background that closes it.
    using EmojiButton = Battle::Hud::EmojiButton;
    // The action member here is called `action`, without the underscore, so a helper that writes
    // `_action` would not compile for this class; the key in the file is spelled like the member.
    components.Add<EmojiButton>("BattleEmojiButton").Field("action", &EmojiButton::action);
    hand.LinkAt<Engine::Transform>("_emojiSettings._root", [](Hand& v) -> auto& { return v._emojiSettings._root; })
        .LinkAt<W::CanvasGroup>("_emojiSettings._canvasGroupButton", [](Hand& v) -> auto& { return v._emojiSettings._canvasGroupButton; })
        .LinkAt<W::CanvasGroup>("_emojiSettings._background", [](Hand& v) -> auto& { return v._emojiSettings._background; })
        .LinkAt<Engine::GameObject>("_emojiSettings._slotRoot", [](Hand& v) -> auto& { return v._emojiSettings._slotRoot; })
        .LinkAt<Engine::Transform>("_emojiSettings._startSpawnPoint", [](Hand& v) -> auto& { return v._emojiSettings._startSpawnPoint; })
        .Setter("_emojiSettings._visibleTime", UI::FieldForm::Number,
                [](Hand& v, const UI::FieldValue& f) { v._emojiSettings._visibleTime = static_cast<float>(f.number); });
    // LinkList takes a list that is a member of the view, but these lists sit inside the nested
    // EmojiSettings, so the same effect is built by hand with CustomLink. The member pointer says
    // which list, and U which kind of widget it holds. Capturing `hand` by reference is fine
    // because the helper is called only within this function; the callbacks it registers capture
    // just `list`, by value.
    const auto linkList = [&hand]<class U>(const std::string& name, std::vector<UI::ViewLink<U>> Hand::EmojiSettings::*list) {
        // The first callback attaches one target and returns an error text, empty on success. The
        // second looks at the view afterwards and says whether the links resolve.
        hand.CustomLink(
            name,
            [list](Hand& v, Engine::GameObject& target) -> std::string {
                U* widget = nullptr;
                // A transform is taken from the object directly, other widgets are looked up as
                // components. It has to be `if constexpr`: with a plain `if` both branches would
                // be compiled for EmojiButton too, and a transform's address cannot be assigned to
                // an EmojiButton pointer.
                if constexpr (std::is_same_v<U, Engine::Transform>) widget = &target.transform();
                else widget = target.GetComponent<U>();
                // An object without the wanted component ends here with a message and leaves the
                // list as it was. The text has no subject of its own, so it reads as the end of a
                // sentence about the target.
                if (!widget) return "carries no such component";
                // The link is set in a local first and appended only when Set has succeeded, so a
                // refused target leaves no empty entry in the list.
                UI::ViewLink<U> link;
                if (!link.Set(v, widget)) return "is outside the template";
                (v._emojiSettings.*list).push_back(std::move(link));
                // The empty string is the success result. Successful calls append, so the order of
                // the slots or buttons in the view is the order in which the targets are handed
                // in.
                return {};
            },
            [list](const Hand& v) {
                const auto& links = v._emojiSettings.*list;
                // all_of is true for an empty list, so a hand with no emoji buttons or slots
                // passes this check; with three links of which one resolves to null it fails.
                return std::all_of(links.begin(), links.end(), [&](const UI::ViewLink<U>& l) { return l.Get(v) != nullptr; });
            },
            true);
    };
    // Naming the type picks the branch inside the helper: the buttons are looked up as components
    // on their targets, the slots on the next line use the target's own transform and so cannot
    // fail the component test.
    linkList.operator()<EmojiButton>("_emojiSettings._buttons", &Hand::EmojiSettings::_buttons);
    linkList.operator()<Engine::Transform>("_emojiSettings._slots", &Hand::EmojiSettings::_slots);
    // `<Hand>` must be spelled out. Otherwise the compiler would try to deduce T from the lambda
    // as well, which is not yet a function pointer, and the call would not compile. The return
    // type `Vector3&` is written out for the same reason: it has to match the pointer's signature
    // exactly.
    VectorField<Hand>(hand, "_cardsSettings._offset", [](Hand& v) -> Vector3& { return v._cardsSettings._offset; });
    VectorField<Hand>(hand, "_cardsSettings._nextCardOffset", [](Hand& v) -> Vector3& { return v._cardsSettings._nextCardOffset; });
    // The scale goes through the same two-number form as the offsets, so its z is set to 0 as
    // well.
    VectorField<Hand>(hand, "_cardsSettings._nextCardDecreaseScale", [](Hand& v) -> Vector3& { return v._cardsSettings._nextCardDecreaseScale; });

    // A card cell of the hand: its face, its mana progress, and the pointer that drags it.
    using Card = Battle::Hud::HandCardUI;
    components.Add<Card>("HandCardUI")
        .Link("_smallCardUI", &Card::_smallCardUI)
        .Link("_canvasGroup", &Card::_canvasGroup)
        .Link("_manaProgressImage", &Card::_manaProgressImage)
        .Link("_cardTransform", &Card::_cardTransform)
        .Link("_defaultRaycastGO", &Card::_defaultRaycastGO);
    // Registered without keys: a template file can place this component on an object but has no
    // values or links to give it.
    components.Add<Battle::Hud::HandCardPointerUI>("HandCardPointerUI");
    using Face = W::SmallCardUI;
    // The hand's cells and the lobby's pooled cards use this one entry, so a key renamed or
    // removed here affects the templates of both.
    components.Add<Face>("SmallCardUI")
        .Link("_root", &Face::_root)
        .Link("_iconImage", &Face::_iconImage)
        .Link("_specRoot", &Face::_specRoot)
        .Link("_costText", &Face::_costText)
        .Link("_typeImage", &Face::_typeImage)
        .Link("_cardBackgroundImage", &Face::_cardBackgroundImage)
        // the pooled small cards of the lobby (available cards) take their key, abilities and grey look from the file
        .Field("poolKey", &Face::poolKey)
        .Field("_grayscaleMaterial", &Face::_grayscaleMaterial)
        .Field("_activeCostColor", &Face::_activeCostColor)
        .Field("_inactiveCostColor", &Face::_inactiveCostColor)
        .Link("_mainAbilityBGImage", &Face::_mainAbilityBGImage)
        .Link("_secondAbilityBGImage", &Face::_secondAbilityBGImage)
        .Link("_mainAbilityImage", &Face::_mainAbilityImage)
        .Link("_secondAbilityImage", &Face::_secondAbilityImage)
        .Link("_secondAbilityGO", &Face::_secondAbilityGO)
        .Link("_costBackgroundImage", &Face::_costBackgroundImage)
        .Link("_costRoot", &Face::_costRoot);

    // The results: the outcome's headline (victory, defeat, draw), the battle's line, the rewards and the way back.
    using Results = Battle::ResultsBattlePanelViewUI;
    // Kept in a local because the headline variants, the tabs and the buttons are added in
    // separate groups below.
    auto results = components.Add<Results>("ResultsBattlePanelViewUI");
    results.Link("_headlineText", &Results::_headlineText)
        .Link("_headlineImage", &Results::_headlineImage)
        .Link("_playerData", &Results::_playerData)
        .Link("_opponentData", &Results::_opponentData)
        .Link("_typeGameModeText", &Results::_typeGameModeText)
        .Link("_mapNameText", &Results::_mapNameText)
        .Link("_battleTimeText", &Results::_battleTimeText)
        .Link("_typeResultText", &Results::_typeResultText)
        .Link("_trophyText", &Results::_trophyText)
        .Link("_goldText", &Results::_goldText)
        .Link("_lobbyButtonRoot", &Results::_lobbyButtonRoot)
        // the slots the result cards of both decks go into (small decks and the endless deck's large one)
        .LinkAt<Engine::Transform>("_playerDeckContainer._small", [](Results& v) -> auto& { return v._playerDeckContainer._small; })
        .LinkAt<Engine::Transform>("_playerDeckContainer._large", [](Results& v) -> auto& { return v._playerDeckContainer._large; })
        .LinkAt<Engine::Transform>("_opponenDeckContainer._small", [](Results& v) -> auto& { return v._opponenDeckContainer._small; })
        .LinkAt<Engine::Transform>("_opponenDeckContainer._large", [](Results& v) -> auto& { return v._opponenDeckContainer._large; });
    // One block per outcome of the battle. The setters index `_typeResults` without growing it, so
    // the view must hold three entries beforehand, and the number in the key is the position in
    // that array.
    for (int i = 0; i < 3; ++i) {
        const std::string at = "_typeResults." + std::to_string(i) + ".";
        // The headline's text and image are stored as strings and belong to the outcome, while the
        // widgets that show them are the single `_headlineText` and `_headlineImage` linked above.
        // The background below is different: it is an object of its own per outcome and therefore
        // a link.
        results.Setter(at + "_headlineText", UI::FieldForm::Text, [i](Results& v, const UI::FieldValue& f) { v._typeResults[i]._headlineText = f.text; });
        results.Setter(at + "_headlineImage", UI::FieldForm::Text, [i](Results& v, const UI::FieldValue& f) { v._typeResults[i]._headlineImage = f.text; });
        results.LinkAt<Engine::GameObject>(at + "_typeResultBGGO", [i](Results& v) -> auto& { return v._typeResults[i]._typeResultBGGO; });
    }
    // The screen's buttons (lobby, fight more, the tabs, quest paging, add friend), its three tabs, the deck
    // costs, the statistics columns and the quest strip with the item it copies per quest.
    results.LinkList("resultsButtons", &Results::resultsButtons)
        .Link("_fightMoreButtonRoot", &Results::_fightMoreButtonRoot)
        .Link("_addFriendButton", &Results::_addFriendButton)
        .Link("_playerArmyCostText", &Results::_playerArmyCostText)
        .Link("_playerAverageCostText", &Results::_playerAverageCostText)
        .Link("_opponentArmyCostText", &Results::_opponentArmyCostText)
        .Link("_opponentAverageCostText", &Results::_opponentAverageCostText)
        .Link("_warTokensRoot", &Results::_warTokensRoot)
        .Link("_warTokensText", &Results::_warTokensText)
        .LinkList("_battleModeImages", &Results::_battleModeImages)
        .Link("_playerStatsUI", &Results::_playerStatsUI)
        .Link("_opponentStatsUI", &Results::_opponentStatsUI)
        .Link("_questRootGO", &Results::_questRootGO)
        .Link("_contenRectTransform", &Results::_contenRectTransform)
        .Link("_contentScrollRect", &Results::_contentScrollRect)
        .Link("_leftButton", &Results::_leftButton)
        .Link("_rightButton", &Results::_rightButton)
        .Link("_leftButtonCanvasGroup", &Results::_leftButtonCanvasGroup)
        .Link("_rightButtonCanvasGroup", &Results::_rightButtonCanvasGroup)
        .CustomLink(
            "_questTemplate",
            [](Results& v, Engine::GameObject& target) {
                // The quest item is held by an engine reference to the whole object and not by a
                // view link to a component, hence the custom link. No component is looked up, so
                // attaching it cannot fail.
                v._questTemplate = Engine::Ref<Engine::GameObject>(&target);
                return std::string();
            },
            [](const Results& v) { return v._questTemplate.Get() != nullptr; })
        .Field("_introDelay", &Results::_introDelay);
    // Three tabs with four links each; for the second tab the keys start with "_tabs.1.". The
    // button's group, the content root, the image and the notification mark of one tab must carry
    // the same number, since the index is what ties them together.
    for (int i = 0; i < 3; ++i) {
        const std::string at = "_tabs." + std::to_string(i) + ".";
        results.LinkAt<W::CanvasGroup>(at + "_buttonCanvasGroup", [i](Results& v) -> auto& { return v._tabs[i]._buttonCanvasGroup; })
            .LinkAt<Engine::GameObject>(at + "_tabRootGO", [i](Results& v) -> auto& { return v._tabs[i]._tabRootGO; })
            .LinkAt<W::Image>(at + "_tabImage", [i](Results& v) -> auto& { return v._tabs[i]._tabImage; })
            .LinkAt<Engine::GameObject>(at + "_viewNotification", [i](Results& v) -> auto& { return v._tabs[i]._viewNotification; });
    }
    using ResultsButton = W::Common::Results::ResultsButton;
    components.Add<ResultsButton>("ResultsButton").Field("_action", &ResultsButton::_action);

    // One side's statistics column: its rows (a value text and the row's object each) and the
    // overall-performance bar of three segments (share, width rectangle, pointer, colour).
    using Stats = Battle::BattleResultStatsUI;
    auto stats = components.Add<Stats>("BattleResultStatsUI");
    stats.Field("_progressLength", &Stats::_progressLength).Link("_progressText", &Stats::_progressText);
    using Row = Stats::Parameter Stats::*;
    // The rows differ only in name and member, so they are listed as pairs and registered by one
    // loop. A new statistic of type Parameter needs one more pair here, and its file keys follow
    // from the name: "_casualties" gives "_casualties._valueText" and "_casualties._root".
    const std::pair<const char*, Row> rows[] = {
        {"_capturedFlags", &Stats::_capturedFlags},   {"_pointsReceived", &Stats::_pointsReceived},
        {"_portalsDestroyed", &Stats::_portalsDestroyed}, {"_flagEfficiency", &Stats::_flagEfficiency},
        {"_spellsUsed", &Stats::_spellsUsed},         {"_casualties", &Stats::_casualties},
        {"_squadsSurvived", &Stats::_squadsSurvived}, {"_squadsDefeated", &Stats::_squadsDefeated}};
    for (const auto& row : rows) {
        // `rows` is a local array that is gone when this function returns, so the member pointer
        // is copied out and captured by value. Capturing `row` by reference would leave the
        // accessors with a dangling reference.
        const Row member = row.second;
        // The parentheses around `v.*member` are required: a plain `.` binds tighter than `.*`, so
        // without them the expression would look for `_valueText` on the member pointer.
        stats.LinkAt<W::Text>(std::string(row.first) + "._valueText", [member](Stats& v) -> auto& { return (v.*member)._valueText; })
            .LinkAt<Engine::GameObject>(std::string(row.first) + "._root", [member](Stats& v) -> auto& { return (v.*member)._root; });
    }
    using Segment = Stats::OverallParameter Stats::*;
    // The same table technique for the bar, whose segments mix values (share and colour) with
    // links (the two rectangles) and so need setters next to the accessors.
    const std::pair<const char*, Segment> segments[] = {{"_badPlayersParameter", &Stats::_badPlayersParameter},
                                                        {"_averagePlayersParameter", &Stats::_averagePlayersParameter},
                                                        {"_goodPlayersParameter", &Stats::_goodPlayersParameter}};
    for (const auto& segment : segments) {
        const Segment member = segment.second;
        const std::string at = std::string(segment.first) + ".";
        // The share is stored as written in the file, with no scaling or range check here, and
        // nothing in this loop makes the three shares add up. The colour after it follows the
        // alpha rule of the flags' team colours: three numbers mean opaque, a fourth sets the
        // alpha.
        stats.Setter(at + "_partPercent", UI::FieldForm::Number,
                     [member](Stats& v, const UI::FieldValue& f) { (v.*member)._partPercent = static_cast<float>(f.number); })
            .Setter(at + "_partColor", UI::FieldForm::Color,
                    [member](Stats& v, const UI::FieldValue& f) {
                        (v.*member)._partColor = {static_cast<float>(f.numbers[0]), static_cast<float>(f.numbers[1]),
                                                  static_cast<float>(f.numbers[2]),
                                                  f.numbers.size() > 3 ? static_cast<float>(f.numbers[3]) : 1.0f};
                    })
            .LinkAt<Engine::RectTransform>(at + "_partProgressTransform",
                                           [member](Stats& v) -> auto& { return (v.*member)._partProgressTransform; })
            .LinkAt<Engine::RectTransform>(at + "_partPointerTransform",
                                           [member](Stats& v) -> auto& { return (v.*member)._partPointerTransform; });
    }
    // One quest of the results' quest strip.
    using Quest = Battle::ResultsQuestStateHandlerUI;
    // The bar and background are linked widgets, while their completed and in-progress looks are
    // values from the file. The keys repeat the members' spelling letter for letter,
    // `_progressBarCmpleted` included.
    components.Add<Quest>("ResultsQuestStateHandlerUI")
        .Link("_progressBarSlider", &Quest::_progressBarSlider)
        .Link("_progressBarForegroundImage", &Quest::_progressBarForegroundImage)
        .Link("_cardsProgressText", &Quest::_cardsProgressText)
        .Link("_nameQuestText", &Quest::_nameQuestText)
        .Link("_backgroundQuestImage", &Quest::_backgroundQuestImage)
        .Field("_progressBarCmpleted", &Quest::_progressBarCmpleted)
        .Field("_progressBarInProgress", &Quest::_progressBarInProgress)
        .Field("_completedQuestBGSprite", &Quest::_completedQuestBGSprite)
        .Field("_inProgressQuestBGSprite", &Quest::_inProgressQuestBGSprite);
}

} // namespace Halvrek::Client
