#include "client/app/Gallery.h"

#include <algorithm>
#include <ostream>
#include <system_error>

#include "client/app/UIArtRegistration.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "client/ui/templates/LocalizationFile.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/render/SdlRenderer.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateStore.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client::App {

std::string GalleryFileName(const std::string& key) {
    std::string name = key;
    std::replace(name.begin(), name.end(), '/', '_');
    return name + ".png";
}

namespace {

// The English texts of the embedded content into the table the fixed labels read when they wake.
bool LoadEnglish(std::string& error) {
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
        if (file.Path == UI::EnglishTextsFile) return UI::ReadLocalizationFile(file.Path, file.Text, LocalizationTable::Current(), error);
    error = "the embedded content holds no " + std::string(UI::EnglishTextsFile);
    return false;
}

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

constexpr const char* DailyRewardsScreenKey = "UI/DailyLoginRewardsPanel";

// The daily rewards screen with the days of the built-in first cycle: one tile per day holding the
// reward factory's item of that day's reward, as the screen's mediator lays them out.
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

} // namespace

bool WriteGallery(const std::filesystem::path& out, const std::filesystem::path& content, std::vector<GalleryPicture>& pictures,
                  std::string& error) {
    pictures.clear();
    std::error_code made;
    std::filesystem::create_directories(out, made);
    if (made) {
        error = "cannot make " + out.string() + ": " + made.message();
        return false;
    }
    if (!LoadEnglish(error)) return false;

    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Render::SdlRenderer renderer;
    if (!renderer.Open(Render::OutputMode::Offscreen, 1920, 1080)) {
        error = "no off-screen frame could be made";
        return false;
    }
    if (!RegisterUIArt(renderer, content, error)) return false;

    const auto components = ProductionTemplateComponents();
    const std::vector<UI::TemplateFile>& files = EmbeddedTemplateFiles();
    Halvrek::UI::TemplateStore store(world);
    if (auto refused = UI::AddBuiltInTemplates(store, files, *components); !refused.empty()) {
        error = refused.front();
        return false;
    }
    Engine::GameObject* root = store.Instantiate(Halvrek::UI::TemplateStore::UIRoot);
    if (!root) {
        error = "the UI root template could not be made";
        return false;
    }
    auto* scaler = root->GetComponent<Halvrek::UI::CanvasScaler>();

    for (const UI::TemplateFile& file : files) {
        // Screens only: the battlefield's world views are drawn by the battle's own pictures.
        if (file.builtIn || !file.key.starts_with("UI/")) continue;
        GalleryPicture picture;
        picture.key = file.key;
        picture.file = out / GalleryFileName(file.key);
        UI::TemplateBuilder build = UI::ReadTemplateJson(file.path, file.text, *components, picture.error);
        Engine::GameObject* screen = nullptr;
        if (build && store.Add(file.key, Halvrek::UI::TemplateSource::Downloadable, build))
            screen = store.Instantiate(file.key, &root->transform());
        else if (picture.error.empty())
            picture.error = "the store refused the template";
        if (screen && file.key == DailyRewardsScreenKey) FillDailyRewardDays(*screen, store, *components, world);
        if (screen) {
            // Each screen at the size it is laid out for (a portrait screen gives a portrait picture).
            const auto* place = dynamic_cast<const Engine::RectTransform*>(&screen->transform());
            picture.width = place && place->sizeDelta.x > 0 ? static_cast<int>(place->sizeDelta.x) : 1920;
            picture.height = place && place->sizeDelta.y > 0 ? static_cast<int>(place->sizeDelta.y) : 1080;
            world.screen.SetResolution(picture.width, picture.height, false);
            if (scaler) scaler->referenceResolution = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
            // A screen that fades in when it opens starts at alpha 0: drawn opened.
            if (auto* group = screen->GetComponent<Halvrek::UI::CanvasGroup>(); group && group->alpha == 0) group->alpha = 1;
            // One frame: the views start, as they do when a screen opens.
            realtime.AdvanceSeconds(0.1);
            loop.RunFrame(0.1);
            // A view that hides its screen when it starts, until its first step shows it: drawn shown.
            if (auto* group = screen->GetComponent<Halvrek::UI::CanvasGroup>(); group && group->alpha == 0) group->alpha = 1;
            renderer.DrawFrame(world, nullptr);
            const Render::FrameStats& stats = renderer.lastFrame();
            picture.graphics = stats.graphics;
            picture.texts = stats.texts;
            picture.standIns = stats.standIns;
            if (!renderer.SavePng(picture.file.string())) picture.error = "cannot write " + picture.file.string();
            world.Destroy(*screen);
            loop.RunFrame(0.1);
        }
        pictures.push_back(std::move(picture));
    }
    world.Destroy(*root);
    return true;
}

int RunGallery(int argc, char** argv, int first, std::ostream& out, std::ostream& err) {
    std::filesystem::path folder;
    std::filesystem::path content = HALVREK_CONTENT_DIR;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else if (!arg.starts_with("--") && folder.empty()) {
            folder = arg;
        } else {
            err << "halvrek gallery: unexpected argument '" << arg << "'\n";
            return 2;
        }
    }
    if (folder.empty()) {
        err << "halvrek gallery: the output folder is missing (gallery <out-folder> [--content <folder>])\n";
        return 2;
    }
    std::vector<GalleryPicture> pictures;
    std::string error;
    if (!WriteGallery(folder, content, pictures, error)) {
        err << "halvrek gallery: " << error << "\n";
        return 1;
    }
    int faults = 0;
    for (const GalleryPicture& p : pictures) {
        out << p.key << ": ";
        if (!p.error.empty()) {
            out << "not drawn: " << p.error << "\n";
        } else {
            out << p.file.string() << " (" << p.width << "x" << p.height << ", " << p.graphics << " graphics, " << p.texts << " texts, "
                << p.standIns << " stand-ins)\n";
        }
        if (!p.Sound()) ++faults;
    }
    out << pictures.size() << " screens, " << faults << " with a fault\n";
    return faults == 0 && !pictures.empty() ? 0 : 1;
}

} // namespace Halvrek::Client::App
