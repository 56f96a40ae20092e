/*
 * Passes the strip's own tab clicks on to the interface event of the same name, from Start until
 * OnDestroy, which removes the listener only if Start ran.
 */
#include "client/social/friends/FriendsTabSwitcherUI.h"

namespace Halvrek::Client::Social {

void FriendsTabSwitcherUI::Start() {
    Strip::Start();
    started_.done = true;
    forward_.id = Strip::OnClickTabButton.AddListener([this](FriendTabType tab) { IFriendsSwitcher::OnClickTabButton.Invoke(tab); });
}

void FriendsTabSwitcherUI::OnDestroy() {
    if (started_.done) Strip::OnClickTabButton.RemoveListener(forward_.id);
    Strip::OnDestroy();
}

}  // namespace Halvrek::Client::Social
