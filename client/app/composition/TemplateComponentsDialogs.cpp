// The template components of the lobby's small dialogs and popups: what's new, the message box, the
// confirmations, the incomplete-army popout, the tutorial reward, the consolation prize, the community
// invitation, the data-wipe compensation and the privacy policy.
#include "client/lobby/popups/RewardPanels.h"
#include "client/progression/datawipe/DataWipeReward.h"
#include "client/progression/options/OptionsLobbyPanel.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/ui/dialogs/Dialogs.h"
#include "platform/ui/Widgets.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;
} // namespace

// Registers the dialog component types in the table passed in, each under a string name and, where
// it has parts to fill, with the members that receive them. Two styles meet here: the first panels
// pair a string with a pointer to member, while most of the lobby's popups give just the names of
// the objects they look up themselves. Nothing is kept between calls; the result lives entirely in
// the table.
void AddDialogTemplateComponents(UI::TemplateComponents& components) {
    using WhatsNew = ::Halvrek::UI::Game::WhatsNewPanelViewUI;
    // The compiler checks the member pointer but not the string beside it, so renaming a member
    // leaves the old key standing until both are changed together.
    components.Add<WhatsNew>("WhatsNewPanelViewUI")
        .Link("_headerText", &WhatsNew::_headerText)
        .Link("_descriptionText", &WhatsNew::_descriptionText)
        .Link("_arrowGO", &WhatsNew::_arrowGO)
        .Link("_scrollRect", &WhatsNew::_scrollRect)
        .Link("_okButton", &WhatsNew::_okButton)
        .Link("_bgButton", &WhatsNew::_bgButton);

    // Two different types are called ConfirmationPopupButton; this one takes the plain name, and
    // the one in Lobby is registered further down with a "Lobby" prefix.
    AddAction<::Halvrek::UI::Lobby::Panels::Confirmation::ConfirmationPopupButton>(components, "ConfirmationPopupButton");
    using MessageBox = UI::Lobby::Panels::MessageBoxPanelViewUI;
    components.Add<MessageBox>("MessageBoxPanelViewUI")
        .LinkList("_buttons", &MessageBox::_buttons)
        .Link("_resultImagesRoot", &MessageBox::_resultImagesRoot)
        .Link("_successImage", &MessageBox::_successImage)
        .Link("_unsuccessImage", &MessageBox::_unsuccessImage)
        .Link("_mainText", &MessageBox::_mainText)
        .Link("_descriptionText", &MessageBox::_descriptionText);
    using Confirmation = UI::Lobby::Panels::ConfirmationCollectionPanelViewUI;
    components.Add<Confirmation>("ConfirmationCollectionPanelViewUI")
        .LinkList("_buttons", &Confirmation::_buttons)
        .Link("_descriptionHeader", &Confirmation::_descriptionHeader)
        .Link("_confirm", &Confirmation::_confirm);

    // The lobby's popups find their buttons and texts by name when they wake.
    AddAction<Lobby::PopoutButton>(components, "PopoutButton");
    // Named takes the component's type twice, as a template argument and as a registered name, and
    // the two have to agree.
    components.Add<Lobby::PopoutLobbyPanelViewUI>("PopoutLobbyPanelViewUI").Named<W::Text>("_messageText", "Text");
    // The prefix keeps this type apart from Progression::NavigationButton, which is registered
    // below as plain "NavigationButton".
    AddAction<Lobby::NavigationButton>(components, "LobbyNavigationButton");
    AddAction<Lobby::ConfirmationPopupButton>(components, "LobbyConfirmationPopupButton");
    components.Add<Lobby::TutorialRewardLobbyPanelViewUI>("TutorialRewardLobbyPanelViewUI");
    components.Add<Lobby::ConsolationPrizeLobbyPanelViewUI>("ConsolationPrizeLobbyPanelViewUI")
        .Named<W::Button>("ClaimRewardButton", "Button");
    components.Add<Lobby::DiscordInvitationLobbyPanelViewUI>("DiscordInvitationLobbyPanelViewUI").Named<W::Text>("joinText", "Text");

    using NavigationButton = Progression::NavigationButton;
    // Here the action is exposed as an ordinary field under the key "action", through its member
    // pointer, instead of going through AddAction.
    components.Add<NavigationButton>("NavigationButton").Field("action", &NavigationButton::action);
    components.Add<Progression::DataWipePopupLobbyPanelViewUI>("DataWipePopupLobbyPanelViewUI");

    AddAction<Progression::PrivacyPolicyButton>(components, "PrivacyPolicyButton");
    using Privacy = Progression::PrivacyPolicyPanelViewUI;
    components.Add<Privacy>("PrivacyPolicyPanelViewUI").ReferenceList("privacyButtons", &Privacy::privacyButtons);
}

} // namespace Halvrek::Client
