#pragma once
// Pre-spawning of the lobby's pooled views: every lobby warmer enters (template, count) pairs into one
// map, and the resource warmer creates the instances in the lobby pool a few per frame. The templates
// provider loads lobby UI templates once by asset key and hands out pooled instances of them.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/ui/lobby/ILobbyWarmer.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client::Lobby {

// The lobby's warmers are the UI layer's: the card, sprite, settings, emoji and reward factories.
using LobbyWarmCounts = WarmCounts;

class LobbyResourceWarmer;
// The application-wide proxy through which the start-up and the battle loading panel reach the
// current lobby's warmer.
class ILobbyWarmerRegistry {
public:
    virtual ~ILobbyWarmerRegistry() = default;
    virtual void Register(LobbyResourceWarmer* warmer) = 0;
    // Forgets the warmer when it is still the registered one.
    virtual void Unregister(LobbyResourceWarmer* warmer) = 0;
};

class LobbyResourceWarmer {
public:
    static constexpr int SpawnPerFrame = 5;

    LobbyResourceWarmer(Tasks::FrameLoop& loop, std::vector<std::shared_ptr<ILobbyWarmer>> lobbyWarmers,
                        BaseSceneObjectsPool& lobbyPool, ILobbyWarmerRegistry& proxy);
    ~LobbyResourceWarmer();
    LobbyResourceWarmer(const LobbyResourceWarmer&) = delete;
    LobbyResourceWarmer& operator=(const LobbyResourceWarmer&) = delete;

    // Gathers the counts now and creates the instances from the next frame on; each call is a pass of its own.
    void Warm();

private:
    Tasks::Task<void> CreateInstances(LobbyWarmCounts counts);

    Tasks::FrameLoop& loop_;
    std::vector<std::shared_ptr<ILobbyWarmer>> lobbyWarmers_;
    BaseSceneObjectsPool& lobbyPool_;
    ILobbyWarmerRegistry& proxy_;
    Tasks::StepRoutines routines_;
};

class LobbyUITemplatesProvider {
public:
    struct TemplateContainer {
        std::string Address;
        AssetHandle Handle;
        IPoolableGO* Template = nullptr;
    };

    LobbyUITemplatesProvider(BaseSceneObjectsPool& lobbyPool, RemoteAssetProvider& remoteAssetProvider,
                             TemplatesProvider& templatesProvider)
        : lobbyPool_(lobbyPool), remoteAssetProvider_(remoteAssetProvider), templatesProvider_(templatesProvider) {}

    // The template under the key, loaded once (the load is waited for); none when its asset has no
    // poolable component.
    IPoolableGO* WarmTemplate(const std::string& address);

    // A pooled instance of a warmed template under the parent. Fails (std::logic_error) for a key that
    // was never warmed, or a template whose component is not a T.
    template <class T>
    T* GetTemplate(const std::string& address, Engine::Transform* parent) {
        TemplateContainer& container = Find(address);
        if (!container.Handle.IsDone()) container.Handle.WaitForCompletion();
        if (!container.Template) return nullptr;
        T* typed = dynamic_cast<T*>(container.Template);
        if (!typed) throw std::logic_error("template " + address + " is not a " + TemplatesProvider::TypeName<T>());
        return lobbyPool_.GetSceneObject<T>(*typed, parent);
    }

    [[nodiscard]] const std::vector<TemplateContainer>& Containers() const { return templateContainers_; }

private:
    TemplateContainer& Find(const std::string& address);

    BaseSceneObjectsPool& lobbyPool_;
    RemoteAssetProvider& remoteAssetProvider_;
    TemplatesProvider& templatesProvider_;
    std::vector<TemplateContainer> templateContainers_;
};

}  // namespace Halvrek::Client::Lobby
