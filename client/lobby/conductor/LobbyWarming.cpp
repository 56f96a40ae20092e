/*
 * Fills the lobby pool over several frames and loads UI templates on request. Warm collects the
 * counts of the warmers into one object and moves it into a coroutine, which therefore owns it
 * after Warm returns. WarmTemplate works apart from that: it blocks until the asset is loaded and
 * remembers the result by address, where Find looks it up for GetTemplate.
 */
#include "client/lobby/conductor/LobbyWarming.h"

namespace Halvrek::Client::Lobby {

LobbyResourceWarmer::LobbyResourceWarmer(Tasks::FrameLoop& loop, std::vector<std::shared_ptr<ILobbyWarmer>> lobbyWarmers,
                                         BaseSceneObjectsPool& lobbyPool, ILobbyWarmerRegistry& proxy)
    : loop_(loop), lobbyWarmers_(std::move(lobbyWarmers)), lobbyPool_(lobbyPool), proxy_(proxy), routines_(loop) {
    proxy_.Register(this);
}

LobbyResourceWarmer::~LobbyResourceWarmer() { proxy_.Unregister(this); }

void LobbyResourceWarmer::Warm() {
    LobbyWarmCounts counts;
    for (const auto& warmer : lobbyWarmers_)
        if (warmer) warmer->Warm(counts);
    routines_.Start(CreateInstances(std::move(counts)));
}

Tasks::Task<void> LobbyResourceWarmer::CreateInstances(LobbyWarmCounts counts) {
    co_await loop_.NextFrame();
    int made = 0;
    for (const auto& [objectTemplate, count] : counts.Entries()) {
        for (int i = 0; i < count; ++i) {
            lobbyPool_.WarmSceneObjectsWithoutDelay(*objectTemplate, 1);
            // The counter runs across templates: with 3 instances of one and 4 of the next, the
            // wait comes after the second of the latter.
            if (++made % SpawnPerFrame == 0) co_await loop_.NextFrame();
        }
    }
}

IPoolableGO* LobbyUITemplatesProvider::WarmTemplate(const std::string& address) {
    for (const TemplateContainer& container : templateContainers_)
        if (container.Address == address) return container.Template;
    templateContainers_.push_back({address, remoteAssetProvider_.LoadAssetByKeyAsyncNotSafe(address, KeepObjectsType::DestroyOnClear),
                                   nullptr});
    // An index stays right if the vector reallocates during the wait; a reference would not.
    const size_t index = templateContainers_.size() - 1;
    templateContainers_[index].Handle.WaitForCompletion();
    IPoolableGO* poolable = nullptr;
    // A miss is stored as null, so later calls return null without loading again.
    if (!templatesProvider_.TryGetModel<IPoolableGO>(address, KeepObjectsType::DestroyOnClear, poolable)) poolable = nullptr;
    templateContainers_[index].Template = poolable;
    return poolable;
}

LobbyUITemplatesProvider::TemplateContainer& LobbyUITemplatesProvider::Find(const std::string& address) {
    for (TemplateContainer& container : templateContainers_)
        if (container.Address == address) return container;
    throw std::logic_error("no container with address " + address);
}

}  // namespace Halvrek::Client::Lobby
