// The friend banner's ports and its screen entry: apart from the top layer's other screens so that the
// friends screens' headers are compiled here only.
#include "client/app/composition/FriendBannerAdapters.h"

#include "client/lobby/conductor/LobbySignals.h"
#include "client/shell/contracts/Keeping.h"
#include "client/ui/top/TopUIConductor.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace Top = ::Halvrek::UI::Common;

void TopLayerPanel::ClosePanel() {
    if (auto top = top_.lock()) top->ClosePanel();
}

void FriendNotificationRoutes::OpenFriendlyInvitesFromNotification() { hub_->Fire(Client::OpenFriendlyInvitesFromNotification{}); }

void FriendNotificationRoutes::OpenFriendlyBattleRequestPopupFromNotification(
    const std::optional<SharedLogic::Messages::FriendlyBattleInvite>& invite) {
    Lobby::OpenFriendlyBattleRequestPopupFromNotification signal;
    signal.invite = invite;
    hub_->Fire(signal);
}

void AddFriendBanner(UI::ScreenTable& table) {
    // A tap closes the banner before it routes: the layer and the routes outlive every banner, with the table.
    struct Ports {
        std::shared_ptr<TopLayerPanel> layer;
        std::shared_ptr<FriendNotificationRoutes> routes;
    };
    auto ports = std::make_shared<Ports>();
    table.AddMade<Top::FriendlyNotificationPanelMediatorUI, Social::FriendlyNotificationPanelViewUI>(
        [ports](DI::DiContainer& c, Social::FriendlyNotificationPanelViewUI& view) -> std::shared_ptr<Top::FriendlyNotificationPanelMediatorUI> {
            if (!ports->layer) {
                ports->layer = std::make_shared<TopLayerPanel>(c.Resolve<Top::TopUIConductor>());
                ports->routes = std::make_shared<FriendNotificationRoutes>(*c.Hub());
            }
            auto uiData = c.Resolve<UI::Common::UIDataProvider>();
            auto friends = c.Resolve<Social::FriendsDirector>();
            Social::FriendlyNotificationPanelMediatorUI::Services s;
            s.avatarIcon = [d = uiData.get()](int32_t avatar) { return d->GetAvatarIcon(avatar); };
            s.topUIConductor = ports->layer.get();
            s.friendsDirector = friends.get();
            s.routes = ports->routes.get();
            return Keeping(std::make_unique<Social::FriendlyNotificationPanelMediatorUI>(view, std::move(s)), uiData, friends);
        });
}

} // namespace Halvrek::Client
