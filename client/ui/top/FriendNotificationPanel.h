#pragma once
// The top layer's friend banner as the top conductor opens it; the friends screens implement it.
#include "client/ui/MediatorUI.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"

namespace Halvrek::UI::Common {

// The top notification screen of the friends screens.
class FriendlyNotificationPanelMediatorUI : public virtual Client::UI::IMediatorUI {
public:
    virtual void ShowFriendlyBattleNotification(const SharedLogic::Messages::FriendlyBattleInvite& invite) = 0;
    virtual void ShowFriendRequestNotification(const SharedLogic::Messages::FriendInvite& invite) = 0;
};

} // namespace Halvrek::UI::Common
