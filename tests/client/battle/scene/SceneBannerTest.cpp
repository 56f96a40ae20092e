// Off-screen pictures of a battle on the built-in content, both armies played by the computer, with the
// product's view, banner and mark templates and the content's art: every troop's banner floats over its
// troop at the card's offset for the troop's side and shows in its side's colour where the camera projects
// it, and a troop that takes damage shows its number over it.
#include <gtest/gtest.h>

// First: the rig's header means the engine's UI by UI::, which the client's UI namespace would hide.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "client/app/UIArtRegistration.h"
#include "client/battle/assets/BattlePool.h"
#include "client/battle/scene/installer/UnitEffectPorts.h"
#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/effects/AuraView.h"
#include "client/shell/settings/SquadEffects.h"
#include "client/battlefield/views/EntityViewKinds.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "sim/rules/settings/DefaultContent.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battle/scene/BattleMarkTemplateComponents.h"
#include "client/battle/scene/BattlefieldTemplateComponents.h"
#include "client/battle/scene/installer/BattlefieldEffectComponents.h"
#include "client/battlefield/scene/BattlefieldStage.h"
#include "client/battlefield/ui/BattleMarks.h"
#include "client/battlefield/ui/HealthChangeNumbers.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/views/BannerPlacements.h"
#include "client/battlefield/views/BattleTemplates.h"
#include "client/battlefield/views/FrameValues.h"
#include "client/battlefield/views/TroopView.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tweens.h"
#include "platform/render/SdlRenderer.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ScreenRect.h"
#include "sim/rules/battle/commands/ActivateArmyBotControlCommand.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

constexpr int BannerWidth = 540, BannerHeight = 960;
constexpr Mathf::Color BannerNumberColour{1, 1, 0, 1};

// The content's templates by key, as the battle's downloads give them.
struct BannerStoreTemplates final : IBattleTemplates {
    explicit BannerStoreTemplates(::Halvrek::UI::TemplateStore& store) : store(store) {}
    [[nodiscard]] const Engine::GameObject* LoadTemplate(const std::string& key) override { return store.Get(key); }
    void LoadTemplateAsync(const std::string& key, std::function<void(const Engine::GameObject*)> loaded) override { loaded(store.Get(key)); }
    ::Halvrek::UI::TemplateStore& store;
};

// "Views/Marks/<name without View>", as the templates provider keys them.
struct BannerStoreMarks final : IBattleMarkTemplates {
    explicit BannerStoreMarks(::Halvrek::UI::TemplateStore& store) : store(store) {}
    bool TryGetBattleMarkView(const std::string& viewTypeName, const Engine::GameObject*& markTemplate) override {
        std::string key = "Views/Marks/" + viewTypeName;
        if (key.ends_with("View")) key.resize(key.size() - 4);
        markTemplate = store.Get(key);
        return markTemplate != nullptr;
    }
    ::Halvrek::UI::TemplateStore& store;
};

struct BannerNoBars final : IWinPointsBars {
    [[nodiscard]] Engine::Transform* TryGetWinPointsBar(bool) override { return nullptr; }
};

// Each card's banner heights, another for each side, so that a banner placed for the wrong side shows;
// the commander has none and keeps its banner on its troop.
struct BannerCardOffsets final : IBannerPlacements {
    [[nodiscard]] std::optional<Mathf::Vector3> TeamBannerOffset(const std::string& code, int side) const override {
        const auto it = heights.find(code);
        if (it == heights.end() || side < 0 || side > 1) return std::nullopt;
        return Mathf::Vector3{0, side == 0 ? it->second.first : it->second.second, 0};
    }
    // The location's lift of a portal's and a tower's banner, another for each side.
    [[nodiscard]] std::optional<BuildingBannerPlacement> BuildingBanner(Troops::TroopType type, int side) const override {
        if (type == Troops::TroopType::Portal) return BuildingBannerPlacement{{0, side == 0 ? 1.5f : 1.75f, 0}, {}, {}};
        if (type == Troops::TroopType::Tower) return BuildingBannerPlacement{{0, side == 0 ? 1.0f : 1.25f, 0}, {}, {}};
        return std::nullopt;
    }
    std::map<std::string, std::pair<float, float>> heights{
        {"knight", {0.5f, 0.9f}}, {"spearman", {0.6f, 1.0f}}, {"archer", {0.7f, 1.1f}}, {"horseman", {0.8f, 1.2f}}, {"ballista", {0.4f, 1.3f}}};
};

// The buildings' models as the unit provider hands them out: a copy of the content's template.
struct BannerStoreModels final : IBattleUnitProvider {
    explicit BannerStoreModels(::Halvrek::UI::TemplateStore& store) : store(store) {}
    Engine::GameObject* GetInstanceByCode(const std::string& code, Engine::Transform* parent) override {
        Engine::GameObject* model = store.Instantiate(code);
        if (model == nullptr) return nullptr;
        model->transform().SetParent(parent);
        model->SetActive(true);
        return model;
    }
    void ReturnInstance(const std::string&, Engine::GameObject& instance) override { instance.world().Destroy(instance); }
    void KeepInstanceUntilReleasingResources(Engine::GameObject&) override {}
    ::Halvrek::UI::TemplateStore& store;
};

// Warmed once the rig's warmer has been asked for the decks.
struct BannerRigWarmState final : IBattleWarmState {
    explicit BannerRigWarmState(const FrameWarmer& warmer) : warmer(warmer) {}
    [[nodiscard]] bool IsWarmed() const override { return !warmer.warmed.empty(); }
    const FrameWarmer& warmer;
};

struct BannerStoreEffects final : IBattleVfxProvider {
    explicit BannerStoreEffects(::Halvrek::UI::TemplateStore& store) : store(store) {}
    [[nodiscard]] Effects::BasePooledObject* GetEffectTemplate(const std::string& key) const override {
        const Engine::GameObject* t = store.Get(key);
        return t != nullptr ? t->GetComponent<Effects::BasePooledObject>() : nullptr;
    }
    ::Halvrek::UI::TemplateStore& store;
};

// The aura views of the client settings: the map's poison shows the content's poison effect.
struct BannerPoisonLookup final : IAuraLookup {
    bool TryGetSquadAura(std::string_view code, std::shared_ptr<const AuraData>& aura) const override {
        if (code != "poison") return false;
        auto view = std::make_shared<AuraViewSO>();
        view->_code = "poison";
        view->_effectKey = "aura-poison";
        aura = std::make_shared<AuraData>(view, nullptr, nullptr);
        return true;
    }
};

// Aura effects as the aura provider hands them out, copies of the content's templates; it notes returns.
struct BannerStoreAuras final : IBattleAuraProvider {
    explicit BannerStoreAuras(::Halvrek::UI::TemplateStore& store) : store(store) {}
    bool GetInstanceByCode(const std::string& code, Engine::Transform* root, Engine::GameObject*& instance) override {
        instance = store.Instantiate(code);
        if (instance == nullptr) return false;
        instance->transform().SetParent(root);
        instance->SetActive(true);
        return true;
    }
    void ReturnInstance(const std::string& code, Engine::GameObject* instance) override {
        returned.push_back(code);
        if (instance != nullptr) instance->SetActive(false);
    }
    ::Halvrek::UI::TemplateStore& store;
    std::vector<std::string> returned;
};

// What the battle scope gives the troop views: its pool, the content's templates, the banner places and
// the health numbers over the battle marks, whose screen root is a canvas of the interface.
struct BannerScopeServices {
    explicit BannerScopeServices(BattleScene& scene)
        : pool(BaseSceneObjectsPool::Create<BattlePool>(scene.factory)),
          templates(scene.templateStore),
          marks(scene.templateStore),
          tweens(scene.loop),
          director(scene.world, *pool, marks, scene.hub, bars, tweens),
          numbers(scene.loop, director, Settings()),
          models(scene.templateStore),
          warm(scene.warmer),
          effects(scene.templateStore),
          buildings(*pool, effects),
          running(*scene.manager),
          auras(std::make_shared<BannerStoreAuras>(scene.templateStore)) {
        Engine::GameObject& root = scene.world.CreateUIObject("BattleUI");
        root.AddComponent<::Halvrek::UI::Canvas>();
        director.UIRoot = &root.transform();
        // The application's signal that the director listens to, declared as the application does.
        scene.hub.DeclareSignal<AutoLevelGraphicsQualitySetSignal>().OptionalSubscriber();
        director.Initialize();
        scene.container.BindInstance<BaseSceneObjectsPool>(std::shared_ptr<BaseSceneObjectsPool>(pool));
        scene.container.BindInstance<IBattleTemplates>(Borrow<IBattleTemplates>(templates));
        scene.container.BindInstance<IBannerPlacements>(Borrow<IBannerPlacements>(offsets));
        scene.container.BindInstance<ITroopHealthChanges>(Borrow<ITroopHealthChanges>(numbers));
        scene.container.BindInstance<IBattleUnitProvider>(Borrow<IBattleUnitProvider>(models));
        scene.container.BindInstance<IBattleWarmState>(Borrow<IBattleWarmState>(warm));
        scene.container.BindInstance<IBodyVFXControllers>(Borrow<IBodyVFXControllers>(buildings));
        scene.container.BindInstance<IBattleRunState>(Borrow<IBattleRunState>(running));
        scene.container.BindInstance<IAuraLookup>(Borrow<IAuraLookup>(lookup));
        // Owned, not borrowed: an aura effect hands itself back through a weak reference to its provider.
        scene.container.BindInstance<IBattleAuraProvider>(std::shared_ptr<IBattleAuraProvider>(auras));
    }
    ~BannerScopeServices() { director.Dispose(); }
    template <class T>
    static std::shared_ptr<T> Borrow(T& object) {
        return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
    }
    // Simple damage to either side in one colour, no sign, at the owner's place.
    static std::shared_ptr<const BattleMarksSettings> Settings() {
        auto settings = std::make_shared<BattleMarksSettings>();
        HealthChangeBattleMarkSettings look;
        look._color = BannerNumberColour;
        look._textSize = 28;
        settings->_simpleDamageTeams = {look, look};
        // Waves on every frame: the waits are real time, which a test's frames do not take.
        settings->_heathChangeSettings._displayRate = 0;
        settings->_heathChangeSettings._waitTimeBetweenViewTypes = 0;
        settings->_heathChangeSettings._waitTimeBeforeHealDisplay = 0;
        return settings;
    }

    std::shared_ptr<BattlePool> pool;
    BannerStoreTemplates templates;
    BannerStoreMarks marks;
    BannerCardOffsets offsets;
    BannerNoBars bars;
    Engine::TweenManager tweens;
    BattleMarksDirector director;
    HealthChangeViewController numbers;
    BannerStoreModels models;
    BannerRigWarmState warm;
    BannerStoreEffects effects;
    BuildingEffectControllers buildings;
    BattleManagerRunState running;
    BannerPoisonLookup lookup;
    std::shared_ptr<BannerStoreAuras> auras;
};

// The content's entity views, banner and marks, read with the product's components.
void UseBannerProductTemplates(BattleScene& scene) {
    static const Client::UI::TemplateComponents components = [] {
        Client::UI::TemplateComponents table;
        Client::UI::AddWidgetComponents(table);
        AddBattlefieldTemplateComponents(table);
        AddBattlefieldEffectComponents(table);
        AddBattleMarkTemplateComponents(table);
        return table;
    }();
    std::vector<std::pair<std::string_view, std::string_view>> content;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) content.emplace_back(file.Path, file.Text);
    for (const Client::UI::TemplateFile& file : Client::UI::TemplateFiles(content)) {
        if (!file.key.starts_with("Views/") && file.key != PortalView::TemplateKey && file.key != TowerView::TemplateKey &&
            file.key != "aura-poison")
            continue;
        std::string error;
        Client::UI::TemplateBuilder builder = Client::UI::ReadTemplateJson(file.path, file.text, components, error);
        ASSERT_TRUE(builder) << error;
        ASSERT_TRUE(scene.templateStore.Add(file.key, ::Halvrek::UI::TemplateSource::Downloadable, builder));
    }
}

enum class BannerSide { Local, Opponent, Neither };

// Which team colour of the banner a pixel shows: the nearer one, when it is near at all.
BannerSide BannerSideOfPixel(Render::Pixel p, const TroopBanner& banner) {
    const auto distance = [&](const Mathf::Color& c) {
        const auto d = [](uint8_t v, float f) { return std::abs(static_cast<float>(v) - f * 255.0f); };
        return d(p.r, c.r) + d(p.g, c.g) + d(p.b, c.b);
    };
    const float local = distance(banner._teamColors.at(0)), opponent = distance(banner._teamColors.at(1));
    if (std::min(local, opponent) > 120) return BannerSide::Neither;
    return local < opponent ? BannerSide::Local : BannerSide::Opponent;
}

Engine::Vector3 BannerCentreOf(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// Where a banner's parts show on the screen: the union of its pin's, shield's and glow's rectangles.
Engine::Rect BannerExtentOf(const TroopBanner& banner, const Engine::Camera& camera) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Engine::Transform* part : banner.transform().children()) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(part);
        if (rect == nullptr) continue;
        const Engine::Rect r = ::Halvrek::UI::ScreenRectOf(*rect, &camera);
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.xMax());
        y1 = std::max(y1, r.yMax());
    }
    return x1 < x0 ? Engine::Rect{} : Engine::Rect{x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
}

struct BannerSeen {
    int pictures = 0;
    int bannersPlaced = 0, bannersMisplaced = 0;
    int pinsChecked = 0, pinsInTheirColour = 0;
    std::set<BannerSide> sidesSeen;
    std::set<std::string> offsetCards;  // cards whose banners stood at a non-zero offset
    int damageEvents = 0;
    int numbersChecked = 0, numbersDrawn = 0;
    std::map<SimKit::EntityHandle, int> buildingHits;  // damage events of each portal and tower
    std::map<SimKit::EntityHandle, int> hitAnimations;  // the hit animations each building's model played
    int buildingsChecked = 0, buildingModelsInPlace = 0;
    int aurasChecked = 0, auraEffectsInPlace = 0;
    size_t auraEffectsReturned = 0;
    bool auraEffectGone = false;
    uint64_t checksum = 0;
};

BannerSeen PictureBanners(int32_t untilSecond, Systems::BattleMode mode, SimKit::SimAssetId map = Systems::DefaultContent::MapSettings) {
    BannerScopeServices* services = nullptr;
    BattleScene scene([&](BattleScene& s) {
        auto owned = std::make_shared<BannerScopeServices>(s);
        services = owned.get();
        s.extras = owned;
    });
    BannerSeen seen;
    scene.world.screen.SetResolution(BannerWidth, BannerHeight, true);
    UseBannerProductTemplates(scene);
    if (Engine::Camera* rigCamera = scene.world.MainCamera()) scene.world.Destroy(rigCamera->gameObject());
    BattlefieldStage stage(scene.world, *scene.session);
    Tasks::FrameHook stageHook = scene.loop.AddHook(Tasks::FrameStage::Update, [&] { stage.Tick(); });
    Render::SdlRenderer renderer;
    EXPECT_TRUE(renderer.Open(Render::OutputMode::Offscreen, BannerWidth, BannerHeight));
    std::string error;
    EXPECT_TRUE(App::RegisterUIArt(renderer, HALVREK_CONTENT_DIR, error)) << error;
    auto damage = scene.dispatcher.Subscribe<Systems::EventTroopTakeDamage>(
        [&](const Systems::EventTroopTakeDamage& e, const SimKit::SessionEvent&) {
            ++seen.damageEvents;
            if (const SimKit::SimulationSession* session = scene.Session()) {
                const SimKit::Frame& frame = session->VerifiedFrame();
                if (frame.Has<Systems::Portal>(e.EntityRef) || frame.Has<Systems::Tower>(e.EntityRef)) ++seen.buildingHits[e.EntityRef];
            }
        });

    scene.hub.Fire(BattleSceneLoadedSignal{});
    {
        Systems::RuntimeConfig config = ::Halvrek::App::DefaultBattle::VsComputerConfig(mode);
        config.MapSettings = map;
        std::string error;
        auto bytes = Systems::RuntimeConfig::ToByteArray(config, &error);
        EXPECT_TRUE(bytes && scene.session->runner.StartAgainstComputer(*bytes)) << error;
    }
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    auto bot = std::make_unique<Commands::ActivateArmyBotControlCommand>();
    bot->Status = true;
    scene.Session()->SendCommand(std::move(bot));
    int32_t pictured = -1;
    std::map<SimKit::EntityHandle, Engine::Ref<Engine::Animator>> animators;
    Engine::Ref<Engine::GameObject> lastAura, lastEffect;
    for (int guard = 0; guard < 15 * 60 * 5 && (scene.timers.empty() || scene.timers.back() < untilSecond) &&
                        scene.manager->BattleState == Systems::BattleState::Running;
         ++guard) {
        scene.Frame();
        if (scene.timers.empty() || scene.Session() == nullptr || scene.timers.back() == pictured) continue;
        pictured = scene.timers.back();
        Engine::Camera* camera = stage.OwnCamera();
        EXPECT_NE(camera, nullptr);
        if (camera == nullptr) break;
        renderer.DrawFrame(scene.world);
        ++seen.pictures;
        if (const char* keep = std::getenv("HALVREK_SCREENSHOT_DIR"); keep != nullptr && seen.pictures % 5 == 1)
            renderer.SavePng(std::string(keep) + "/banners-" + std::to_string(seen.pictures) + ".png");
        const SimKit::Frame& frame = scene.Session()->VerifiedFrame();
        // The banners on screen now, to leave out the pins another banner covers.
        std::vector<std::pair<const TroopBanner*, Engine::Rect>> shown;
        for (const auto& troop : scene.manager->Troops) {
            const auto* view = troop ? dynamic_cast<const TroopView*>(troop->view) : nullptr;
            const TroopBanner* banner = view ? view->Banner() : nullptr;
            if (banner && banner->gameObject().activeInHierarchy()) shown.emplace_back(banner, BannerExtentOf(*banner, *camera));
        }
        for (const auto& troop : scene.manager->Troops) {
            const auto* view = troop ? dynamic_cast<const TroopView*>(troop->view) : nullptr;
            const TroopBanner* banner = view ? view->Banner() : nullptr;
            if (banner == nullptr || !banner->gameObject().activeInHierarchy()) continue;
            const auto* inFrame = frame.TryGetPointer<Systems::Troop>(view->Entity());
            if (inFrame == nullptr) continue;
            // Where the frame puts the troop, raised by its card's offset for its side (none for an unknown card).
            const int side = troop->isLocalTeam ? 0 : 1;
            Mathf::Vector3 offset = services->offsets.TeamBannerOffset(troop->code, side).value_or(Mathf::Vector3{});
            // A portal's and a tower's banner: the location's lift too.
            if (const auto building = services->offsets.BuildingBanner(view->GetTroopType(), side)) offset = offset + building->offset;
            const Mathf::Vector3 expected = ToVector(inFrame->Position) + offset;
            const Mathf::Vector3 at = banner->transform().position();
            // The banner eases after a marching troop on the ground; its height is the offset's at once.
            const bool placed = std::abs(at.y - expected.y) < 1e-3f && std::hypot(at.x - expected.x, at.z - expected.z) < 1.5f;
            ++(placed ? seen.bannersPlaced : seen.bannersMisplaced);
            if (placed && offset.y > 0) seen.offsetCards.insert(troop->code);
            // The pin in the side's colour where the camera shows it, unless another banner lies over it.
            const Engine::Transform* pinRoot = banner->transform().Find("Pin");
            const Engine::Transform* pin = pinRoot != nullptr ? pinRoot->Find("Main") : nullptr;
            if (pin == nullptr) continue;
            const Engine::Vector3 s = camera->WorldToScreenPoint(BannerCentreOf(static_cast<const Engine::RectTransform&>(*pin)));
            if (s.z <= camera->nearClipPlane || s.x < 2 || s.x >= BannerWidth - 2 || s.y < 2 || s.y >= BannerHeight - 2) continue;
            const Engine::Rect pinRect = ::Halvrek::UI::ScreenRectOf(static_cast<const Engine::RectTransform&>(*pin), camera);
            bool covered = false;
            for (const auto& [other, rect] : shown)
                covered = covered || (other != banner && ::Halvrek::UI::Intersect(rect, pinRect).width > 0 &&
                                      ::Halvrek::UI::Intersect(rect, pinRect).height > 0);
            if (covered) continue;
            ++seen.pinsChecked;
            // The pin is a few pixels across at this distance: its own side's colour shows inside its
            // projected rectangle, the other side's nowhere there.
            const BannerSide own = troop->isLocalTeam ? BannerSide::Local : BannerSide::Opponent;
            const Engine::Rect& r = pinRect;
            int ownPixels = 0, otherPixels = 0;
            // Whole pixels inside it only: the edges blend with what lies around.
            const int x0 = static_cast<int>(std::ceil(r.x)), x1 = std::max(x0 + 1, static_cast<int>(std::floor(r.xMax())));
            const int y0 = static_cast<int>(std::ceil(r.y)), y1 = std::max(y0 + 1, static_cast<int>(std::floor(r.yMax())));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const BannerSide shown = BannerSideOfPixel(renderer.ReadPixel(x, BannerHeight - 1 - y), *banner);
                    if (shown == own) ++ownPixels;
                    else if (shown != BannerSide::Neither) ++otherPixels;
                }
            if (ownPixels > 0 && otherPixels == 0) {
                ++seen.pinsInTheirColour;
                seen.sidesSeen.insert(own);
            }
        }
        // Each portal and tower stands in its model, under its own view, where the frame has it.
        for (const auto& troop : scene.manager->Troops) {
            const auto* view = troop ? dynamic_cast<const TroopView*>(troop->view) : nullptr;
            const auto* building = view ? view->gameObject().GetComponent<BaseBuildingView>() : nullptr;
            const auto* inFrame = view ? frame.TryGetPointer<Systems::Troop>(view->Entity()) : nullptr;
            if (building == nullptr || inFrame == nullptr) continue;
            ++seen.buildingsChecked;
            const Engine::Transform* model = building->GetViewTransform();
            if (model == nullptr || model->parent() != &view->transform() || building->Links() == nullptr) continue;
            const Mathf::Vector3 d = model->position() - ToVector(inFrame->Position);
            if (std::hypot(d.x, d.y, d.z) < 1e-3f) ++seen.buildingModelsInPlace;
            animators[view->Entity()] = Engine::Ref<Engine::Animator>(building->Links()->Animator());
        }
        // Each aura on the map shows its effect where it stands.
        for (int32_t i = 0; i < frame.EntitySlotCount(); ++i) {
            const SimKit::EntityHandle e = frame.HandleAt(i);
            if (ViewKindOf(frame, e) != EntityViewKind::MapAura) continue;
            const Engine::GameObject* view = scene.views->ViewOf(e);
            const auto* aura = view != nullptr ? view->GetComponent<AuraView>() : nullptr;
            const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(e);
            if (aura == nullptr || transform == nullptr || !aura->IsInitialized()) continue;
            ++seen.aurasChecked;
            const AuraEffect* effect = aura->Effect();
            if (effect == nullptr || !effect->gameObject().activeInHierarchy() || effect->IsDeactivating()) continue;
            const Mathf::Vector3 d = effect->transform().position() - ToVector(transform->Position);
            if (std::hypot(d.x, d.z) < 1e-3f) ++seen.auraEffectsInPlace;
            lastAura = Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(view));
            lastEffect = Engine::Ref<Engine::GameObject>(&const_cast<AuraEffect*>(effect)->gameObject());
        }
        // Each number shown stands over a troop and is drawn in its colour.
        for (Engine::GameObject* o : scene.world.Objects()) {
            if (o->GetComponent<BattleMarkNumberView>() == nullptr || !o->activeInHierarchy()) continue;
            if (o->transform().parent() != services->director.UIRoot) continue;
            const auto* text = o->GetComponent<::Halvrek::UI::Text>();
            if (text == nullptr || text->text.empty()) continue;
            ++seen.numbersChecked;
            const Engine::Rect r = ::Halvrek::UI::ScreenRectOf(static_cast<const Engine::RectTransform&>(o->transform()), nullptr);
            bool drawn = false;
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()) && !drawn; ++y)
                for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()) && !drawn; ++x) {
                    const Render::Pixel p = renderer.ReadPixel(x, BannerHeight - 1 - y);
                    drawn = p.r > 240 && p.g > 240 && p.b < 30;
                }
            if (drawn) ++seen.numbersDrawn;
        }
    }
    // An aura whose view goes (its entity ended) lets its effect fade out; the effect then returns itself.
    if (Engine::GameObject* view = lastAura.Get()) {
        scene.world.Destroy(*view);
        for (int i = 0; i < 5 * 60 && services->auras->returned.empty(); ++i) scene.loop.RunFrame(Tick);
        seen.auraEffectsReturned = services->auras->returned.size();
        seen.auraEffectGone = lastEffect && !lastEffect->activeInHierarchy();
    }
    for (const auto& [entity, animator] : animators)
        seen.hitAnimations[entity] = animator ? animator->TriggerCount("OnTakeDamage") : -1;
    if (scene.Session() != nullptr) seen.checksum = scene.Session()->VerifiedFrame().CalculateChecksum();
    return seen;
}

TEST(BattleSceneBannerTest, BannersFloatAtTheirCardsOffsetInTheirSidesColourAndDamageShowsNumbers) {
    const BannerSeen seen = PictureBanners(30, Systems::BattleMode::WinPoints);
    std::printf("pictures %d; banners placed %d, misplaced %d; pins %d/%d in their colour; damage events %d; numbers %d/%d drawn\n",
                seen.pictures, seen.bannersPlaced, seen.bannersMisplaced, seen.pinsInTheirColour, seen.pinsChecked, seen.damageEvents,
                seen.numbersDrawn, seen.numbersChecked);
    EXPECT_GE(seen.pictures, 20);
    EXPECT_GT(seen.bannersPlaced, 50);
    EXPECT_EQ(seen.bannersMisplaced, 0);
    EXPECT_GE(seen.offsetCards.size(), 2u);
    EXPECT_GT(seen.pinsChecked, 50);
    EXPECT_EQ(seen.pinsInTheirColour, seen.pinsChecked);
    EXPECT_EQ(seen.sidesSeen, (std::set<BannerSide>{BannerSide::Local, BannerSide::Opponent}));
    ASSERT_GT(seen.damageEvents, 0);
    EXPECT_GT(seen.numbersChecked, 0);
    EXPECT_EQ(seen.numbersDrawn, seen.numbersChecked);

    EXPECT_EQ(PictureBanners(30, Systems::BattleMode::WinPoints).checksum, seen.checksum);
}

// On the proving ground the poison aura shows its effect where it stands, and once its view goes the
// effect fades out and returns itself to the aura provider.
TEST(BattleSceneBannerTest, AMapAuraShowsItsEffectWhereItStandsAndReturnsItWhenItEnds) {
    const BannerSeen seen = PictureBanners(10, Systems::BattleMode::WinPoints, Systems::DefaultContent::ProvingGround);
    std::printf("auras %d/%d effects in place; returned %zu\n", seen.auraEffectsInPlace, seen.aurasChecked, seen.auraEffectsReturned);
    EXPECT_GT(seen.aurasChecked, 5);
    EXPECT_EQ(seen.auraEffectsInPlace, seen.aurasChecked);
    EXPECT_EQ(seen.auraEffectsReturned, 1u);
    EXPECT_TRUE(seen.auraEffectGone);

    EXPECT_EQ(PictureBanners(10, Systems::BattleMode::WinPoints, Systems::DefaultContent::ProvingGround).checksum, seen.checksum);
}

// In a battle of portals and towers each building shows its model where it stands, with its banner at
// the location's place over it, and every hit it takes plays the model's hit animation once.
TEST(BattleSceneBannerTest, PortalsAndTowersStandInTheirModelsAndPlayAHitForEachDamage) {
    const BannerSeen seen = PictureBanners(90, Systems::BattleMode::EndlessDeck);
    std::printf("buildings %d/%d models in place; banners placed %d, misplaced %d; buildings hit %zu\n", seen.buildingModelsInPlace,
                seen.buildingsChecked, seen.bannersPlaced, seen.bannersMisplaced, seen.buildingHits.size());
    EXPECT_GT(seen.buildingsChecked, 0);
    EXPECT_EQ(seen.buildingModelsInPlace, seen.buildingsChecked);
    EXPECT_EQ(seen.bannersMisplaced, 0);
    ASSERT_FALSE(seen.buildingHits.empty());
    for (const auto& [entity, hits] : seen.buildingHits) {
        const auto it = seen.hitAnimations.find(entity);
        ASSERT_NE(it, seen.hitAnimations.end());
        EXPECT_EQ(it->second, hits);
    }

    EXPECT_EQ(PictureBanners(90, Systems::BattleMode::EndlessDeck).checksum, seen.checksum);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
