#pragma once
// The friends screens' tab strip as both panels drive it: the strip's own behaviour, its tab clicks
// passed on to the panel that holds it.
#include "client/social/friends/FriendsPanelMediatorUI.h"

namespace Halvrek::Client::Social {

class FriendsTabSwitcherUI final : public Engine::Cloneable<FriendsTabSwitcherUI, UI::Lobby::Elements::BaseSwitcher<FriendTabType>>,
                                   public IFriendsSwitcher {
    using Strip = UI::Lobby::Elements::BaseSwitcher<FriendTabType>;

public:
    void Start() override;
    void OnDestroy() override;
    void OpenTab(FriendTabType tab) override { Strip::OpenTab(tab); }
    void OpenTabSmooth(FriendTabType from, FriendTabType to) override { Strip::OpenTabSmooth(from, to); }
    void SetActiveTabNotification(FriendTabType tab, bool shown) override { Strip::SetActiveTabNotification(tab, shown); }
    void SetNotificationText(FriendTabType tab, const std::string& text) override { Strip::SetNotificationText(tab, text); }

private:
    UI::ListenerSlot forward_;
    UI::ViewOnce started_;
};

}  // namespace Halvrek::Client::Social
