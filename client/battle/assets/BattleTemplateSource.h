#pragma once
// Loads of object templates by downloadable-asset key, as the battle's resource providers use them;
// RemoteTemplateSource loads through the remote asset provider and builds each template once.
#include <memory>
#include <string>

#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TemplateStore.h"

namespace Halvrek::Client::Battle {

// One load of a template: done once it ended, failed when it found nothing.
struct TemplateLoad {
    bool Done = false;
    bool Failed = false;
    const Engine::GameObject* Template = nullptr;
    [[nodiscard]] bool IsReady() const { return Done && !Failed && Template != nullptr; }
};

class IBattleTemplateSource {
public:
    virtual ~IBattleTemplateSource() = default;
    // Starts loading the template under the key; the load tells when it is done.
    virtual std::shared_ptr<TemplateLoad> LoadTemplateAsync(const std::string& key) = 0;
    virtual void Release(const std::shared_ptr<TemplateLoad>& load) = 0;
};

class RemoteTemplateSource final : public IBattleTemplateSource {
public:
    RemoteTemplateSource(RemoteAssetProvider& assets, Halvrek::UI::TemplateStore& templates, TemplatesProvider::TemplateReader reader)
        : assets_(assets), templates_(templates), reader_(std::move(reader)) {}
    std::shared_ptr<TemplateLoad> LoadTemplateAsync(const std::string& key) override;
    void Release(const std::shared_ptr<TemplateLoad>& load) override;

private:
    RemoteAssetProvider& assets_;
    Halvrek::UI::TemplateStore& templates_;
    TemplatesProvider::TemplateReader reader_;
    std::vector<std::pair<std::shared_ptr<TemplateLoad>, AssetHandle>> handles_;
};

}  // namespace Halvrek::Client::Battle
