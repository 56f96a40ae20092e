#pragma once
// The lobby scene's pool of card views and other pooled widgets; its root belongs to the lobby scene
// and goes with it. Made with BaseSceneObjectsPool::Create<LobbyPool>(templatesFactory).
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/startup/StartSceneServices.h"
#include "platform/di/Lifecycle.h"

namespace Halvrek::Lobby {

class LobbyPool final : public Client::BaseSceneObjectsPool, public Halvrek::DI::IDisposable {
public:
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
    void Dispose() override { BaseSceneObjectsPool::Dispose(); }
};

} // namespace Halvrek::Lobby

namespace Halvrek::Client::UI::Lobby {

// The lobby's resource warmer: asks every lobby warmer for its counts and pre-creates the instances.
class ILobbyResourceWarmer {
public:
    virtual ~ILobbyResourceWarmer() = default;
    virtual void Warm() = 0;
};

// The application-wide handle through which start-up code warms the current lobby.
class LobbyWarmerProxy final : public Client::ILobbyWarmerProxy {
public:
    // Each lobby scene's warmer stores itself here, replacing the previous one; none clears it.
    void SetWarmer(ILobbyResourceWarmer* lobbyResourceWarmer) { this->lobbyResourceWarmer = lobbyResourceWarmer; }
    // Nothing before a warmer has registered.
    void Warm() override {
        if (lobbyResourceWarmer) lobbyResourceWarmer->Warm();
    }
    [[nodiscard]] ILobbyResourceWarmer* Warmer() const { return lobbyResourceWarmer; }

private:
    ILobbyResourceWarmer* lobbyResourceWarmer = nullptr;
};

} // namespace Halvrek::Client::UI::Lobby
