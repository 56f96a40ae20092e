#pragma once
// The friends button of the lobby's main screen: friends online in its normal look, the newest
// invitation's avatar with its countdown in its invite-received look, and the badge of pending
// friend requests.
#include <cstdint>
#include <string>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/social/friends/ProfileAvatarTimerUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {

class FriendsDisplayUI final : public Engine::Cloneable<FriendsDisplayUI>, public Lobby::IFriendsDisplay {
public:
    // A copy shows its own parts.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(_rootTrophyAndFriends, _normalStateRoot, _inviteReceivedStateRoot, _backgroundImage, _profileAvatarImage, _countOnlineText,
                  _friendsMainButton, _profileAvatarTimer, _counterRoot, _counterText, _friendsHeaderText, _friendsOnlineText);
    }

    Engine::RectTransform* _rootTrophyAndFriends = nullptr;
    Engine::GameObject* _normalStateRoot = nullptr;
    Engine::GameObject* _inviteReceivedStateRoot = nullptr;
    ::Halvrek::UI::Image* _backgroundImage = nullptr;
    ::Halvrek::UI::Image* _profileAvatarImage = nullptr;
    ::Halvrek::UI::Text* _countOnlineText = nullptr;
    std::string _normalStateBackground, _normalStateBackgroundPressed, _inviteReceivedStateBackground,
        _inviteReceivedStateBackgroundPressed;
    ::Halvrek::UI::Button* _friendsMainButton = nullptr;
    ProfileAvatarTimerUI* _profileAvatarTimer = nullptr;
    Engine::GameObject* _counterRoot = nullptr;
    ::Halvrek::UI::Text* _counterText = nullptr;
    ::Halvrek::UI::Text* _friendsHeaderText = nullptr;
    ::Halvrek::UI::Text* _friendsOnlineText = nullptr;

    [[nodiscard]] ProfileAvatarTimerUI* ProfileAvatarTimer() const { return _profileAvatarTimer; }
    [[nodiscard]] Lobby::IProfileAvatarTimer* AvatarTimer() override { return _profileAvatarTimer; }
    // The request count last shown.
    int32_t currentDisplayedInvites = 0;
    [[nodiscard]] int32_t CurrentDisplayedInvites() const override { return currentDisplayedInvites; }
    // The button's sprite swap: its pressed picture only.
    std::string pressedSprite;

    void SetupFriendNormalState(int32_t countOnline) override;
    void SetupFriendInviteReceivedState(const std::string& avatar);
    void SetupFriendInviteReceivedState(int32_t, const std::string& avatarSprite) override { SetupFriendInviteReceivedState(avatarSprite); }
    void UpdateInvitesCounter(int32_t count) override;
    void UpdateCountFriendsOnline(int32_t count);
    void RebuildRoot() override;
};

}  // namespace Halvrek::Client::Social
