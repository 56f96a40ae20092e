// The template components of the friends screens (both panels, their tab strip, the friend row, its
// buttons and its avatar countdown); the quests screen and the tutorial overlays are in
// TemplateComponentsQuestsTutorial.cpp.
#include "client/progression/players/RecycledCellScroller.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/app/composition/TemplateSwitcherTabs.h"
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/social/friends/FriendsTabSwitcherUI.h"
#include "platform/engine/Animation.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;


// Describes the tab strip that both friends panels link to under "_friendsSwitcher". The panels
// see it only through the IFriendsSwitcher interface, so the concrete type named here and the one
// in their links must stay the same.
void AddFriendsTabs(UI::TemplateComponents& components) {
    using Tabs = Social::FriendsTabSwitcherUI;
    // The wiring of tabs comes from a shared template. The type arguments say which component is
    // filled and which enum its tabs are numbered by.
    AddSwitcherTabs<Tabs, Social::FriendTabType>(components, "FriendsTabSwitcherUI", 2);
}

// Covers a friend's row together with the parts it is built from: its buttons, the countdown
// around the avatar, and the row that links to them. The matchmaking panel names the same
// countdown component for "_opponentTimer", so a change to it reaches beyond the friends screens.
void AddFriendRow(UI::TemplateComponents& components) {
    using namespace Social;
    components.Add<FriendPlayerButton>("FriendPlayerButton").Field("_action", &FriendPlayerButton::_action);

    using Timer = ProfileAvatarTimerUI;
    // The name "_fromat" is spelled like the member, and templates have to use that spelling.
    // Correcting only the string would stop existing templates from matching.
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
    // Kept in a variable since the loop below adds the settings of the two status texts to this
    // row.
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
    // The online and offline looks have one type, so a single body describes both. The names
    // already end in a dot.
    for (const auto& [name, member] : {std::pair{"_onlineTextSettings.", &Row::_onlineTextSettings}, std::pair{"_offlineTextSettings.", &Row::_offlineTextSettings}}) {
        const auto part = member;  // a copy: a lambda cannot capture a binding
        // The name is a plain character pointer, and two of those cannot be joined with +. As a
        // std::string it can be extended, giving for instance "_onlineTextSettings._maxSize".
        const std::string at = name;
        // The number is narrowed to the float the member holds. Each setter changes one field of
        // the settings and leaves the other two alone, so a template may give them in any order.
        row.Setter(at + "_maxSize", UI::FieldForm::Number, [part](Row& r, const UI::FieldValue& v) { (r.*part)._maxSize = static_cast<float>(v.number); })
            .Setter(at + "_color", UI::FieldForm::Color, [part](Row& r, const UI::FieldValue& v) { (r.*part)._color = ColorOf(v); })
            .Setter(at + "_textMaterial", UI::FieldForm::Text, [part](Row& r, const UI::FieldValue& v) { (r.*part)._textMaterial = v.text; });
    }
}

// Describes the friends panel and the invites panel. Both link to the same kinds of tab strip,
// scroller and currency display, but they are separate classes with their own member pointers, so
// an entry added for one does not appear in the other.
void AddFriendsPanels(UI::TemplateComponents& components) {
    using namespace Social;
    using Panel = FriendsPanelViewUI;
    // More entries follow the long chain, so the handle is stored first.
    auto panel = components.Add<Panel>("FriendsPanelViewUI");
    // The template gives two numbers while the member takes three, so a setter converts. The
    // values 12 and -40 become {12, -40, 0}, with the third component fixed at zero.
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
    // These are the two looks of the add button, for an empty and a filled input. The odd spelling
    // of the names matches the members, and templates have to repeat it.
    for (const auto& [name, member] : {std::pair{"_buttonEmptyInputFiels.", &Panel::_buttonEmptyInputFiels}, std::pair{"_buttonFullInputFiels.", &Panel::_buttonFullInputFiels}}) {
        const auto part = member;  // a copy: a lambda cannot capture a binding
        const std::string at = name;
        // Writing through p.*part changes the look inside the panel itself. The parentheses are
        // needed because the dot binds more tightly than .* does.
        panel.Setter(at + "_mainSprite", UI::FieldForm::Text, [part](Panel& p, const UI::FieldValue& v) { (p.*part)._mainSprite = v.text; })
            .Setter(at + "_textColor", UI::FieldForm::Color, [part](Panel& p, const UI::FieldValue& v) { (p.*part)._textColor = ColorOf(v); });
    }
    // The panel's member is an interface pointer from Progression, while the template has to
    // provide the Shop component. The lambda returns a reference, so the panel's own pointer gets
    // filled and not a copy.
    panel.ReferenceAt<Shop::CurrencyDisplayUI>("_currencyDisplayUI", [](Panel& p) -> Progression::ICurrencyDisplayUI*& { return p._currencyDisplayUI; });

    using Invites = FriendsInvitesPanelViewUI;
    // A smaller set than the friends panel has: the shared list parts, without the search field,
    // the selected friend's panel and the notification.
    components.Add<Invites>("FriendsInvitesPanelViewUI")
        .ReferenceAt<FriendsTabSwitcherUI>("_friendsSwitcher", [](Invites& p) -> IFriendsSwitcher*& { return p._friendsSwitcher; })
        .ReferenceAt<Progression::RecycledCellScroller>("_friendsScroller", [](Invites& p) -> Progression::RecycledCellList*& { return p._friendsScroller; })
        .Reference("_emptyListText", &Invites::_emptyListText)
        .Reference("_loader", &Invites::_loader)
        .ReferenceList("_friendPanelButtons", &Invites::_friendPanelButtons)
        .ReferenceAt<Shop::CurrencyDisplayUI>("_currencyDisplayUI", [](Invites& p) -> Progression::ICurrencyDisplayUI*& { return p._currencyDisplayUI; });
}

} // namespace

// Single entry point for the friends screens, the quests screen and the tutorial overlays. The
// three helpers for the friends screens are local to this file and can be reached only through
// here, each describing its own component types.
void AddProgressionSocialTemplateComponents(UI::TemplateComponents& components) {
    // Adds the quests and tutorial components as well, so a caller of this function has no need to
    // call that one separately.
    AddQuestTutorialTemplateComponents(components);
    AddFriendsTabs(components);
    AddFriendRow(components);
    AddFriendsPanels(components);
}

} // namespace Halvrek::Client
