// The troop banner: side colours and numbers, order and reload marks with their timings, the hidden
// mark, selection, fading, and the on-screen report that drives the off-screen indicators.
#include "client/battlefield/ui/TroopBanner.h"

#include <gtest/gtest.h>

#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "tests/client/battlefield/BattlefieldTestKit.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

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
        return code == "archer" ? std::optional<std::string>("icon-bow") : std::nullopt;
    }
};

struct TestPoolForBanners final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

struct BannerRig : ViewRig {
    BannerRig() {
        container.BindInstance<Engine::TweenManager>(Borrow(tweens));
        Start();
        world.screen.width = world.screen.height = 1000;
        Engine::GameObject& camera = world.CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Engine::Camera>().fieldOfView = 60;
        camera.transform().SetLocalPosition({0, 30, 0});
        camera.transform().SetLocalEulerAngles({90, 0, 0});
        templateStore.Add("Main/Banner", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            Engine::World& w = root.world();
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
            static_cast<Engine::RectTransform&>(part("", "Shield").transform()).sizeDelta = {1, 1};
            for (const char* image : {"Bg", "Type", "HpBg", "Damage", "Hp", "Efficiency"}) part("Shield", image).AddComponent<UI::Image>();
            for (const char* text : {"Level", "HpText"}) part("Shield", text).AddComponent<UI::Text>();
            part("Shield", "Order").AddComponent<UI::CanvasGroup>();
            part("Order", "Icon").AddComponent<UI::Image>();
            for (const char* mark : {"Reload", "Hidden", "Berserk", "Defence", "Target"}) part("Shield", mark).SetActive(false);
            root.AddComponent<UI::CanvasGroup>();
            root.AddComponent<Engine::Animation>().clips = {{"Banner", 1}, {"BannerReverse", 1}};
            auto& banner = root.AddComponent<TroopBanner>();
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
            banner._teamColors = {{0, 0, 1, 1}, {1, 0, 0, 1}};
            banner._teamMaterials = {"font-blue", "font-red"};
            banner._teamShieldSprites = {"shield-blue", "shield-red"};
        }, false);
    }
    TroopBanner& Make(int32_t team, int32_t grade = 2, Troops::TroopType type = Troops::TroopType::Squad) {
        troopView.type = type;
        data = std::make_unique<Troops::TroopData>(troopView, "archer", team, 0, grade);
        auto* banner = pool->GetSceneObject(*templateStore.Get("Main/Banner")->GetComponent<TroopBanner>(), nullptr);
        banner->Setup(*data, &icons, {0, 2, 0}, 120);
        banner->SubscribeSight([this](TroopBanner&, const Troops::TroopData&) { sight.push_back("out"); },
                               [this](TroopBanner&, const Troops::TroopData&) { sight.push_back("in"); });
        return *banner;
    }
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
    UI::Image& ImageOf(TroopBanner& b, const char* path) { return *Part(b, path).GetComponent<UI::Image>(); }
    std::string TextOf(TroopBanner& b, const char* path) { return Part(b, path).GetComponent<UI::Text>()->text; }
    void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }

    Engine::TweenManager tweens{loop};
    std::shared_ptr<TestPoolForBanners> pool = BaseSceneObjectsPool::Create<TestPoolForBanners>(factory);
    BannerTroop troopView;
    Icons icons;
    std::unique_ptr<Troops::TroopData> data;
    std::vector<std::string> sight;
};

TEST(TroopBannerTest, SetUpInTheSidesColoursWithGradeHealthAndIcon) {
    for (const int32_t team : {0, 1}) {
        BannerRig rig;
        TroopBanner& banner = rig.Make(team);
        const bool local = team == 0;
        EXPECT_EQ(rig.ImageOf(banner, "Pin/Main").color, local ? (Mathf::Color{0, 0, 1, 1}) : (Mathf::Color{1, 0, 0, 1}));
        EXPECT_FLOAT_EQ(rig.ImageOf(banner, "Pin/Selected").color.a, 0);
        EXPECT_EQ(rig.ImageOf(banner, "Shield/Bg").sprite, local ? "shield-blue" : "shield-red");
        EXPECT_FLOAT_EQ(rig.ImageOf(banner, "Shield/Damage").color.a, 0.3f);
        EXPECT_EQ(rig.ImageOf(banner, "Shield/Type").sprite, "icon-bow");
        EXPECT_EQ(rig.TextOf(banner, "Shield/Level"), "3");  // grade + 1
        EXPECT_EQ(rig.TextOf(banner, "Shield/HpText"), "120");
        EXPECT_EQ(rig.Part(banner, "Shield/Level").GetComponent<UI::Text>()->material, local ? "font-blue" : "font-red");
        EXPECT_EQ(banner.transform().position(), (Mathf::Vector3{0, 2, 0}));  // the troop's position + offset
    }
}

TEST(TroopBannerTest, TheHealthBarRunsBetweenItsShortestAndFullWidth) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    auto width = [&] { return static_cast<Engine::RectTransform&>(rig.Part(banner, "Shield/Hp").transform()).sizeDelta.x; };
    EXPECT_FLOAT_EQ(width(), 80);
    banner.UpdateHealth(0, 0);
    EXPECT_FLOAT_EQ(width(), 8);
    banner.UpdateHealth(0.5f, 60);
    EXPECT_FLOAT_EQ(width(), 44);
    EXPECT_EQ(rig.TextOf(banner, "Shield/HpText"), "60");
    banner.UpdateIdGrade(0);
    EXPECT_EQ(rig.TextOf(banner, "Shield/Level"), "1");
}

TEST(TroopBannerTest, TheOrderShowsForTwoSecondsThenFadesAndTheReloadMarkHidesIt) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    banner.SetOrder(TroopBanner::Movement);
    Engine::GameObject& order = rig.Part(banner, "Shield/Order");
    EXPECT_TRUE(order.activeSelf());
    EXPECT_EQ(rig.ImageOf(banner, "Shield/Order/Icon").sprite, "flag");
    EXPECT_FALSE(banner.CanShowHiddenSquadStatus());
    rig.troopView.visible = false;  // the squad hides while the order shows: no hidden mark yet
    rig.Run(1.0);
    EXPECT_FALSE(rig.Part(banner, "Shield/Hidden").activeSelf());
    rig.Run(1.5);
    EXPECT_TRUE(banner.CanShowHiddenSquadStatus());
    EXPECT_FLOAT_EQ(order.GetComponent<UI::CanvasGroup>()->alpha, 0);
    rig.Frame();
    EXPECT_TRUE(rig.Part(banner, "Shield/Hidden").activeSelf());
    rig.troopView.visible = true;
    banner.SetOrder(TroopBanner::Attack);
    EXPECT_EQ(rig.ImageOf(banner, "Shield/Order/Icon").sprite, "sword");
    rig.Frame();
    EXPECT_FALSE(rig.Part(banner, "Shield/Hidden").activeSelf());
    rig.troopView.reload = true;
    rig.Frame();
    EXPECT_TRUE(rig.Part(banner, "Shield/Reload").activeSelf());
    EXPECT_FALSE(order.activeSelf());
    rig.troopView.reload = false;
    rig.Frame();
    EXPECT_FALSE(rig.Part(banner, "Shield/Reload").activeSelf());
    EXPECT_FALSE(order.activeSelf());  // back only with the next order change
    banner.SetOrder(TroopBanner::Defense);
    EXPECT_TRUE(rig.Part(banner, "Shield/Defence").activeSelf());
    EXPECT_FALSE(order.activeSelf());
}

TEST(TroopBannerTest, OpponentBannersShowNoOrders) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(1);
    banner.SetOrder(TroopBanner::Defense);
    banner.SetOrder(TroopBanner::Movement);
    EXPECT_FALSE(rig.Part(banner, "Shield/Order").activeSelf());
    EXPECT_FALSE(rig.Part(banner, "Shield/Defence").activeSelf());
}

TEST(TroopBannerTest, SelectionFadeAndEfficiency) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    auto& animation = *banner.gameObject().GetComponent<Engine::Animation>();
    banner.Select(true, true);
    EXPECT_EQ(animation.playingClip(), "Banner");
    EXPECT_TRUE(rig.Part(banner, "Shield/Target").activeSelf());
    rig.Run(2.0);
    EXPECT_FALSE(animation.isPlaying());
    banner.Select(true, true);  // the same values: nothing
    EXPECT_FALSE(animation.isPlaying());
    banner.Select(false, false);
    EXPECT_EQ(animation.playingClip(), "BannerReverse");
    EXPECT_FALSE(rig.Part(banner, "Shield/Target").activeSelf());
    struct Fade {
        bool selected, fading;
        float alpha;
    };
    for (const Fade f : {Fade{false, false, 1}, Fade{true, false, 1}, Fade{true, true, 1}, Fade{false, true, 0.5f}}) {
        banner.IsSelected = f.selected;
        banner.SetFade(f.fading);
        EXPECT_FLOAT_EQ(banner.TargetAlpha(), f.alpha);
    }
    struct Mark {
        bool status;
        int32_t type;
        bool shown;
        const char* sprite;
    };
    for (const Mark m : {Mark{true, TroopBanner::Good, true, "good"}, Mark{true, TroopBanner::Bad, true, "bad"},
                         Mark{true, TroopBanner::Neutral, false, ""}, Mark{false, TroopBanner::Good, false, ""}}) {
        banner.ShowEfficiencyOrder(m.status, m.type);
        EXPECT_EQ(rig.Part(banner, "Shield/Efficiency").activeSelf(), m.shown);
        if (m.shown) {
            EXPECT_EQ(rig.ImageOf(banner, "Shield/Efficiency").sprite, m.sprite);
        }
    }
}

TEST(TroopBannerTest, AHiddenTroopsBannerFadesAtTwoPerSecond) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    auto& group = *banner.gameObject().GetComponent<UI::CanvasGroup>();
    rig.troopView.visible = false;
    rig.Frame(0.1);
    EXPECT_NEAR(group.alpha, 0.8f, 1e-5);
    rig.Run(1.0);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
}

TEST(TroopBannerTest, ReportsEveryFrameWhetherItsShieldIsOnScreen) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    rig.Run(0.15);
    EXPECT_EQ(rig.sight, (std::vector<std::string>{"in", "in", "in"}));
    rig.sight.clear();
    rig.troopView.position = {500, 0, 0};
    banner.SetPosition(rig.troopView.position);
    banner.SetTargetPosition(rig.troopView.position);
    rig.Run(0.15);
    EXPECT_EQ(rig.sight, (std::vector<std::string>{"out", "out", "out"}));
    rig.sight.clear();
    banner.gameObject().SetActive(false);
    EXPECT_EQ(rig.sight, (std::vector<std::string>{"in"}));
}

TEST(TroopBannerTest, DuringAPauseTheSelectionAnimationRunsOnRealTime) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    auto& animation = *banner.gameObject().GetComponent<Engine::Animation>();
    banner.Select(true, false);
    rig.loop.SetTimeScale(0);
    rig.Frame(0.1);  // the scale takes effect from this frame
    const float before = animation.time();
    rig.Frame(0.2);
    EXPECT_NEAR(animation.time() - before, 0.2f, 1e-4);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
