// The battle's floating marks and the troops' banners drawn from the content's own templates
// ("Views/Marks/...", "Views/Banners/..."), read with their production components: a notice, a health
// number over its owner, the win points of a squad, and a banner with its icon, health and the mark of
// how well an aimed squad fares against its troop.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/battle/scene/BattleMarkTemplateComponents.h"
#include "client/battlefield/ui/BattleMarks.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateStore.h"
#include "platform/ui/Widgets.h"
#include "sim/rules/settings/BattleContent.h"
#include "tests/client/battle/scene/BattleTestKit.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Draws marks and banners out of the embedded content without a running battle. ContentMarks reads
// the mark and banner templates into a store and puts a pool, a camera and a UI root around a
// BattleMarksDirector. A test asks the director for a mark, or the pool for a banner, then runs
// frames on the shared loop, which moves the tweens on. What is on screen is read back from the
// world through Shown and TextOf. Templates must be in the store and signals declared before the
// director is used, and the ContentMarks constructor keeps that order.
struct MarkPool final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

// The store's "Views/Marks/<name without View>", as the templates provider keys them.
struct StoreMarks final : IBattleMarkTemplates {
    explicit StoreMarks(::Halvrek::UI::TemplateStore& store) : store(store) {}
    bool TryGetBattleMarkView(const std::string& viewTypeName, const Engine::GameObject*& markTemplate) override {
        // "BattleMarkTextView" becomes "Views/Marks/BattleMarkText": the last four characters are
        // cut only when they spell "View", so a name without that ending is looked up as it is.
        std::string key = "Views/Marks/" + viewTypeName;
        if (key.ends_with("View")) key.resize(key.size() - 4);
        // A key the store does not hold leaves markTemplate null, and the result says so.
        markTemplate = store.Get(key);
        return markTemplate != nullptr;
    }
    ::Halvrek::UI::TemplateStore& store;
};

struct LeftBar final : IWinPointsBars {
    // The right side has no bar here, so marks in these tests have to aim at the left one, which
    // ContentMarks fills in once its world exists.
    [[nodiscard]] Engine::Transform* TryGetWinPointsBar(bool isLeft) override { return isLeft ? left : nullptr; }
    Engine::Transform* left = nullptr;
};

struct Owner final : IMarkOwnable {
    [[nodiscard]] Engine::Transform* GetOwnerTransform() const override { return transform.Get(); }
    // With no transform set, the show position falls back to the origin instead of dereferencing
    // nothing.
    [[nodiscard]] Engine::Vector3 GetShowPosition() const override { return transform ? transform->position() : Engine::Vector3{}; }
    Engine::Ref<Engine::Transform> transform;
};

struct ContentMarks {
    ContentMarks() {
        // The signals have to be on the hub before director.Initialize() at the end of this
        // constructor, where the director starts to work with it.
        hub.DeclareSignal<BounceWinPointsSignal>();
        hub.DeclareSignal<FinishBattleSignal>();
        hub.DeclareSignal<AutoLevelGraphicsQualitySetSignal>();
        world.screen.width = 1000;
        world.screen.height = 800;
        Engine::GameObject& camera = world.CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        // The camera sits 30 above the origin and is turned a quarter about x, so it looks along
        // the vertical and ground x and z spread over the screen.
        camera.AddComponent<Engine::Camera>().fieldOfView = 60;
        camera.transform().SetLocalPosition({0, 30, 0});
        camera.transform().SetLocalEulerAngles({90, 0, 0});
        Client::UI::TemplateComponents components;
        Client::UI::AddWidgetComponents(components);
        AddBattleMarkTemplateComponents(components);
        std::vector<std::pair<std::string_view, std::string_view>> content;
        for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) content.emplace_back(file.Path, file.Text);
        for (const Client::UI::TemplateFile& file : Client::UI::TemplateFiles(content)) {
            // Other content is skipped: the component table above holds just the widget and mark
            // components.
            if (!file.key.starts_with("Views/Marks/") && !file.key.starts_with("Views/Banners/")) continue;
            std::string error;
            Client::UI::TemplateBuilder builder = Client::UI::ReadTemplateJson(file.path, file.text, components, error);
            // EXPECT and not ASSERT, since a constructor cannot return the way ASSERT does; a
            // template that fails to read is reported and then skipped by the check below.
            EXPECT_TRUE(builder) << error;
            // Only keys the store accepted are noted, so the list compared in the first test
            // proves reading and adding alike.
            if (builder && store.Add(file.key, ::Halvrek::UI::TemplateSource::Downloadable, builder)) keys.push_back(file.key);
        }
        // Shown() recognises a live mark by having exactly this parent, so the root must be set
        // before a mark is asked for.
        director.UIRoot = &world.CreateUIObject("UIRoot").transform();
        Engine::GameObject& bar = world.CreateUIObject("LeftBar");
        // Bar and marks share one parent, which lets a test compare their local positions
        // directly.
        bar.transform().SetParent(director.UIRoot);
        bars.left = &bar.transform();
        director.Initialize();
    }
    // The localization table is reached through a static accessor and outlives the rig; clearing
    // it here keeps one test's texts from the next, even when an ASSERT leaves the test early.
    ~ContentMarks() { LocalizationTable::Current().Clear(); }
    // Counts a view only while it is active and directly under the UI root, which is how the tests
    // tell a mark on screen from one that went back to the pool.
    template <class T>
    std::vector<T*> Shown() {
        std::vector<T*> out;
        for (Engine::GameObject* o : world.Objects())
            if (auto* v = o->GetComponent<T>(); v != nullptr && o->activeInHierarchy() && o->transform().parent() == director.UIRoot)
                out.push_back(v);
        return out;
    }
    void Frame(double seconds) { loop.RunFrame(seconds); }

    // Members are built in this order and destroyed in reverse, and each one takes references to
    // those above it: the world needs the loop, the factory the container, world and store, and
    // the director nearly all of them. Moving one up would hand out a reference to something not
    // yet built.
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    DI::DiContainer container{loop, "Battle"};
    Signals::SignalHub& hub = container.InstallSignalHub();
    ::Halvrek::UI::TemplateStore store{world};
    TemplatesFactory factory{container, world, store};
    std::shared_ptr<MarkPool> pool = BaseSceneObjectsPool::Create<MarkPool>(factory);
    StoreMarks templates{store};
    LeftBar bars;
    Engine::TweenManager tweens{loop};
    BattleMarksDirector director{world, *pool, templates, hub, bars, tweens};
    std::vector<std::string> keys;
};

// Reads the view's own text for ".", otherwise that of a direct child with the given name; deeper
// paths are not followed. A missing child or text component gives "<no text>", so the comparison
// fails readably instead of crashing.
std::string TextOf(const Engine::Component& view, const std::string& path = ".") {
    const Engine::Transform* at = path == "." ? &view.transform() : nullptr;
    if (at == nullptr)
        for (size_t i = 0; i < view.transform().childCount(); ++i)
            if (view.transform().GetChild(i)->gameObject().name() == path) at = view.transform().GetChild(i);
    const auto* text = at ? at->gameObject().GetComponent<::Halvrek::UI::Text>() : nullptr;
    return text ? text->text : "<no text>";
}

TEST(MarkTemplatesTest, TheContentsMarksShowANoticeAHealthNumberAndWinPointsAndGoAfterTheirTime) {
    ContentMarks rig;
    // Sorted so that the comparison does not hang on the order of the content files. The list is
    // exact: a new mark or banner template in the content has to be added here too.
    std::sort(rig.keys.begin(), rig.keys.end());
    EXPECT_EQ(rig.keys, (std::vector<std::string>{"Views/Banners/TroopBanner", "Views/Marks/BattleMarkNumber", "Views/Marks/BattleMarkSquadWinPoints",
                                                  "Views/Marks/BattleMarkText"}));
    LocalizationTable::Current().SetText("DoubleManaTime", "Double mana!");
    ASSERT_NE(rig.director.ShowDoubleManaPopup(), nullptr);
    Engine::GameObject& owned = rig.world.CreateGameObject("Squad");
    owned.transform().SetPosition({2, 0, 3});
    Owner owner;
    owner.transform = Engine::Ref<Engine::Transform>(&owned.transform());
    rig.director.ShowHealthChange(owner, "-12", {1, 0, 0, 1}, 26, {});
    rig.director.ShowRewardWinPoints({0, 0, 0}, 1.5f, 1, true);

    const auto notices = rig.Shown<BattleMarkTextView>();
    const auto numbers = rig.Shown<BattleMarkNumberView>();
    const auto points = rig.Shown<BattleMarkSquadWinPointsView>();
    // The counts are asserted, not just expected, because front() on an empty vector is undefined.
    ASSERT_EQ(notices.size(), 1u);
    ASSERT_EQ(numbers.size(), 1u);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(TextOf(*notices.front()), "Double mana!");
    EXPECT_EQ(TextOf(*numbers.front()), "-12");
    // This mark keeps its text on a child named "Value", while the two above carry it on their own
    // object.
    EXPECT_EQ(TextOf(*points.front(), "Value"), "1.5");
    rig.Frame(0.02);
    // The number stands over its owner where the camera shows it.
    const Engine::Vector3 over = rig.world.MainCamera()->WorldToScreenPoint(owned.transform().position());
    // Only x is compared, within one pixel; the height on the screen is left open.
    EXPECT_NEAR(numbers.front()->transform().position().x, over.x, 1.0f);
    // The number's second and the notice's second and a half pass: both go back to their pool.
    rig.Frame(1.1);
    EXPECT_TRUE(rig.Shown<BattleMarkNumberView>().empty());
    EXPECT_EQ(rig.Shown<BattleMarkTextView>().size(), 1u);
    rig.Frame(0.5);
    EXPECT_TRUE(rig.Shown<BattleMarkTextView>().empty());
}

// The content's win-point mark pops up, flies into its bar, bounces the bar once as it lands there and
// fades out over its 1.6 s; shown again from the pool, it plays the same way.
TEST(MarkTemplatesTest, TheContentsWinPointsPopFlyIntoTheirBarBounceItOnArrivalAndFade) {
    ContentMarks rig;
    std::vector<std::pair<double, bool>> bounces;
    double now = 0;
    auto heard = rig.hub.Subscribe<BounceWinPointsSignal>([&](const BounceWinPointsSignal& s) { bounces.emplace_back(now, s.IsLeft); });
    rig.bars.left->SetLocalPosition({300, 250, 0});
    // The second round gets its mark after the first went back to the pool, so scale, alpha or
    // position left over from the first flight would fail the early checks below.
    for (int round = 0; round < 2; ++round) {
        bounces.clear();
        now = 0;
        rig.director.ShowRewardWinPoints({0, 0, 0}, 3, 0, true);
        const auto points = rig.Shown<BattleMarkSquadWinPointsView>();
        ASSERT_EQ(points.size(), 1u) << round;
        BattleMarkSquadWinPointsView& view = *points.front();
        // Read before any frame runs, as the place the mark must still hold while it waits.
        const Engine::Vector3 start = view.transform().localPosition();
        const auto* group = view.gameObject().GetComponent<::Halvrek::UI::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        struct Seen {
            double at;
            float scale, alpha;
            Engine::Vector3 position;
        };
        std::vector<Seen> seen;
        // The samples end near 1.55 s, just short of the mark's 1.6 s, so it can still be found
        // afterwards; the extra 0.1 s frame further down takes it past its end.
        while (now < 1.55) {
            now += 0.05;  // the frame's end, when its handlers hear the bounce
            rig.Frame(0.05);
            seen.push_back({now, view.transform().localScale().x, group->alpha, view.transform().localPosition()});
        }
        // Gives the first sample at or after t, or the last one if t lies beyond them. The small
        // slack absorbs the rounding of adding 0.05 again and again, so at(1.25) does not slip to
        // the 1.3 sample.
        auto at = [&](double t) {
            for (const Seen& s : seen)
                if (s.at >= t - 1e-6) return s;
            return seen.back();
        };
        // Small and clear at first, larger than its size at the top of its pop, whole while it flies.
        EXPECT_LT(at(0.05).scale, 1.0f) << round;
        EXPECT_LT(at(0.05).alpha, 1.0f) << round;
        EXPECT_GT(at(0.2).scale, 1.1f) << round;
        EXPECT_FLOAT_EQ(at(0.8).alpha, 1.0f) << round;
        // It waits before it flies, and is at its bar when the bar bounces.
        EXPECT_NEAR(at(0.3).position.x, start.x, 1e-3) << round;
        EXPECT_NEAR(at(1.25).position.x, 300, 1e-2) << round;
        EXPECT_NEAR(at(1.25).position.y, 250, 1e-2) << round;
        ASSERT_EQ(bounces.size(), 1u) << round;
        EXPECT_TRUE(bounces[0].second);
        // The flight lands at 1.2 s and frames are 0.05 s long, so the bounce is heard in the
        // frame ending at 1.2 or, if rounding leaves that one a hair short, in the one ending at
        // 1.25.
        EXPECT_GE(bounces[0].first, 1.2 - 1e-6) << round;
        EXPECT_LE(bounces[0].first, 1.25 + 1e-6) << round;
        // Fading out while it waits at the bar, then back in the pool once its 1.6 s are over.
        EXPECT_LT(at(1.5).alpha, 0.3f) << round;
        EXPECT_GT(at(1.5).alpha, 0.0f) << round;
        EXPECT_EQ(rig.Shown<BattleMarkSquadWinPointsView>().size(), 1u) << round;
        rig.Frame(0.1);
        EXPECT_TRUE(rig.Shown<BattleMarkSquadWinPointsView>().empty()) << round;
        // Counted again after the return to the pool: neither the fade nor the return may bounce
        // the bar a second time.
        EXPECT_EQ(bounces.size(), 1u) << round;
    }
}

struct TypeIcons final : IBannerIcons {
    [[nodiscard]] std::optional<std::string> SquadTypeBannerIcon(const std::string& cardCode) const override {
        return cardCode == "archers" ? std::optional<std::string>("cards/type_Archer") : std::nullopt;
    }
};

TEST(MarkTemplatesTest, TheContentsBannerShowsItsTroopsSideGradeHealthAndEfficiencyMark) {
    ContentMarks rig;
    const Engine::GameObject* loaded = rig.store.Get("Views/Banners/TroopBanner");
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->GetComponent<TroopBanner>(), nullptr);
    TypeIcons icons;
    FakeTroopView ownView(Troops::TroopType::Squad, {1, 0, 2});
    FakeTroopView otherView(Troops::TroopType::Squad, {4, 0, 2});
    // The last number is the grade counted from 0, so 1 shows as "2" and 0 as "1" below; the third
    // sets the two sides apart.
    const Troops::TroopData own(ownView, "archers", 0, 0, 1), other(otherView, "archers", 1, 0, 0);
    TroopBanner* ownBanner = rig.pool->GetSceneObject(*loaded->GetComponent<TroopBanner>(), nullptr);
    TroopBanner* otherBanner = rig.pool->GetSceneObject(*loaded->GetComponent<TroopBanner>(), nullptr);
    ASSERT_TRUE(ownBanner && otherBanner);
    // Both banners are in use at once, so the pool must not hand out the same instance twice.
    ASSERT_NE(ownBanner, otherBanner);
    ownBanner->Setup(own, &icons, {}, 120);
    otherBanner->Setup(other, &icons, {}, 80);
    // Follows the path one name at a time. For "Pin/Main" it finds "Pin" from 0 to 3, then "Main"
    // from 4 to 8, and stops as start becomes 9; min turns "no more slash" into the path's end. A
    // missing name ends the walk with null.
    const auto image = [](TroopBanner& b, std::string_view path) {
        Engine::Transform* at = &b.transform();
        size_t start = 0;
        while (at != nullptr && start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            at = at->Find(path.substr(start, end - start));
            start = end + 1;
        }
        return at ? at->gameObject().GetComponent<::Halvrek::UI::Image>() : nullptr;
    };
    const auto text = [](TroopBanner& b, std::string_view path) {
        Engine::Transform* shield = b.transform().Find("Shield");
        Engine::Transform* at = shield ? shield->Find(path) : nullptr;
        const auto* t = at ? at->gameObject().GetComponent<::Halvrek::UI::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    };
    // Each side's colour on its pin, the card type's icon, the grade counted from 1, the health.
    ASSERT_NE(image(*ownBanner, "Pin/Main"), nullptr);
    EXPECT_EQ(image(*ownBanner, "Pin/Main")->color, (Mathf::Color{0.25f, 0.55f, 1, 1}));
    EXPECT_EQ(image(*otherBanner, "Pin/Main")->color, (Mathf::Color{0.95f, 0.3f, 0.25f, 1}));
    EXPECT_EQ(image(*ownBanner, "Shield/Type")->sprite, "cards/type_Archer");
    EXPECT_EQ(text(*ownBanner, "Level"), "2");
    EXPECT_EQ(text(*otherBanner, "Level"), "1");
    EXPECT_EQ(text(*ownBanner, "Health"), "120");
    // A quarter of the 80 it was set up with is 20. The fraction drives the fill and the number
    // drives the text, each checked on its own; a fill of 25 fits a bar 100 wide when full.
    otherBanner->UpdateHealth(0.25f, 20);
    EXPECT_EQ(text(*otherBanner, "Health"), "20");
    auto* fill = dynamic_cast<Engine::RectTransform*>(&image(*otherBanner, "Shield/HealthFill")->transform());
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->sizeDelta.x, 25);

    // The efficiency mark: good and bad in their sprites, neutral or hidden shows none.
    struct Case {
        bool status;
        int32_t efficiency;
        bool shown;
        std::string sprite;
    };
    // All cases run on the same banner, so each must also undo the one before: neutral has to hide
    // the red mark. The last uses 1, which shows green when the status is true, so only the status
    // can keep it hidden.
    const std::vector<Case> cases = {{true, 1, true, "ui/button_green"}, {true, 0, true, "ui/button_red"}, {true, 2, false, ""},
                                     {false, 1, false, ""}};
    for (const Case& c : cases) {
        otherBanner->ShowEfficiencyOrder(c.status, c.efficiency);
        ::Halvrek::UI::Image* mark = image(*otherBanner, "Shield/Efficiency");
        ASSERT_NE(mark, nullptr);
        // The mark's own switch is read, whether or not its parents are active.
        EXPECT_EQ(mark->gameObject().activeSelf(), c.shown) << c.efficiency << " " << c.status;
        if (c.shown) {
            EXPECT_EQ(mark->sprite, c.sprite) << c.efficiency;
        }
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
