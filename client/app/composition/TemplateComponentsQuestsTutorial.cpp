// The template components of the quests screen and its tiles and of the tutorial overlays in the lobby
// and in a battle (apart from the friends screens, so that neither file is slow to compile).
#include "client/app/composition/TemplateComponentTable.h"
#include "client/battle/results/TutorialResultsBattlePanel.h"
#include "client/battle/tutorial/TutorialBattlePanel.h"
#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/progression/players/RecycledCellScroller.h"
#include "client/progression/quests/QuestCountdownUI.h"
#include "client/progression/quests/QuestItemUI.h"
#include "client/progression/quests/QuestLobbyPanelViewUI.h"
#include "client/quests/ui/ProgressLevelUI.h"
#include "client/quests/ui/TutorialLinksUI.h"
#include "client/quests/ui/TutorialLockerUI.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "platform/engine/Animation.h"
#include "platform/ui/Widgets.h"

#include <array>
#include <optional>

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;

// The battle tutorial's messages the screen's template carries.
constexpr size_t TutorialBattleMessages = 9;
// The lobby tutorial steps a screen's links table can hold, and the elements of one step.
constexpr size_t LinkedSteps = 8;
// With eight steps of three items, names exist for 24 items, from "_stepsData.0._items.0." to
// "_stepsData.7._items.2.". A ninth step or a fourth item has no entry until these limits are
// raised. They bound only the names offered, since the lists themselves grow as values arrive.
constexpr size_t LinkedItems = 3;

// The index of a name among the names, or none.
template <size_t N>
std::optional<size_t> IndexOf(const std::array<const char*, N>& names, const std::string& text) {
    // The comparison is by content and exact, including upper and lower case. The position found
    // doubles as an enum value for the callers, so the order of the names matters.
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) return i;
    // An empty optional keeps "not found" apart from index 0, which is a valid answer.
    return std::nullopt;
}
// Builds a check for a text field that accepts only the given names. It returns an empty string
// for an accepted value and otherwise a message listing the choices, the same convention the
// custom links use.
template <size_t N>
std::function<std::string(const UI::FieldValue&)> OneOf(const std::array<const char*, N>& names) {
    // The array is captured by copy because the check runs after this function has returned. The
    // names themselves are string literals, so the copied pointers stay valid.
    return [names](const UI::FieldValue& v) {
        // This tests whether an index was found, not its value, so the first name at index 0 is
        // accepted too.
        if (IndexOf(names, v.text)) return std::string();
        std::string all;
        for (const char* n : names) all += all.empty() ? n : std::string(", ") + n;
        // For the tutorial actions the message reads "one of Simple, Click, Drag is expected".
        return "one of " + all + " is expected";
    };
}

// The links from the lobby tutorial's steps to a screen's elements, and the locker of an element while
// the battle tutorials are not completed.
void AddTutorialLinks(UI::TemplateComponents& components) {
    using Common = Tutorial::CommonLobbyTutorialLinksUI;
    // The order must follow Lobby::StepItemActionType, because the index found is cast to it:
    // "Click" is at index 1 and becomes the enumerator with value 1. The array is static, which
    // lets the stored lambdas use it without capturing it.
    static constexpr std::array<const char*, 3> Actions{"Simple", "Click", "Drag"};
    auto common = components.Add<Common>("CommonLobbyTutorialLinksUI");
    // One set of entries per possible step. The loop counter is captured by value, so each stored
    // function keeps its own step number.
    for (size_t step = 0; step < LinkedSteps; ++step) {
        const std::string at = "_stepsData." + std::to_string(step) + ".";
        // The list grows only as far as needed. If step 2 is the first one set, three steps come
        // into being and 0 and 1 stay at their defaults until their own values arrive. The order
        // in which a template lists the steps therefore does not matter.
        common.Setter(at + "_code", UI::FieldForm::Text, [step](Common& c, const UI::FieldValue& v) {
            if (c._stepsData.size() <= step) c._stepsData.resize(step + 1);
            c._stepsData[step]._code = v.text;
        });
        // The items hang below their step, so the two counters together identify one element.
        for (size_t item = 0; item < LinkedItems; ++item) {
            // For step 2 and item 1 this is "_stepsData.2._items.1.", to which each entry adds its
            // own field name.
            const std::string in = at + "_items." + std::to_string(item) + ".";
            // A link only the steps the file names carry: an item the file leaves out needs none.
            common
                .CustomLink(
                    in + "_transform",
                    [step, item](Common& c, Engine::GameObject& target) {
                        // The link stores the address of the target's transform. There is no
                        // component to look up here and hence no failure to report, so the answer
                        // is the empty string.
                        c.ItemAt(step, item)._transform = &target.transform();
                        return std::string();
                    },
                    [step, item](const Common& c) {
                        // True means that nothing is missing. With two steps present, step 5
                        // passes at the first test. In a step with one item, item 1 passes at the
                        // second. Only an item that exists must have its transform. The size tests
                        // have to come first, since they guard the indexing after them, and this
                        // function works on a const object and cannot grow the lists.
                        return c._stepsData.size() <= step || c._stepsData[step]._items.size() <= item || c._stepsData[step]._items[item]._transform;
                    })
                .Setter(in + "_actionType", UI::FieldForm::Text,
                        [step, item](Common& c, const UI::FieldValue& v) {
                            // An unknown name leaves the action as it was and does not touch the
                            // item. The check added under the same field name is what turns the
                            // unknown text into a message.
                            if (auto i = IndexOf(Actions, v.text)) c.ItemAt(step, item)._actionType = static_cast<Lobby::StepItemActionType>(*i);
                        })
                .Check(in + "_actionType", OneOf(Actions))
                .Setter(in + "_isLocked", UI::FieldForm::Bool, [step, item](Common& c, const UI::FieldValue& v) { c.ItemAt(step, item)._isLocked = v.flag; });
        }
    }

    using Collection = Tutorial::CollectionLobbyTutorialLinksUI;
    // The position of each name is cast to Collection::DynamicItemType, so the list has to keep
    // that enum's order. "DragToDeckCollectionCard", for example, is at index 2. A new kind goes
    // at the same place in both.
    static constexpr std::array<const char*, 5> Kinds{"SelectCollectionCard", "ClickDetailsCollectionCard", "DragToDeckCollectionCard",
                                                      "SelectDeckCard", "ClickAddCopyDeckCard"};
    // The collection screen's links name a kind of card where the common ones point at a
    // transform. The steps and their codes work the same way, but the items are of another type.
    auto collection = components.Add<Collection>("CollectionLobbyTutorialLinksUI");
    // Uses the same limits as the common links, so raising LinkedSteps or LinkedItems extends both
    // components.
    for (size_t step = 0; step < LinkedSteps; ++step) {
        const std::string at = "_stepsData." + std::to_string(step) + ".";
        // Setting a code also creates the step and the ones before it, so a later step may be
        // named first.
        collection.Setter(at + "_code", UI::FieldForm::Text, [step](Collection& c, const UI::FieldValue& v) {
            if (c._stepsData.size() <= step) c._stepsData.resize(step + 1);
            c._stepsData[step]._code = v.text;
        });
        // Three items per step are offered, and both counters are copied into the lambdas below.
        for (size_t item = 0; item < LinkedItems; ++item) {
            const std::string in = at + "_items." + std::to_string(item) + ".";
            // There is no transform link here and so no test for a missing one. A wrong kind is
            // caught by the check on "_type".
            collection
                .Setter(in + "_type", UI::FieldForm::Text,
                        [step, item](Collection& c, const UI::FieldValue& v) {
                            // The kind is written only if the name is known, and the cast turns
                            // its index into the enumerator. Text that is not in the list changes
                            // nothing.
                            if (auto i = IndexOf(Kinds, v.text)) c.ItemAt(step, item)._type = static_cast<Collection::DynamicItemType>(*i);
                        })
                .Check(in + "_type", OneOf(Kinds))
                .Setter(in + "_isLocked", UI::FieldForm::Bool, [step, item](Collection& c, const UI::FieldValue& v) { c.ItemAt(step, item)._isLocked = v.flag; });
        }
    }

    using Locker = Tutorial::LobbyTutorialLockerUI;
    // Each lock type needs only its own widget.
    components.Add<Locker>("LobbyTutorialLockerUI")
        .Choice("_lockType", &Locker::_lockType, std::array<const char*, 3>{"Disable", "CanvasAlphaAndInteractable", "ButtonInteractable"})
        .CustomLink(
            "_canvasGroup",
            [](Locker& l, Engine::GameObject& target) {
                // Stored first and tested afterwards, so a target without a CanvasGroup leaves a
                // null pointer along with the message. The completeness test below reads as
                // "another lock type, or the group is there": with "Disable" a missing group is
                // accepted, with "CanvasAlphaAndInteractable" it is not.
                l._canvasGroup = target.GetComponent<W::CanvasGroup>();
                return l._canvasGroup ? std::string() : std::string("carries no such component");
            },
            [](const Locker& l) { return l._lockType != Locker::LockType::CanvasAlphaAndInteractable || l._canvasGroup; })
        .CustomLink(
            "_button",
            [](Locker& l, Engine::GameObject& target) {
                // Mirrors the link above for the other widget. A locker of type
                // "ButtonInteractable" needs this one and may leave "_canvasGroup" out, and the
                // reverse holds for the canvas type.
                l._button = target.GetComponent<W::Button>();
                // The text is returned to the caller of the link and not raised as an exception,
                // so the caller decides how to report it.
                return l._button ? std::string() : std::string("carries no such component");
            },
            [](const Locker& l) { return l._lockType != Locker::LockType::ButtonInteractable || l._button; });
}

// Covers the guiding hand, the lobby overlay that names it, the battle overlay with its messages,
// and the results shown after the first battle. The lobby overlay gets its parts by name, while
// the battle overlay and the results are linked through their members.
void AddTutorialOverlays(UI::TemplateComponents& components) {
    using Hand = Tutorial::TutorialHandUI;
    // The hand is a component of its own and the lobby overlay asks for it by this name under
    // "_handMovement", so the two strings must agree.
    components.Add<Hand>("TutorialHandUI")
        .Reference("_handImageGO", &Hand::_handImageGO)
        .Field("screenWidth", &Hand::screenWidth)
        .Field("animationLength", &Hand::animationLength);

    // The lobby's overlay finds its parts by their names when it wakes.
    components.Add<Lobby::TutorialLobbyPanelViewUI>("TutorialLobbyPanelViewUI")
        .Named("_lockedElementsRoot")
        .Named("_activeElementsRoot")
        .Named("_fadeGO")
        .Named("_stepDescriptionsRoot")
        .Named<Hand>("_handMovement", "TutorialHandUI")
        .Named("_handTap")
        .Named<W::Button>("_tapArea", "Button");

    using Panel = Battle::TutorialBattlePanelViewUI;
    // Stored so that the loop over the messages can extend the same component.
    auto panel = components.Add<Panel>("TutorialBattlePanelViewUI");
    panel.Link("_canvasGroup", &Panel::_canvasGroup)
        .Link("_handMovement", &Panel::_handMovement)
        .Link("_handDefense", &Panel::_handDefense)
        .Link("_handTap", &Panel::_handTap)
        .Link("_tapToContinueCanvasGroup", &Panel::_tapToContinueCanvasGroup)
        .Link("_tapToContinueHandCanvasGroup", &Panel::_tapToContinueHandCanvasGroup)
        .Link("_tapToContinueHandTransform", &Panel::_tapToContinueHandTransform)
        .Link("_allScreenFadeGO", &Panel::_allScreenFadeGO)
        .Link("_bottomScreenFadeGO", &Panel::_bottomScreenFadeGO);
    // One message per step of the first battle that talks to the player.
    for (size_t i = 0; i < TutorialBattleMessages; ++i) {
        // One shared way to reach message number i, copied into each setter and link below. The
        // reference it returns points into a vector that a later call may enlarge and move, so it
        // is used at once and never kept.
        const auto message = [i](Panel& p) -> Panel::StepMessage& {
            // Grows on first use. Setting message 4 first makes five entries, the earlier ones at
            // their defaults. An index already present is left as it is, so fields set before are
            // not lost.
            if (p._stepMessages.size() <= i) p._stepMessages.resize(i + 1);
            // Returned by reference, as the lambda's stated return type demands. Without it the
            // setters would write into a copy.
            return p._stepMessages[i];
        };
        // The prefix carries the index, for example "_stepMessages.3._code".
        const std::string at = "_stepMessages." + std::to_string(i) + ".";
        // Every field goes through message, so whichever one arrives first creates the entry and
        // the rest find it. The links return auto& for the same reason: a plain auto would give
        // back a copy of the pointer, and the message's own would stay unfilled.
        panel.Setter(at + "_code", UI::FieldForm::Text, [message](Panel& p, const UI::FieldValue& v) { message(p)._code = v.text; })
            .LinkAt<Engine::GameObject>(at + "_root", [message](Panel& p) -> auto& { return message(p)._root; })
            .LinkAt<Engine::RectTransform>(at + "_layoutTransform", [message](Panel& p) -> auto& { return message(p)._layoutTransform; })
            .LinkAt<Engine::RectTransform>(at + "_textTransform", [message](Panel& p) -> auto& { return message(p)._textTransform; })
            .Setter(at + "_useWorldPosition", UI::FieldForm::Bool, [message](Panel& p, const UI::FieldValue& v) { message(p)._useWorldPosition = v.flag; })
            .Setter(at + "_onTapEvent", UI::FieldForm::Bool, [message](Panel& p, const UI::FieldValue& v) { message(p)._onTapEvent = v.flag; })
            .Setter(at + "_hideTapHand", UI::FieldForm::Bool, [message](Panel& p, const UI::FieldValue& v) { message(p)._hideTapHand = v.flag; })
            .Setter(at + "_fadeAllScreen", UI::FieldForm::Bool, [message](Panel& p, const UI::FieldValue& v) { message(p)._fadeAllScreen = v.flag; })
            .Setter(at + "_fadeBottomScreen", UI::FieldForm::Bool,
                    [message](Panel& p, const UI::FieldValue& v) { message(p)._fadeBottomScreen = v.flag; });
    }

    // The first battle's results: the outcome, the battle's facts and no rewards.
    using Results = Battle::TutorialResultsBattlePanelViewUI;
    // The handle is needed again for the three kinds of result after the single links.
    auto results = components.Add<Results>("TutorialResultsBattlePanelViewUI");
    results.Link("_headlineImage", &Results::_headlineImage)
        .Link("_headlineText", &Results::_headlineText)
        .Link("_typeGameModeText", &Results::_typeGameModeText)
        .Link("_mapNameText", &Results::_mapNameText)
        .Link("_battleTimeText", &Results::_battleTimeText)
        .Link("_typeResultText", &Results::_typeResultText);
    // Unlike the tutorial's messages, nothing here enlarges the list. The lambdas index it
    // directly and rely on the view holding three entries of its own.
    for (int i = 0; i < 3; ++i) {
        // Gives names such as "_typeResults.0._headlineText". That differs from the
        // "_headlineText" linked above, which is a text object, whereas this one is the wording
        // for one kind of result.
        const std::string at = "_typeResults." + std::to_string(i) + ".";
        // The text and the picture are stored as strings per kind of result, and i is captured by
        // value so that each setter keeps its own index.
        results.Setter(at + "_headlineText", UI::FieldForm::Text, [i](Results& v, const UI::FieldValue& f) { v._typeResults[i]._headlineText = f.text; })
            .Setter(at + "_headlineImage", UI::FieldForm::Text, [i](Results& v, const UI::FieldValue& f) { v._typeResults[i]._headlineImage = f.text; })
            .Setter(at + "_statsTextColor", UI::FieldForm::Color, [i](Results& v, const UI::FieldValue& f) { v._typeResults[i]._statsTextColor = ColorOf(f); })
            .LinkAt<Engine::GameObject>(at + "_typeResultBGGO", [i](Results& v) -> auto& { return v._typeResults[i]._typeResultBGGO; })
            .LinkAt<Engine::GameObject>(at + "_typeResultAnimationGO", [i](Results& v) -> auto& { return v._typeResults[i]._typeResultAnimationGO; });
    }
}

// Describes the timers, the quest tile and the quests screen. The tile's look is stored as four
// entries, one per state, and the screen binds its roots, timers and two sets of button sprites.
void AddQuests(UI::TemplateComponents& components) {
    using namespace Progression;
    // The field name is spelled exactly like the member, "Inteval" included, and templates have to
    // use it in that form.
    components.Add<::Halvrek::UI::Common::RichTextTimer>("RichTextTimer")
        .Field("autoStartDailyIntevalTick", &::Halvrek::UI::Common::RichTextTimer::autoStartDailyIntevalTick);
    // Added without any field or link, so templates can carry the component but have no values to
    // give it here.
    components.Add<QuestCountdownUI>("QuestCountdownUI");

    using Tile = QuestItemUI;
    // The chain covers the parts common to all states. What differs between the states is added
    // through the same handle in the loop below.
    auto tile = components.Add<Tile>("QuestItemUI");
    tile.Reference("_description", &Tile::_description)
        .Reference("_tokenReward", &Tile::_tokenReward)
        .Reference("_bgSprite", &Tile::_bgSprite)
        .Reference("_questIcon", &Tile::_questIcon)
        .Reference("_progress", &Tile::_progress)
        .Reference("_progressBar", &Tile::_progressBar)
        .Reference("_claimRewardText", &Tile::_claimRewardText)
        .Reference("_claimRewardRoot", &Tile::_claimRewardRoot)
        .Reference("_warPassRoot", &Tile::_warPassRoot)
        .Reference("_plannedWarPassRoot", &Tile::_plannedWarPassRoot)
        .Reference("_progressRoot", &Tile::_progressRoot)
        .Reference("_timerRoot", &Tile::_timerRoot)
        .Reference("_unknownImageGO", &Tile::_unknownImageGO)
        .Reference("_timerText", &Tile::_timerText)
        .Reference("_timeText", &Tile::_timeText)
        .Reference("defaultTimerPoint", &Tile::defaultTimerPoint)
        .Reference("lockedWarpassTimerPoint", &Tile::lockedWarpassTimerPoint)
        .Reference("_claimRewardBannerImage", &Tile::_claimRewardBannerImage)
        .Reference("_timerBannerImage", &Tile::_timerBannerImage)
        .Reference("_progressBarImage", &Tile::_progressBarImage)
        .Reference("_newQuestGO", &Tile::_newQuestGO)
        .Field("_uiGrayscaleMaterial", &Tile::_uiGrayscaleMaterial)
        .Field("_normalBannerSprite", &Tile::_normalBannerSprite)
        .Field("_warPassBannerSprite", &Tile::_warPassBannerSprite)
        .Field("_normalProgressBarSprite", &Tile::_normalProgressBarSprite)
        .Field("_completeProgressBarSprite", &Tile::_completeProgressBarSprite)
        .Field("_warPassTextColor", &Tile::_warPassTextColor)
        .Field("_claimRewardTextColor", &Tile::_claimRewardTextColor)
        .Field("_normalProgressBarTextColor", &Tile::_normalProgressBarTextColor)
        .Field("_completeProgressTextColor", &Tile::_completeProgressTextColor);
    // The look of each of the four states, in the states' order (Base, ClaimReward, Locked, Planned).
    for (size_t i = 0; i < 4; ++i) {
        // Reaches the look of state i, creating it if needed, and marks it with its state. All
        // five fields of a state go through this function, so the mark is in place as soon as any
        // of them is set.
        const auto state = [i](Tile& t) -> Tile::QuestStateView& {
            // If the Locked look at index 2 is set first, the list gets three entries, but only
            // index 2 is marked now. Entries 0 and 1 get their marks when one of their own fields
            // is set.
            if (t._questStateView.size() <= i) t._questStateView.resize(i + 1);
            // The index is the enum value, so the loop's order and the order of QuestItemState
            // have to stay the same. Writing it on every access is harmless, because the value for
            // one index does not change.
            t._questStateView[i]._state = static_cast<Tile::QuestItemState>(i);
            return t._questStateView[i];
        };
        // The template addresses a state by number, so "_questStateView.1." is the look for
        // ClaimReward.
        const std::string at = "_questStateView." + std::to_string(i) + ".";
        // The four switches are all bool members of the same struct, which lets them share one
        // list and one setter. A new switch needs only another pair, with its string spelled as
        // templates are to write it.
        for (const auto& [name, member] : {std::pair{"_claimRewardBannerEnabled", &Tile::QuestStateView::_claimRewardBannerEnabled},
                                  std::pair{"_timerBanerEnabled", &Tile::QuestStateView::_timerBanerEnabled},
                                  std::pair{"_progressEnabled", &Tile::QuestStateView::_progressEnabled},
                                  std::pair{"_descriptionEnabled", &Tile::QuestStateView::_descriptionEnabled}}) {
            const auto flag = member;  // a copy: a lambda cannot capture a binding
            // The call happens first and .* then picks the flag in the entry it returned, so no
            // parentheses are needed around state(t).
            tile.Setter(at + name, UI::FieldForm::Bool, [state, flag](Tile& t, const UI::FieldValue& v) { state(t).*flag = v.flag; });
        }
        // The colour cannot join the list above, as its member has another type and its value
        // arrives in another form.
        tile.Setter(at + "_descriptionColor", UI::FieldForm::Color, [state](Tile& t, const UI::FieldValue& v) { state(t)._descriptionColor = ColorOf(v); });
    }

    using View = QuestLobbyPanelViewUI;
    // Kept because the button settings and the currency display are added after the chain.
    auto view = components.Add<View>("QuestLobbyPanelViewUI");
    // The header's three texts are members of a nested struct, which a pointer to a member of the
    // view cannot name. A lambda therefore returns each pointer by reference, under a dotted name.
    view.ReferenceAt<W::Text>("_seasonHeader.SeasonNumber", [](View& v) -> W::Text*& { return v._seasonHeader.SeasonNumber; })
        .ReferenceAt<W::Text>("_seasonHeader.SeasonNamePart_1", [](View& v) -> W::Text*& { return v._seasonHeader.SeasonNamePart_1; })
        .ReferenceAt<W::Text>("_seasonHeader.SeasonNamePart_2", [](View& v) -> W::Text*& { return v._seasonHeader.SeasonNamePart_2; })
        .Reference("_seasonTimeLeftText", &View::_seasonTimeLeftText)
        .ReferenceAt<WarPass::ProgressLevelUI>("_currentProgressLevelUi",
                                               [](View& v) -> Progression::IProgressLevelUI*& { return v._currentProgressLevelUi; })
        .Reference("_seasonQuestsGenerateTimer", &View::_seasonQuestsGenerateTimer)
        .Reference("_specialQuestsTimer", &View::_specialQuestsTimer)
        .Reference("_eventQuestsTimer", &View::_eventQuestsTimer)
        .ReferenceList("_navigationButtons", &View::_navigationButtons)
        .Reference("_dailyQuestsRoot", &View::_dailyQuestsRoot)
        .Reference("_specialQuestsRoot", &View::_specialQuestsRoot)
        .Reference("_seasonQuestsRoot", &View::_seasonQuestsRoot)
        .Reference("_specialEventQuestsRoot", &View::_specialEventQuestsRoot)
        .Reference("_newRewardGO", &View::_newRewardGO)
        .Reference("_newRewardText", &View::_newRewardText)
        .Reference("_questsScrollRect", &View::_questsScrollRect)
        .Reference("_currentSeasonPromoGO", &View::_currentSeasonPromoGO)
        .Reference("_adsButton", &View::_adsButton)
        .Reference("_adsButtonImage", &View::_adsButtonImage)
        .Reference("_adsTimer", &View::_adsTimer)
        .Reference("_tokensRewardDisplayUi", &View::_tokensRewardDisplayUi)
        .Field("adsButtonPressedSprite", &View::adsButtonPressedSprite);
    // The two sets of sprites have one type and differ only in the prefix, so the same two setters
    // serve the active and the locked button.
    for (const auto& [name, member] : {std::pair{"_activeButtonSettings.", &View::_activeButtonSettings}, std::pair{"_lockedButtonSettings.", &View::_lockedButtonSettings}}) {
        const auto part = member;  // a copy: a lambda cannot capture a binding
        const std::string at = name;
        // Only the sprite's name is stored, as text. The default and pressed names are set
        // separately, so giving one leaves the other as it was.
        view.Setter(at + "_defaultSprite", UI::FieldForm::Text, [part](View& v, const UI::FieldValue& f) { (v.*part)._defaultSprite = f.text; })
            .Setter(at + "_pressedSprite", UI::FieldForm::Text, [part](View& v, const UI::FieldValue& f) { (v.*part)._pressedSprite = f.text; });
    }
    // The template must supply the Shop component, while the view keeps it as the Progression
    // interface. Returning the pointer by reference lets the link write into the view.
    view.ReferenceAt<Shop::CurrencyDisplayUI>("_currencyDisplayUi", [](View& v) -> ICurrencyDisplayUI*& { return v._currencyDisplayUi; });
    // The war-pass level bar has no widget component the screen can take yet: the screen shows no level bar.
}

} // namespace

// Entry point for everything in this file, called from AddProgressionSocialTemplateComponents. It
// splits the work among three local functions: quests, the overlays with the guiding hand, and the
// links from tutorial steps to screen elements. Each only adds entries to the table it is given
// and keeps no state of its own. Values and links reach real components later, when the stored
// functions are run.
void AddQuestTutorialTemplateComponents(UI::TemplateComponents& components) {
    AddQuests(components);
    AddTutorialOverlays(components);
    AddTutorialLinks(components);
}

} // namespace Halvrek::Client
