#pragma once
// The countdown ring of a friend's invitation, as the matchmaking screen shows it; the friends service
// drives the ring itself.

namespace Halvrek::Client::Lobby {

class IProfileAvatarTimer {
public:
    virtual ~IProfileAvatarTimer() = default;
    virtual void SetupNormalState() = 0;
};

}  // namespace Halvrek::Client::Lobby
