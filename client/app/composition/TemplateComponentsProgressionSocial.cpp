// The template components of the quests screen and its tiles, of the friends screens (both panels,
// their tab strip, the friend row, its buttons and its avatar countdown) and of the tutorial overlays in
// the lobby and in a battle.
#include "client/battle/results/TutorialResultsBattlePanel.h"
#include "client/battle/tutorial/TutorialBattlePanel.h"
#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/progression/players/RecycledCellScroller.h"
#include "client/progression/quests/QuestCountdownUI.h"
#include "client/progression/quests/QuestItemUI.h"
#include "client/progression/quests/QuestLobbyPanelViewUI.h"
#include "client/quests/ui/TutorialLockerUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"
#include "client/social/friends/FriendsTabSwitcherUI.h"
#include "platform/engine/Animation.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;

// The battle tutorial's messages the screen's template carries.
constexpr size_t TutorialBattleMessages = 9;

Mathf::Color ColorOf(const UI::FieldValue& v) {
    return {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1]), static_cast<float>(v.numbers[2]),
            v.numbers.size() > 3 ? static_cast<float>(v.numbers[3]) : 1.0f};
}

void AddFriendsTabs(UI::TemplateComponents& components) {
    using Tabs = Social::FriendsTabSwitcherUI;
    using Strip = UI::Lobby::Elements::SwitcherConfiguration<Social::FriendTabType>;
    auto tabs = components.Add<Tabs>("FriendsTabSwitcherUI");
    tabs.Setter("_selectableTab", UI::FieldForm::Text, [](Tabs& t, const UI::FieldValue& v) { t._switcherConfiguration._selectableTab = v.text; })
        .Setter("_inactiveTab", UI::FieldForm::Text, [](Tabs& t, const UI::FieldValue& v) { t._switcherConfiguration._inactiveTab = v.text; })
        .Setter("_settings._selectableWidth", UI::FieldForm::Number,
                [](Tabs& t, const UI::FieldValue& v) { t._switcherConfiguration._settings._selectableWidth = static_cast<float>(v.number); })
        .Setter("_settings._inactiveWidth", UI::FieldForm::Number,
                [](Tabs& t, const UI::FieldValue& v) { t._switcherConfiguration._settings._inactiveWidth = static_cast<float>(v.number); })
        .Setter("_settings._heightOffset", UI::FieldForm::Number,
                [](Tabs& t, const UI::FieldValue& v) { t._switcherConfiguration._settings._heightOffset = static_cast<float>(v.number); })
        .Setter("_settings._normalHeight", UI::FieldForm::Number,
                [](Tabs& t, const UI::FieldValue& v) { t._switcherConfiguration._settings._normalHeight = static_cast<float>(v.number); })
        .LinkAt<Engine::RectTransform>("_rootTabs", [](Tabs& t) -> auto& { return t._switcherConfiguration._rootTabs; });
    // The strip's two tabs, Friend and Invites, in that order.
    for (size_t i = 0; i < 2; ++i) {
        const auto tab = [i](Tabs& t) -> Strip::Tab& {
            auto& list = t._switcherConfiguration._tabs;
            if (list.size() <= i) list.resize(i + 1);
            list[i]._tabType = static_cast<Social::FriendTabType>(i);
            return list[i];
        };
        const std::string at = "_tabs." + std::to_string(i) + ".";
        tabs.LinkAt<Engine::RectTransform>(at + "_root", [tab](Tabs& t) -> auto& { return tab(t)._root; })
            .LinkAt<W::Image>(at + "_background", [tab](Tabs& t) -> auto& { return tab(t)._background; })
            .LinkAt<W::Button>(at + "_button", [tab](Tabs& t) -> auto& { return tab(t)._button; })
            .LinkAt<Engine::RectTransform>(at + "_icon", [tab](Tabs& t) -> auto& { return tab(t)._icon; })
            .LinkAt<W::CanvasGroup>(at + "_canvasGroupText", [tab](Tabs& t) -> auto& { return tab(t)._canvasGroupText; })
            .LinkAt<W::Text>(at + "_name", [tab](Tabs& t) -> auto& { return tab(t)._name; })
            .LinkAt<Engine::GameObject>(at + "_notificationRoot", [tab](Tabs& t) -> auto& { return tab(t)._notificationRoot; })
            .LinkAt<W::Text>(at + "_notificationText", [tab](Tabs& t) -> auto& { return tab(t)._notificationText; });
    }
}

void AddFriendRow(UI::TemplateComponents& components) {
    using namespace Social;
    components.Add<FriendPlayerButton>("FriendPlayerButton").Field("_action", &FriendPlayerButton::_action);

    using Timer = ProfileAvatarTimerUI;
    components.Add<Timer>("ProfileAvatarTimerUI")
        .Reference("_profileAvatar", &Timer::_profileAvatar)
        .Reference("_timerRoot", &Timer::_timerRoot)
        .Reference("_circleFillImage", &Timer::_circleFillImage)
        .Reference("_fillHandler", &Timer::_fillHandler)
        .Reference("_handlerEdgeImage", &Timer::_handlerEdgeImage)
        .Reference("_swords", &Timer::_swords)
        .Reference("_counter", &Timer::_counter)
        .Field("_normalAvatarColor", &Timer::_normalAvatarColor)
        .Field("_timerAvatarColor", &Timer::_timerAvatarColor)
        .Field("_fromat", &Timer::_fromat);

    using Row = FriendPlayerItemUI;
    auto row = components.Add<Row>("FriendPlayerItemUI");
    row.Link("_root", &Row::_root)
        .Link("_trophyText", &Row::_trophyText)
        .Link("_frame", &Row::_frame)
        .Link("_contentBackground", &Row::_contentBackground)
        .Link("_nickNameText", &Row::_nickNameText)
        .Link("_levelText", &Row::_levelText)
        .Link("_acceptInviteText", &Row::_acceptInviteText)
        .Link("_activityText", &Row::_activityText)
        .Link("_statusText", &Row::_statusText)
        .Link("_avatarImage", &Row::_avatarImage)
        .Link("_profileTimer", &Row::_profileTimer)
        .LinkList("_playerButtons", &Row::_playerButtons)
        .Link("_activeBattleButtonRoot", &Row::_activeBattleButtonRoot)
        .Link("_inactiveBattleButtonRoot", &Row::_inactiveBattleButtonRoot)
        .Link("_acceptButtonRoot", &Row::_acceptButtonRoot)
        .Link("_rejectButtonRoot", &Row::_rejectButtonRoot)
        .Link("_successActionRoot", &Row::_successActionRoot)
        .Link("_unsuccessActionRoot", &Row::_unsuccessActionRoot)
        .Field("_defaultContentBackground", &Row::_defaultContentBackground)
        .Field("_inviteReceivedBackground", &Row::_inviteReceivedBackground);
    for (const auto& [name, member] : {std::pair{"_onlineTextSettings.", &Row::_onlineTextSettings}, std::pair{"_offlineTextSettings.", &Row::_offlineTextSettings}}) {
        const auto part = member;  // a copy: a lambda cannot capture a binding
        const std::string at = name;
        row.Setter(at + "_maxSize", UI::FieldForm::Number, [part](Row& r, const UI::FieldValue& v) { (r.*part)._maxSize = static_cast<float>(v.number); })
            .Setter(at + "_color", UI::FieldForm::Color, [part](Row& r, const UI::FieldValue& v) { (r.*part)._color = ColorOf(v); })
            .Setter(at + "_textMaterial", UI::FieldForm::Text, [part](Row& r, const UI::FieldValue& v) { (r.*part)._textMaterial = v.text; });
    }
}

void AddFriendsPanels(UI::TemplateComponents& components) {
    using namespace Social;
    using Panel = FriendsPanelViewUI;
    auto panel = components.Add<Panel>("FriendsPanelViewUI");
    panel.Setter("_selectedFriendPanelOffset", UI::FieldForm::Vector2, [](Panel& p, const UI::FieldValue& v) {
             p._selectedFriendPanelOffset = {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1]), 0};
         })
        .Reference("_selectedFriendPanel", &Panel::_selectedFriendPanel)
        .Reference("_completedInviteSentNotification", &Panel::_completedInviteSentNotification)
        .Reference("_selectedFriendCancelButton", &Panel::_selectedFriendCancelButton)
        .Reference("_emptyListText", &Panel::_emptyListText)
        .Reference("_loader", &Panel::_loader)
        .Reference("_userIdText", &Panel::_userIdText)
        .Reference("_inputUserId", &Panel::_inputUserId)
        .ReferenceAt<FriendsTabSwitcherUI>("_friendsSwitcher", [](Panel& p) -> IFriendsSwitcher*& { return p._friendsSwitcher; })
        .ReferenceAt<Progression::RecycledCellScroller>("_friendsScroller", [](Panel& p) -> Progression::RecycledCellList*& { return p._friendsScroller; })
        .Reference("_addButtonTargetGraphic", &Panel::_addButtonTargetGraphic)
        .Reference("_addButtonText", &Panel::_addButtonText)
        .Reference("_countFriends", &Panel::_countFriends)
        .Reference("_countFriendsOnline", &Panel::_countFriendsOnline)
        .Reference("_notificationGO", &Panel::_notificationGO)
        .Reference("_notificationAnimation", &Panel::_notificationAnimation)
        .Reference("_notificationText", &Panel::_notificationText)
        .ReferenceList("_friendPanelButtons", &Panel::_friendPanelButtons);
    for (const auto& [name, member] : {std::pair{"_buttonEmptyInputFiels.", &Panel::_buttonEmptyInputFiels}, std::pair{"_buttonFullInputFiels.", &Panel::_buttonFullInputFiels}}) {
        const auto part = member;  // a copy: a lambda cannot capture a binding
        const std::string at = name;
        panel.Setter(at + "_mainSprite", UI::FieldForm::Text, [part](Panel& p, const UI::FieldValue& v) { (p.*part)._mainSprite = v.text; })
            .Setter(at + "_textColor", UI::FieldForm::Color, [part](Panel& p, const UI::FieldValue& v) { (p.*part)._textColor = ColorOf(v); });
    }
    // The currency display has no widget component in the client yet: neither panel shows gold or gems.

    using Invites = FriendsInvitesPanelViewUI;
    components.Add<Invites>("FriendsInvitesPanelViewUI")
        .ReferenceAt<FriendsTabSwitcherUI>("_friendsSwitcher", [](Invites& p) -> IFriendsSwitcher*& { return p._friendsSwitcher; })
        .ReferenceAt<Progression::RecycledCellScroller>("_friendsScroller", [](Invites& p) -> Progression::RecycledCellList*& { return p._friendsScroller; })
        .Reference("_emptyListText", &Invites::_emptyListText)
        .Reference("_loader", &Invites::_loader)
        .ReferenceList("_friendPanelButtons", &Invites::_friendPanelButtons);
}

void AddTutorialOverlays(UI::TemplateComponents& components) {
    using Hand = Tutorial::TutorialHandUI;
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
        const auto message = [i](Panel& p) -> Panel::StepMessage& {
            if (p._stepMessages.size() <= i) p._stepMessages.resize(i + 1);
            return p._stepMessages[i];
        };
        const std::string at = "_stepMessages." + std::to_string(i) + ".";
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
    auto results = components.Add<Results>("TutorialResultsBattlePanelViewUI");
    results.Link("_headlineImage", &Results::_headlineImage)
        .Link("_headlineText", &Results::_headlineText)
        .Link("_typeGameModeText", &Results::_typeGameModeText)
        .Link("_mapNameText", &Results::_mapNameText)
        .Link("_battleTimeText", &Results::_battleTimeText)
        .Link("_typeResultText", &Results::_typeResultText);
    for (int i = 0; i < 3; ++i) {
        const std::string at = "_typeResults." + std::to_string(i) + ".";
        results.Setter(at + "_headlineText", UI::FieldForm::Text, [i](Results& v, const UI::FieldValue& f) { v._typeResults[i]._headlineText = f.text; })
            .Setter(at + "_headlineImage", UI::FieldForm::Text, [i](Results& v, const UI::FieldValue& f) { v._typeResults[i]._headlineImage = f.text; })
            .Setter(at + "_statsTextColor", UI::FieldForm::Color, [i](Results& v, const UI::FieldValue& f) { v._typeResults[i]._statsTextColor = ColorOf(f); })
            .LinkAt<Engine::GameObject>(at + "_typeResultBGGO", [i](Results& v) -> auto& { return v._typeResults[i]._typeResultBGGO; })
            .LinkAt<Engine::GameObject>(at + "_typeResultAnimationGO", [i](Results& v) -> auto& { return v._typeResults[i]._typeResultAnimationGO; });
    }
}

void AddQuests(UI::TemplateComponents& components) {
    using namespace Progression;
    components.Add<::Halvrek::UI::Common::RichTextTimer>("RichTextTimer")
        .Field("autoStartDailyIntevalTick", &::Halvrek::UI::Common::RichTextTimer::autoStartDailyIntevalTick);
    components.Add<QuestCountdownUI>("QuestCountdownUI");

    using Tile = QuestItemUI;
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
        const auto state = [i](Tile& t) -> Tile::QuestStateView& {
            if (t._questStateView.size() <= i) t._questStateView.resize(i + 1);
            t._questStateView[i]._state = static_cast<Tile::QuestItemState>(i);
            return t._questStateView[i];
        };
        const std::string at = "_questStateView." + std::to_string(i) + ".";
        for (const auto& [name, member] : {std::pair{"_claimRewardBannerEnabled", &Tile::QuestStateView::_claimRewardBannerEnabled},
                                  std::pair{"_timerBanerEnabled", &Tile::QuestStateView::_timerBanerEnabled},
                                  std::pair{"_progressEnabled", &Tile::QuestStateView::_progressEnabled},
                                  std::pair{"_descriptionEnabled", &Tile::QuestStateView::_descriptionEnabled}}) {
            const auto flag = member;  // a copy: a lambda cannot capture a binding
            tile.Setter(at + name, UI::FieldForm::Bool, [state, flag](Tile& t, const UI::FieldValue& v) { state(t).*flag = v.flag; });
        }
        tile.Setter(at + "_descriptionColor", UI::FieldForm::Color, [state](Tile& t, const UI::FieldValue& v) { state(t)._descriptionColor = ColorOf(v); });
    }

    using View = QuestLobbyPanelViewUI;
    auto view = components.Add<View>("QuestLobbyPanelViewUI");
    view.ReferenceAt<W::Text>("_seasonHeader.SeasonNumber", [](View& v) -> W::Text*& { return v._seasonHeader.SeasonNumber; })
        .ReferenceAt<W::Text>("_seasonHeader.SeasonNamePart_1", [](View& v) -> W::Text*& { return v._seasonHeader.SeasonNamePart_1; })
        .ReferenceAt<W::Text>("_seasonHeader.SeasonNamePart_2", [](View& v) -> W::Text*& { return v._seasonHeader.SeasonNamePart_2; })
        .Reference("_seasonTimeLeftText", &View::_seasonTimeLeftText)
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
        .Field("adsButtonPressedSprite", &View::adsButtonPressedSprite);
    for (const auto& [name, member] : {std::pair{"_activeButtonSettings.", &View::_activeButtonSettings}, std::pair{"_lockedButtonSettings.", &View::_lockedButtonSettings}}) {
        const auto part = member;  // a copy: a lambda cannot capture a binding
        const std::string at = name;
        view.Setter(at + "_defaultSprite", UI::FieldForm::Text, [part](View& v, const UI::FieldValue& f) { (v.*part)._defaultSprite = f.text; })
            .Setter(at + "_pressedSprite", UI::FieldForm::Text, [part](View& v, const UI::FieldValue& f) { (v.*part)._pressedSprite = f.text; });
    }
    // The war-pass level bar, the currency counters and the token reward's flight have no widget
    // component the screen can take yet: the screen shows neither the level bar nor gold and gems.
}

} // namespace

void AddProgressionSocialTemplateComponents(UI::TemplateComponents& components) {
    AddQuests(components);
    AddFriendsTabs(components);
    AddFriendRow(components);
    AddFriendsPanels(components);
    AddTutorialOverlays(components);
}

} // namespace Halvrek::Client
