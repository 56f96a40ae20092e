// Battle marks: popups and warnings, number marks scrubbed by game time that follow their owner, and
// the win-point reward flying into its bar.
#include "client/battlefield/ui/BattleMarks.h"

#include <gtest/gtest.h>

#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Widgets.h"
#include "tests/client/battlefield/BattlefieldTestKit.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// The inherited constructors let BaseSceneObjectsPool::Create build this type; all it settles
// itself is that the pool is not global.
struct MarkPool final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

// Resolves a mark's view type name to a template in the rig's store. The name is logged before the
// lookup, so a test also sees requests that found nothing. The store is held by reference and must
// outlive this object.
struct MarkTemplates final : IBattleMarkTemplates {
    explicit MarkTemplates(UI::TemplateStore& store) : store(store) {}
    bool TryGetBattleMarkView(const std::string& viewTypeName, const Engine::GameObject*& markTemplate) override {
        asked.push_back(viewTypeName);
        // "BattleMarkTextView" first becomes "Views/Marks/BattleMarkTextView", then loses its last
        // four characters, giving "Views/Marks/BattleMarkText", the key MarksRig registers. A name
        // without the suffix is looked up as it stands.
        std::string key = "Views/Marks/" + viewTypeName;
        if (key.ends_with("View")) key.resize(key.size() - 4);
        // The out parameter is overwritten on a miss too, so the caller gets null together with
        // false and never keeps an old template.
        markTemplate = store.Get(key);
        return markTemplate != nullptr;
    }
    UI::TemplateStore& store;
    std::vector<std::string> asked;
};

// The right side has no bar by design of the rig, which lets a test ask for a reward that has
// nowhere to fly. The left one is null until MarksRig sets it.
struct Bars final : IWinPointsBars {
    [[nodiscard]] Engine::Transform* TryGetWinPointsBar(bool isLeft) override { return isLeft ? left : nullptr; }
    Engine::Transform* left = nullptr;
};

// Puts a real director on a fake scene: signals, camera and templates come first, then the UI root
// and bar, and only then Initialize. The rig subscribes to the bounce signal itself to record
// which side was hit.
struct MarksRig : ViewRig {
    MarksRig() {
        hub.DeclareSignal<BounceWinPointsSignal>();
        hub.DeclareSignal<FinishBattleSignal>();
        hub.DeclareSignal<AutoLevelGraphicsQualitySetSignal>();
        // A screen of 1000 by 800 has its centre at (500, 400), the position the popup and number
        // tests compare with.
        world.screen.width = 1000;
        world.screen.height = 800;
        Engine::GameObject& camera = world.CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Engine::Camera>().fieldOfView = 60;
        // Looking straight down from 30 above the origin, the camera projects world point (0, 0,
        // 0) onto the centre of the screen, and a move along world X shows as a move along screen
        // x.
        camera.transform().SetLocalPosition({0, 30, 0});
        camera.transform().SetLocalEulerAngles({90, 0, 0});
        auto text = [](Engine::GameObject& root) {
            root.AddComponent<UI::Text>();
            // The clip lasts 2 s while the text mark below is given 1.5 s. The lengths differ on
            // purpose for the tests: a clip played at its own speed would stand at a different
            // time than one fitted to the mark.
            root.AddComponent<Engine::Animation>().clips = {{"Show", 2}};
        };
        templateStore.Add("Views/Marks/BattleMarkText", UI::TemplateSource::Downloadable, [&](Engine::GameObject& root) {
            text(root);
            root.AddComponent<BattleMarkTextView>().animationLength = 1.5f;
        });
        templateStore.Add("Views/Marks/BattleMarkNumber", UI::TemplateSource::Downloadable, [&](Engine::GameObject& root) {
            text(root);
            root.AddComponent<BattleMarkNumberView>();
        });
        templateStore.Add("Views/Marks/BattleMarkSquadWinPoints", UI::TemplateSource::Downloadable, [&](Engine::GameObject& root) {
            text(root);
            for (const char* name : {"Background", "Glow"}) {
                // These child names must match the strings assigned to the view's fields below,
                // since the view is given its parts by name and not by pointer.
                Engine::GameObject& o = root.world().CreateUIObject(name);
                o.transform().SetParent(&root.transform());
                o.AddComponent<UI::Image>();
            }
            Engine::GameObject& fx = root.world().CreateUIObject("WinPointFx");
            fx.transform().SetParent(&root.transform());
            fx.AddComponent<Engine::Animation>().clips = {{"Fly", 0.5f}};
            auto& view = root.AddComponent<BattleMarkSquadWinPointsView>();
            view._backgroundImage = "Background";
            view._fxGlowImage = "Glow";
            view._winPointAnimation = "WinPointFx";
            // Both colour lists are indexed by team. Index 1 is red here, which is what the reward
            // test expects after passing 1.
            view._teamColors = {{0, 0, 1, 1}, {1, 0, 0, 1}};
            view._teamGlowColors = {{0, 1, 1, 1}, {1, 1, 0, 1}};
        });
        Engine::GameObject& ui = world.CreateUIObject("UIRoot");
        director.UIRoot = &ui.transform();
        Engine::GameObject& bar = world.CreateUIObject("LeftBar");
        bar.transform().SetParent(&ui.transform());
        // The bar hangs directly under the UI root, as the marks do, so a mark's local position
        // can be compared with (100, 700) without any conversion.
        bar.transform().SetLocalPosition({100, 700, 0});
        bars.left = &bar.transform();
        director.Initialize();
        // The localization table is reached through a static accessor and outlives the rig, so the
        // destructor clears it; otherwise this text would still be there for the next test.
        LocalizationTable::Current().SetText("DoubleManaTime", "Double mana!");
        // The handler captures this, so the rig has to stay where it was built. The subscription
        // is kept in a member for as long as bounces are to be recorded.
        bounces.push_back(hub.Subscribe<BounceWinPointsSignal>([this](const BounceWinPointsSignal& s) { bounced.push_back(s.IsLeft); }));
    }
    ~MarksRig() { LocalizationTable::Current().Clear(); }
    // Marks of the type on screen.
    template <class T>
    std::vector<T*> Shown() {
        // A mark counts only if it has the component, is active in the hierarchy and sits directly
        // under the UI root. One that was switched off or moved elsewhere is left out, so an empty
        // list means "gone from the screen", not "destroyed".
        std::vector<T*> out;
        for (Engine::GameObject* o : world.Objects())
            if (auto* v = o->GetComponent<T>(); v != nullptr && o->activeInHierarchy() && o->transform().parent() == director.UIRoot) out.push_back(v);
        return out;
    }

    // Members are built in declaration order and destroyed in reverse. The director is initialised
    // from the hub, pool, templates, bars and tweens, so it must stay below them; it is then also
    // destroyed before them.
    Signals::SignalHub hub{loop, "battle"};
    std::shared_ptr<MarkPool> pool = BaseSceneObjectsPool::Create<MarkPool>(factory);
    MarkTemplates templates{templateStore};
    Bars bars;
    Engine::TweenManager tweens{loop};
    BattleMarksDirector director{world, *pool, templates, hub, bars, tweens};
    std::vector<Signals::SignalSubscription> bounces;
    std::vector<bool> bounced;
};

// An owner whose position is that of a scene object. With no transform set it reports the origin
// instead of dereferencing null.
struct Owner final : IMarkOwnable {
    [[nodiscard]] Engine::Transform* GetOwnerTransform() const override { return transform.Get(); }
    [[nodiscard]] Engine::Vector3 GetShowPosition() const override { return transform ? transform->position() : Engine::Vector3{}; }
    Engine::Ref<Engine::Transform> transform;
};

TEST(BattleMarksTest, WinPointsAreShownWithOneDecimalTiesToEven) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.25 and 0.75 are exact in binary, so they are true ties: 0.25 goes to the even digit 2 and
    // 0.75 to the even digit 8. The values 3 and 12.04 show that a zero decimal is not written.
    for (const Case c : {Case{2.46f, "2.5"}, Case{0.25f, "0.2"}, Case{3, "3"}, Case{0.75f, "0.8"}, Case{12.04f, "12"}})
        EXPECT_EQ(BattleMarksDirector::WinPointsText(c.value), c.text) << c.value;
}

TEST(BattleMarksTest, APopupIsCentredInItsColourAndGoesAfterItsLength) {
    MarksRig rig;
    ASSERT_NE(rig.director.ShowDoubleManaPopup(), nullptr);
    auto shown = rig.Shown<BattleMarkTextView>();
    ASSERT_EQ(shown.size(), 1u);
    BattleMarkTextView& view = *shown.front();
    const UI::Text& text = *view.gameObject().GetComponent<UI::Text>();
    EXPECT_EQ(text.text, "Double mana!");
    EXPECT_EQ(text.color, (Mathf::Color{0.3f, 0.9f, 1, 1}));
    EXPECT_FLOAT_EQ(text.fontSize, 30);
    EXPECT_EQ(view.transform().position(), (Engine::Vector3{500, 400, 0}));
    // The clip is fitted to the mark's 1.5 s: 0.75 / 1.5 is one half, and half of 2 s is 1.0. At
    // its own speed it would stand at 0.75.
    rig.Frame(0.75);
    EXPECT_NEAR(view.gameObject().GetComponent<Engine::Animation>()->time(), 1.0f, 1e-5);  // half of the 2 s clip
    // The total is now 1.51 s, just past the mark's length of 1.5 s.
    rig.Frame(0.76);
    EXPECT_TRUE(rig.Shown<BattleMarkTextView>().empty());
}

TEST(BattleMarksTest, TheTutorialLockWarningShowsAtMostOncePerSecond) {
    MarksRig rig;
    // More than a second passes before the first call, so the result does not depend on how the
    // limit treats a clock that has just started.
    rig.Frame(1.2);
    rig.director.ShowLockedInTutorial();
    rig.Frame(0.5);
    rig.director.ShowLockedInTutorial();
    EXPECT_EQ(rig.Shown<BattleMarkTextView>().size(), 1u);
    // The calls fall at 1.2, 1.7 and 2.2 s. The second comes 0.5 s after the first and is dropped;
    // the third comes a full second after it and is shown. A dropped call must not restart the
    // wait, or the third would be only 0.5 s late and dropped too.
    rig.Frame(0.5);
    rig.director.ShowLockedInTutorial();
    // Two marks are counted because the first is 1.0 s into its 1.5 s and still on screen.
    EXPECT_EQ(rig.Shown<BattleMarkTextView>().size(), 2u);
}

TEST(BattleMarksTest, NumberMarksRunOnGameTimeFollowTheirOwnerAndStopAfterTheBattle) {
    MarksRig rig;
    Engine::GameObject& unit = rig.world.CreateGameObject("Unit");
    Owner owner;
    owner.transform = &unit.transform();
    rig.loop.SetTimeScale(2);
    // A short frame runs first so that the doubled speed is already in force when the mark is
    // made.
    rig.Frame(0.01);
    rig.director.ShowHealthChange(owner, "-50", {1, 0, 0, 1}, 20, {0, 0, 0});
    ASSERT_EQ(rig.Shown<BattleMarkNumberView>().size(), 1u);
    BattleMarkNumberView& view = *rig.Shown<BattleMarkNumberView>().front();
    EXPECT_NEAR(view.transform().position().x, 500, 1e-3);
    EXPECT_NEAR(view.transform().position().y, 400, 1e-3);
    unit.transform().SetPosition({5, 0, 0});
    // This frame is 0.5 s of game time, half the mark's life, so the view is still there to be
    // read after its owner moved.
    rig.Frame(0.25);
    EXPECT_GT(view.transform().position().x, 500);  // it follows
    rig.Frame(0.25);  // 1 s of game time at speed 2
    EXPECT_TRUE(rig.Shown<BattleMarkNumberView>().empty());
    rig.hub.Fire(FinishBattleSignal{});
    // The screen was already empty before the signal, so the check below can fail only through a
    // mark made by this call.
    rig.director.ShowHealthChange(owner, "-5", {1, 0, 0, 1}, 20, {0, 0, 0});
    EXPECT_TRUE(rig.Shown<BattleMarkNumberView>().empty());
}

TEST(BattleMarksTest, TheOffsetFollowsTheCameraOnTheGroundPlane) {
    MarksRig rig;
    Engine::Camera& camera = *rig.world.MainCamera();
    camera.transform().SetLocalEulerAngles({45, 90, 0});  // tilted and turned a quarter about the vertical
    // An offset of one along X is expected to land along the camera's right direction on the
    // ground: x and z change by that vector's x and z, while y keeps the 2 it came with.
    const Engine::Vector3 p = BattleMarksDirector::OffsetShowPosition(rig.world, {1, 2, 3}, {1, 0, 0});
    const Engine::Vector3 right = camera.transform().rotation() * Engine::Vector3{1, 0, 0};
    EXPECT_NEAR(p.x - 1, right.x, 1e-4);
    EXPECT_NEAR(p.z - 3, right.z, 1e-4);
    EXPECT_FLOAT_EQ(p.y, 2);
    // After a quarter turn the camera's right lies along world Z, so z moves by about 1. An offset
    // added in world axes would leave z at 3 and fail here.
    EXPECT_GT(std::abs(p.z - 3), 0.99f);  // not along the world X axis
}

TEST(BattleMarksTest, TheWinPointRewardFliesIntoItsBarBouncesItAndGoes) {
    MarksRig rig;
    rig.director.ShowRewardWinPoints({0, 0, 0}, 2.46f, 1, false);  // no right bar: skipped
    EXPECT_TRUE(rig.Shown<BattleMarkSquadWinPointsView>().empty());
    rig.director.ShowRewardWinPoints({0, 0, 0}, 2.46f, 1, true);
    auto shown = rig.Shown<BattleMarkSquadWinPointsView>();
    ASSERT_EQ(shown.size(), 1u);
    BattleMarkSquadWinPointsView& view = *shown.front();
    EXPECT_EQ(view.Text(), "2.5");
    EXPECT_EQ(view.transform().Find("Background")->gameObject().GetComponent<UI::Image>()->color, (Mathf::Color{1, 0, 0, 1}));
    EXPECT_TRUE(view.transform().Find("WinPointFx")->gameObject().GetComponent<Engine::Animation>()->isPlaying());
    // Called by hand instead of waiting for the flight. The signal must carry the side the mark
    // was shown for, here the left.
    view.OnBounce();
    EXPECT_EQ(rig.bounced, std::vector<bool>{true});
    // Arrival and removal are checked apart: 24 frames of 0.05 s bring the mark to the bar, where
    // it is still shown but its flying effect is switched off. Nine more make 1.65 s, by which
    // time it has left the screen.
    for (int i = 0; i < 24; ++i) rig.Frame(0.05);  // 1.2 s: at the bar
    EXPECT_NEAR(view.transform().localPosition().x, 100, 1e-3);
    EXPECT_NEAR(view.transform().localPosition().y, 700, 1e-3);
    EXPECT_FALSE(view.transform().Find("WinPointFx")->gameObject().GetComponent<Engine::Animation>()->enabled());
    EXPECT_EQ(rig.Shown<BattleMarkSquadWinPointsView>().size(), 1u);
    for (int i = 0; i < 9; ++i) rig.Frame(0.05);  // 1.65 s
    EXPECT_TRUE(rig.Shown<BattleMarkSquadWinPointsView>().empty());
}

TEST(BattleMarksTest, AMissingTemplateSkipsTheMark) {
    MarksRig rig;
    // The mark templates were registered as downloadable, so this leaves the director with nothing
    // to build from. It must return null, and the single logged name shows that it asked once and
    // did not try again.
    rig.templateStore.ClearDownloadable();
    EXPECT_EQ(rig.director.ShowDoubleManaPopup(), nullptr);
    EXPECT_EQ(rig.templates.asked, std::vector<std::string>{"BattleMarkTextView"});
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
