#include "client/app/GalleryDailyRewards.h"

#include <algorithm>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::App {

namespace {

// Adds a content template to the store when it is not there yet; whether the store has it.
bool EnsureTemplate(Halvrek::UI::TemplateStore& store, const UI::TemplateComponents& components, const std::string& key) {
    if (store.Contains(key)) return true;
    const auto& files = EmbeddedTemplateFiles();
    const auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
    if (file == files.end()) return false;
    std::string error;
    UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, components, error);
    return build && store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build);
}

// Reward item templates straight from the content: each item a fresh copy, nothing pooled.
class GalleryRewardTemplates final : public Shop::IRewardTemplates {
public:
    GalleryRewardTemplates(Halvrek::UI::TemplateStore& store, const UI::TemplateComponents& components, Engine::World& world)
        : store_(store), components_(components), world_(world) {}
    IPoolableGO* WarmTemplate(const std::string&) override { return nullptr; }
    IPoolableGO* GetPooled(const std::string& key, Engine::Transform* parent) override {
        Engine::GameObject* copy = EnsureTemplate(store_, components_, key) ? store_.Instantiate(key, parent) : nullptr;
        return copy ? copy->GetComponent<IPoolableGO>() : nullptr;
    }
    const ObjectTemplate* LoadTemplate(const std::string&) override { return nullptr; }
    Engine::GameObject& Instantiate(const ObjectTemplate& objectTemplate, Engine::Transform* parent) override {
        return world_.Instantiate(objectTemplate, parent);
    }

private:
    Halvrek::UI::TemplateStore& store_;
    const UI::TemplateComponents& components_;
    Engine::World& world_;
};

} // namespace

void FillDailyRewardDays(Engine::GameObject& screen, Halvrek::UI::TemplateStore& store, const UI::TemplateComponents& components,
                         Engine::World& world) {
    auto* view = screen.GetComponent<Progression::DailyLoginRewardsPanelViewUI>();
    const std::string tileKey = Progression::DailyLoginRewardsPanelMediatorUI::DailyLoginRewardsItemUIAddress;
    if (!view || !view->GetItemsRoot() || !EnsureTemplate(store, components, tileKey)) return;
    const auto loaded = SharedLogic::Settings::BuiltInGameSettings::Load();
    if (!loaded.Settings || !loaded.Settings->dailyLoginSettings || !loaded.Settings->dailyLoginSettings->FirstDailyRewards) return;
    const auto& rewards = loaded.Settings->dailyLoginSettings->FirstDailyRewards->Rewards;
    if (!rewards) return;
    GalleryRewardTemplates templates(store, components, world);
    Shop::UIRewardFactory factory(Shop::RewardFactoryServices{&templates});
    int32_t day = 0;
    for (const auto& reward : *rewards) {
        Engine::GameObject* copy = store.Instantiate(tileKey, view->GetItemsRoot());
        auto* tile = copy ? copy->GetComponent<Progression::DailyLoginRewardsItemUI>() : nullptr;
        if (!tile) continue;
        tile->SetDaysHeader(++day);
        day == 1 ? tile->SetupReadyToClaimViewState() : tile->SetupNotAvailableViewState();
        Shop::ProgressRewardItemUI* item = nullptr;
        if (reward && factory.TryGetUIItemForDailyLoginReward(*reward, tile->GetRewardsRoot(), item)) item->DisableBackgrounds();
    }
    view->UpdateHeaderCounter(day);
    Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*view->GetItemsRoot());
}


} // namespace Halvrek::Client::App
