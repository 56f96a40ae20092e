/*
 * Starts remote asset loads and reports their end through a shared TemplateLoad, while handles_
 * pairs each load with the handle that Release gives back. An arriving asset is read into the
 * template store only if the store doesn't already hold a downloadable template under its key.
 */
#include "client/battle/assets/BattleTemplateSource.h"

#include <algorithm>

namespace Halvrek::Client::Battle {

std::shared_ptr<TemplateLoad> RemoteTemplateSource::LoadTemplateAsync(const std::string& key) {
    auto load = std::make_shared<TemplateLoad>();
    AssetHandle handle = assets_.LoadAssetByKeyAsyncNotSafe(key, KeepObjectsType::DestroyOnClear);
    handles_.emplace_back(load, handle);
    // Held weakly so that the callback doesn't keep the load alive: a completion that comes after
    // the last owner let go does nothing.
    std::weak_ptr<TemplateLoad> weak = load;
    handle.Completed([this, weak](const AssetHandle& done) {
        auto l = weak.lock();
        if (!l) return;
        l->Done = true;
        const AssetRef asset = done.Result();
        if (done.Failed() || !asset) {
            l->Failed = true;
            return;
        }
        if (templates_.SourceOf(asset->key) != UI::TemplateSource::Downloadable &&
            (!reader_ || !templates_.Add(asset->key, UI::TemplateSource::Downloadable, reader_(*asset)))) {
            l->Failed = true;
            return;
        }
        l->Template = templates_.Get(asset->key);
        l->Failed = l->Template == nullptr;
    });
    return load;
}

void RemoteTemplateSource::Release(const std::shared_ptr<TemplateLoad>& load) {
    auto it = std::find_if(handles_.begin(), handles_.end(), [&](const auto& h) { return h.first == load; });
    if (it == handles_.end()) return;
    assets_.ReleaseHandle(it->second);
    handles_.erase(it);
}

}  // namespace Halvrek::Client::Battle
