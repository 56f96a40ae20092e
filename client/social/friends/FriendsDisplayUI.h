#pragma once
// The friends button of the lobby's main screen: friends online in its normal look, the newest
// invitation's avatar with its countdown in its invite-received look, and the badge of pending
// friend requests.
#include <cstdint>
#include <string>

#include "client/social/friends/ProfileAvatarTimerUI.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {

class FriendsDisplayUI final : public Engine::Cloneable<FriendsDisplayUI> {
public:
    Engine::RectTransform* _rootTrophyAndFriends = nullptr;
    Engine::GameObject* _normalStateRoot = nullptr;
    Engine::GameObject* _inviteReceivedStateRoot = nullptr;
    UI::Image* _backgroundImage = nullptr;
    UI::Image* _profileAvatarImage = nullptr;
    UI::Text* _countOnlineText = nullptr;
    std::string _normalStateBackground, _normalStateBackgroundPressed, _inviteReceivedStateBackground,
        _inviteReceivedStateBackgroundPressed;
    UI::Button* _friendsMainButton = nullptr;
    ProfileAvatarTimerUI* _profileAvatarTimer = nullptr;
    Engine::GameObject* _counterRoot = nullptr;
    UI::Text* _counterText = nullptr;
    UI::Text* _friendsHeaderText = nullptr;
    UI::Text* _friendsOnlineText = nullptr;

    [[nodiscard]] ProfileAvatarTimerUI* ProfileAvatarTimer() const { return _profileAvatarTimer; }
    int32_t CurrentDisplayedInvites = 0;
    // The button's sprite swap: its pressed picture only.
    std::string pressedSprite;

    void SetupFriendNormalState(int32_t countOnline);
    void SetupFriendInviteReceivedState(const std::string& avatar);
    void UpdateInvitesCounter(int32_t count);
    void UpdateCountFriendsOnline(int32_t count);
    void RebuildRoot();
};

}  // namespace Halvrek::Client::Social
