// The friend banner's ports and its screen entry: apart from the top layer's other screens so that the
// friends screens' headers are compiled here only.
#include "client/shell/composition/FriendBannerAdapters.h"

#include "client/lobby/conductor/LobbySignals.h"
#include "client/shell/composition/Keeping.h"
#include "client/ui/UIFactory.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/ui/top/TopUIConductor.h"

namespace Halvrek::Client {

namespace Top = ::Halvrek::UI::Common;

void TopLayerPanel::ClosePanel() {
    // The conductor is held weakly, so a close that arrives after it has gone does nothing; once
    // locked, it stays alive until the call returns.
    if (auto top = top_.lock()) top->ClosePanel();
}

void FriendNotificationRoutes::OpenFriendlyInvitesFromNotification() { hub_->Fire(Client::OpenFriendlyInvitesFromNotification{}); }

void FriendNotificationRoutes::OpenFriendlyBattleRequestPopupFromNotification(
    const std::optional<SharedLogic::Messages::FriendlyBattleInvite>& invite) {
    // The invite is copied into the signal as it came. An empty one is fired too, so whoever
    // receives the signal must allow for a request without an invite.
    Lobby::OpenFriendlyBattleRequestPopupFromNotification signal;
    signal.invite = invite;
    hub_->Fire(signal);
}

void AddFriendBanner(UI::ScreenTable& table) {
    table.AddMade<Top::FriendlyNotificationPanelMediatorUI, Social::FriendlyNotificationPanelViewUI>(
        [](DI::DiContainer& c, Social::FriendlyNotificationPanelViewUI& view) -> std::shared_ptr<Top::FriendlyNotificationPanelMediatorUI> {
            auto uiData = c.Resolve<UI::Common::UIDataProvider>();
            auto friends = c.Resolve<Social::FriendsDirector>();
            auto layer = std::make_shared<TopLayerPanel>(c.Resolve<Top::TopUIConductor>());
            // The routes get the container's hub by reference, and the hub is not among the kept
            // objects below, so it has to outlive the mediator.
            auto routes = std::make_shared<FriendNotificationRoutes>(*c.Hub());
            // This struct holds plain pointers, and the avatar function captures one as well, so
            // nothing in it owns what it points at. The Keeping call below is what keeps them
            // valid: the mediator is deleted first, then routes, layer, friends and uiData are let
            // go in that order. A service added here must be added to that list too.
            Social::FriendlyNotificationPanelMediatorUI::Services s;
            s.avatarIcon = [d = uiData.get()](int32_t avatar) { return d->GetAvatarIcon(avatar); };
            s.topUIConductor = layer.get();
            s.friendsDirector = friends.get();
            s.routes = routes.get();
            return Keeping(std::make_unique<Social::FriendlyNotificationPanelMediatorUI>(view, std::move(s)), uiData, friends, layer, routes);
        });
}

} // namespace Halvrek::Client
