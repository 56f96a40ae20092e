/*
 * Builds a banner template in code, hands instances out through a pool, and offers helpers to read
 * their parts. The BannerRig constructor binds the tweens, starts the rig, sets up screen and
 * camera, and registers the template. Make then builds the troop's data over the shared troopView
 * and sets a banner up with it. After that a test changes troopView's fields, advances time with
 * Run, and reads the outcome through Part, ImageOf, TextOf and the sight log.
 */
#pragma once
// A banner template with every part, a troop to follow, a camera looking down at the middle of the
// field, and a pool that hands banners out.
#include "client/battlefield/ui/TroopBanner.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "tests/client/battlefield/BattlefieldTestKit.h"

namespace Halvrek::Client::Battle::Testing {

struct BannerTroop final : Troops::ITroopView {
    [[nodiscard]] Troops::TroopType GetTroopType() const override { return type; }
    [[nodiscard]] Mathf::Vector3 Position() const override { return position; }
    [[nodiscard]] bool IsVisible() const override { return visible; }
    [[nodiscard]] bool IsBerserk() const override { return false; }
    [[nodiscard]] bool IsReloadStatus() const override { return reload; }
    [[nodiscard]] bool Exists() const override { return true; }
    [[nodiscard]] SimKit::EntityHandle Entity() const override { return {}; }
    [[nodiscard]] bool HasEntityBinding() const override { return false; }
    Troops::TroopType type = Troops::TroopType::Squad;
    Mathf::Vector3 position;
    bool visible = true, reload = false;
};

struct Icons final : IBannerIcons {
    [[nodiscard]] std::optional<std::string> SquadTypeBannerIcon(const std::string& code) const override {
        // Make uses the code "archer", so its banners get an icon; a different code covers the
        // case without one.
        return code == "archer" ? std::optional<std::string>("icon-bow") : std::nullopt;
    }
};

struct TestPoolForBanners final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

struct BannerRig : ViewRig {
    BannerRig() {
        // Bound before Start, so starting code can already resolve the tween manager.
        container.BindInstance<Engine::TweenManager>(Borrow(tweens));
        Start();
        // A square screen has an aspect of 1, so the camera sees equally far both ways and the
        // point below it falls on the middle, 500 by 500.
        world.screen.width = world.screen.height = 1000;
        Engine::GameObject& camera = world.CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Engine::Camera>().fieldOfView = 60;
        // From a height of 30, pitched 90 degrees, the camera looks straight down at the origin.
        // With a 60 degree field of view it covers 30 * tan(30°), about 17.3 units, to each side
        // on the ground, so a troop at x = 20 and height 0 is out of sight.
        camera.transform().SetLocalPosition({0, 30, 0});
        camera.transform().SetLocalEulerAngles({90, 0, 0});
        templateStore.Add("Main/Banner", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            Engine::World& w = root.world();
            // Adds a named part under a parent. An empty parent means the root, any other name is
            // sought under the root first and then under Shield. So "Order" resolves to
            // Shield/Order, and its Icon ends up at Shield/Order/Icon. Parents, Shield above all,
            // must be created before their children, or the lookup yields null.
            auto part = [&](const char* parent, const char* name) -> Engine::GameObject& {
                Engine::GameObject& o = w.CreateUIObject(name);
                Engine::Transform* under = std::string_view(parent).empty() ? &root.transform() : root.transform().Find(parent);
                if (under == nullptr) under = root.transform().Find("Shield")->Find(parent);
                o.transform().SetParent(under);
                return o;
            };
            part("", "Pin");
            part("Pin", "Main").AddComponent<UI::Image>();
            part("Pin", "Selected").AddComponent<UI::Image>();
            // The cast relies on CreateUIObject giving its objects a RectTransform.
            static_cast<Engine::RectTransform&>(part("", "Shield").transform()).sizeDelta = {1, 1};
            for (const char* image : {"Bg", "Type", "HpBg", "Damage", "Hp", "Efficiency"}) part("Shield", image).AddComponent<UI::Image>();
            for (const char* text : {"Level", "HpText"}) part("Shield", text).AddComponent<UI::Text>();
            part("Shield", "Order").AddComponent<UI::CanvasGroup>();
            part("Order", "Icon").AddComponent<UI::Image>();
            // Status marks start hidden, so one found active was switched on by the banner.
            for (const char* mark : {"Reload", "Hidden", "Berserk", "Defence", "Target"}) part("Shield", mark).SetActive(false);
            root.AddComponent<UI::CanvasGroup>();
            root.AddComponent<Engine::Animation>().clips = {{"Banner", 1}, {"BannerReverse", 1}};
            auto& banner = root.AddComponent<TroopBanner>();
            // These paths are relative to the banner's root and must match the parts created
            // above; renaming a part means changing its path here and in tests that call Part.
            banner._pin = {"Pin/Main", "Pin/Selected", "Pin"};
            banner._shield._orderCanvasGroup = "Shield/Order";
            banner._shield._rootRectTransform = "Shield";
            banner._shield._mainBackgroundImage = "Shield/Bg";
            banner._shield._typeImage = "Shield/Type";
            banner._shield._healthBarBgImage = "Shield/HpBg";
            banner._shield._damageBgImage = "Shield/Damage";
            banner._shield._healthBarFgImage = "Shield/Hp";
            banner._shield._healthBarImageLength = 80;
            banner._shield._minHealthBarImageLength = 8;
            banner._shield._levelText = "Shield/Level";
            banner._shield._healthText = "Shield/HpText";
            banner._shield._orderIconImage = "Shield/Order/Icon";
            banner._shield._orderAttackSprite = "sword";
            banner._shield._orderPointSprite = "flag";
            banner._shield._reloadStatusGO = "Shield/Reload";
            banner._shield._hiddenSquadGO = "Shield/Hidden";
            banner._shield._berserkBackground = "Shield/Berserk";
            banner._shield._defenceOrderGO = "Shield/Defence";
            banner._shield._targetGO = "Shield/Target";
            banner._shield._typeOrderImage = "Shield/Efficiency";
            banner._shield._goodOrderSprite = "good";
            banner._shield._badOrderSprite = "bad";
            // Colors, font materials and shield sprites all list blue first and red second; keep
            // the three in the same order.
            banner._teamColors = {{0, 0, 1, 1}, {1, 0, 0, 1}};
            banner._teamMaterials = {"font-blue", "font-red"};
            banner._teamShieldSprites = {"shield-blue", "shield-red"};
        }, false);
    }
    TroopBanner& Make(int32_t team, int32_t grade = 2, Troops::TroopType type = Troops::TroopType::Squad) {
        // Set before the TroopData is built, because the data is made from this view.
        troopView.type = type;
        // The local team is fixed at 0, so team 0 makes an own troop and team 1 an enemy. The rig
        // holds a single TroopData: a second Make frees the one an earlier banner was set up with,
        // so work with one banner at a time.
        data = std::make_unique<Troops::TroopData>(troopView, "archer", team, 0, grade);
        auto* banner = pool->GetSceneObject(*templateStore.Get("Main/Banner")->GetComponent<TroopBanner>(), nullptr);
        banner->Setup(*data, &icons, {0, 2, 0}, 120);
        // The first callback logs "out" and the second "in", so sight keeps the changes in the
        // order they happened.
        banner->SubscribeSight([this](TroopBanner&, const Troops::TroopData&) { sight.push_back("out"); },
                               [this](TroopBanner&, const Troops::TroopData&) { sight.push_back("in"); });
        return *banner;
    }
    // Walks the path one name at a time. For "Shield/Order/Icon" the slashes are at 6 and 12, so
    // it finds Shield, then Order from 7, then Icon from 13, and stops as no slash follows. Each
    // name has to exist, since a null result is dereferenced at the next step.
    Engine::GameObject& Part(TroopBanner& b, const char* path) {
        Engine::Transform* at = &b.transform();
        std::string p(path);
        size_t start = 0;
        while (true) {
            const size_t end = p.find('/', start);
            at = at->Find(p.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return at->gameObject();
    }
    // The part must carry a UI::Image, because the component pointer is dereferenced unchecked;
    // TextOf asks the same for UI::Text.
    UI::Image& ImageOf(TroopBanner& b, const char* path) { return *Part(b, path).GetComponent<UI::Image>(); }
    std::string TextOf(TroopBanner& b, const char* path) { return Part(b, path).GetComponent<UI::Text>()->text; }
    void Run(double seconds, double step = 0.05) {
        // Runs whole steps, so time can overshoot: 0.12 seconds at 0.05 takes three frames, 0.15
        // in all. The small margin absorbs rounding: ten additions of 0.1 fall just short of 1,
        // and without it Run(1, 0.1) would take an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }

    Engine::TweenManager tweens{loop};
    std::shared_ptr<TestPoolForBanners> pool = BaseSceneObjectsPool::Create<TestPoolForBanners>(factory);
    // Declared before data so that it outlives the TroopData built over it.
    BannerTroop troopView;
    Icons icons;
    std::unique_ptr<Troops::TroopData> data;
    std::vector<std::string> sight;
};

}  // namespace Halvrek::Client::Battle::Testing
