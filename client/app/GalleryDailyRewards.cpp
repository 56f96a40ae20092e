/*
 * Fills the daily rewards screen with tiles made from the built-in settings, without needing a
 * lobby or a player's state. FillDailyRewardDays makes a tile per configured reward and passes
 * each reward to a UIRewardFactory, which is given two local adapters: one answers chest lookups,
 * the other supplies item templates. Tiles and pooled items come from the same store, and
 * EnsureTemplate reads a template from the embedded content when its key is first needed. The
 * adapters hold references to the caller's objects and to the loaded settings, so they live only
 * within that one call.
 */
#include "client/app/GalleryDailyRewards.h"

#include <algorithm>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/shop/chests/RewardViewPorts.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client::App {

namespace {

// The shipped chests' views and the built-in chests' settings, as the lobby's chest port answers them.
class GalleryChests final : public Shop::IRewardChests {
public:
    // Only a reference to the settings is kept, so they must outlive this object. The chest views
    // are read once here and serve all later lookups.
    explicit GalleryChests(const SharedLogic::GameSettingsModels::GameSettings& settings) : settings_(settings) {
        for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
            if (file.Path == "client/downloadable/ChestsDatabase.json") {
                try {
                    database_ = Lobby::ReadChestsDatabase(Asset{"ChestsDatabase", std::string(file.Text)});
                } catch (const std::exception&) {
                    // An unreadable database counts as a missing one: TryGetChest then finds
                    // nothing, while TryGetSettings still answers, as it uses the settings alone.
                    database_.reset();
                }
            }
    }
    bool TryGetChest(const std::string& code, std::shared_ptr<const ChestViewSO>& chestView) const override {
        // Cleared first, so a false return never leaves the caller holding the view of an earlier
        // lookup.
        chestView.reset();
        if (!database_) return false;
        for (const auto& chest : database_->chests)
            if (chest && chest->_code == code) {
                chestView = chest;
                return true;
            }
        return false;
    }
    bool TryGetSettings(const std::string& code, const SharedLogic::GameSettingsModels::BaseChestSettings*& chest) const override {
        // Without a chest table the out pointer becomes null and the result false, so the two
        // always agree.
        chest = settings_.ChestSettings ? settings_.ChestSettings->GetChestSettingsByCode(code) : nullptr;
        return chest != nullptr;
    }

private:
    const SharedLogic::GameSettingsModels::GameSettings& settings_;
    std::shared_ptr<const Lobby::ChestsDatabase> database_;
};

// Adds a content template to the store when it is not there yet; whether the store has it.
bool EnsureTemplate(Halvrek::UI::TemplateStore& store, const UI::TemplateComponents& components, const std::string& key) {
    // GetPooled comes through here for every item, so a key the store already has must not be
    // searched for and parsed again.
    if (store.Contains(key)) return true;
    const auto& files = EmbeddedTemplateFiles();
    const auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
    if (file == files.end()) return false;
    std::string error;
    UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, components, error);
    // The reader's reason stays in the local error string. Callers get the same false for a key
    // without a file, for JSON that cannot be read and for a template the store refuses.
    return build && store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build);
}

// Reward item templates straight from the content: each item a fresh copy, nothing pooled.
class GalleryRewardTemplates final : public Shop::IRewardTemplates {
public:
    GalleryRewardTemplates(Halvrek::UI::TemplateStore& store, const UI::TemplateComponents& components, Engine::World& world)
        : store_(store), components_(components), world_(world) {}
    IPoolableGO* WarmTemplate(const std::string&) override { return nullptr; }
    IPoolableGO* GetPooled(const std::string& key, Engine::Transform* parent) override {
        // Registering on demand means the item keys a reward leads to need not be known before the
        // factory asks for them.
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
    // This local must stay in scope to the end of the function: rewards refers into its settings,
    // and chests keeps a reference to them.
    const auto loaded = SharedLogic::Settings::BuiltInGameSettings::Load();
    if (!loaded.Settings || !loaded.Settings->dailyLoginSettings || !loaded.Settings->dailyLoginSettings->FirstDailyRewards) return;
    const auto& rewards = loaded.Settings->dailyLoginSettings->FirstDailyRewards->Rewards;
    if (!rewards) return;
    GalleryRewardTemplates templates(store, components, world);
    GalleryChests chests(*loaded.Settings);
    Shop::RewardFactoryServices services{&templates};
    services.chests = &chests;
    Shop::UIRewardFactory factory(services);
    int32_t day = 0;
    for (const auto& reward : *rewards) {
        Engine::GameObject* copy = store.Instantiate(tileKey, view->GetItemsRoot());
        auto* tile = copy ? copy->GetComponent<Progression::DailyLoginRewardsItemUI>() : nullptr;
        // Skipped before the day is counted, so the numbers on the tiles that do exist stay
        // consecutive.
        if (!tile) continue;
        tile->SetDaysHeader(++day);
        // The picture shows a player on the first day: with three rewards, tile 1 is ready to
        // claim and tiles 2 and 3 are not available yet.
        day == 1 ? tile->SetupReadyToClaimViewState() : tile->SetupNotAvailableViewState();
        Shop::ProgressRewardItemUI* item = nullptr;
        // A null reward, or one the factory has no item for, still keeps its numbered tile; it
        // just stays without an item.
        if (reward && factory.TryGetUIItemForDailyLoginReward(*reward, tile->GetRewardsRoot(), item)) item->DisableBackgrounds();
    }
    view->UpdateHeaderCounter(day);
    // Has to follow the loop, since each tile and item changes what is to be arranged. Rebuilding
    // at once gives the tiles their places without waiting for a later layout pass.
    Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*view->GetItemsRoot());
}


} // namespace Halvrek::Client::App
