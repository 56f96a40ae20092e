// The template components of the top layer's screens and the dialogs.
#include "client/app/composition/TemplateComponentTable.h"
#include "client/ui/dialogs/Dialogs.h"
#include "client/ui/dialogs/LoadingPanels.h"
#include "client/ui/top/LoginPanel.h"
#include "client/ui/top/TopUIConductor.h"

namespace Halvrek::Client {

// Adds four view types to the caller's table and links named parts to their members. The local
// aliases shorten the qualified class names, and each serves both as the registered type and as
// the class in its member pointers.
void AddTopTemplateComponents(UI::TemplateComponents& components) {
    using Game = ::Halvrek::UI::Game::ModalPanelViewUI;
    components.Add<Game>("ModalPanelViewUI")
        .Link("rightButton", &Game::rightButton)
        .Link("headerText", &Game::headerText)
        .Link("descriptionText", &Game::descriptionText)
        .Link("rightButtonText", &Game::rightButtonText);
    using Loading = ::Halvrek::UI::Game::LoadingViewUI;
    components.Add<Loading>("LoadingViewUI").Link("canvasGroup", &Loading::canvasGroup);
    // Has no parts to link, but still needs its own entry so that the name stands for this type.
    components.Add<::Halvrek::UI::Common::RestartGameLoadingPanelViewUI>("RestartGameLoadingPanelViewUI");
    using Login = ::Halvrek::UI::Start::LoginPanelViewUI;
    // The compiler checks the member pointers but not the text keys: renaming a member breaks the
    // build here, while a mistyped key compiles. A key and the templates that use it have to
    // change together.
    components.Add<Login>("LoginPanelViewUI")
        .Link("panelCanvasGroup", &Login::panelCanvasGroup)
        .Link("googlePlayButton", &Login::googlePlayButton)
        .Link("appleButton", &Login::appleButton)
        .Link("facebookButton", &Login::facebookButton)
        .Link("ghostButton", &Login::ghostButton)
        .Link("switchAccountPanelCanvasGroup", &Login::switchAccountPanelCanvasGroup)
        .Link("cancelSwitchAccountButton", &Login::cancelSwitchAccountButton)
        .Link("cancelSwitchAccountBackgroundButton", &Login::cancelSwitchAccountBackgroundButton)
        .Link("connectOfferPanelCanvasGroup", &Login::connectOfferPanelCanvasGroup)
        .Link("cancelConnectAccountButton", &Login::cancelConnectAccountButton)
        .Link("submitConnectAccountButton", &Login::submitConnectAccountButton)
        .Link("accountsContainerTransform", &Login::accountsContainerTransform);
}

} // namespace Halvrek::Client
