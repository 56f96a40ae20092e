#pragma once
// The friend banner on the top layer: its ports over the top conductor and the application's hub, and
// its entry in the application's screen table.
#include <memory>
#include <optional>

#include "client/social/friends/FriendNotifications.h"

namespace Halvrek::UI::Common {
class TopUIConductor;
}

namespace Halvrek::Client {

namespace UI {
class ScreenTable;
}

// The top conductor is held weakly: it keeps the banner that holds this port.
class TopLayerPanel final : public Social::IPanelLayer {
public:
    explicit TopLayerPanel(const std::shared_ptr<::Halvrek::UI::Common::TopUIConductor>& top) : top_(top) {}
    void ClosePanel() override;

private:
    std::weak_ptr<::Halvrek::UI::Common::TopUIConductor> top_;
};

// A tap on the banner asks the lobby, through the application's hub, for the matching screen.
class FriendNotificationRoutes final : public Social::IFriendNotificationRoutes {
public:
    explicit FriendNotificationRoutes(Signals::SignalHub& hub) : hub_(&hub) {}
    void OpenFriendlyInvitesFromNotification() override;
    void OpenFriendlyBattleRequestPopupFromNotification(const std::optional<SharedLogic::Messages::FriendlyBattleInvite>& invite) override;

private:
    Signals::SignalHub* hub_;
};

// The banner, opened by the top layer's contract of its name.
void AddFriendBanner(UI::ScreenTable& table);

} // namespace Halvrek::Client
