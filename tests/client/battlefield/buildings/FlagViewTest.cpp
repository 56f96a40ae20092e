/*
 * Tests the flag view in both battle modes, flag capture and win points. BuildFlag assembles one
 * model with UI, cloth, flag clips and swords that serves both templates. Make sets the mode,
 * spawns the view and runs one update, which loads the model; changes of state are picked up by
 * the updates after it. Tests write the Flag component through State, update the view again and
 * compare objects, clips and the signals collected by the fixture. Team 0 is the local side, team
 * 1 the opponent, and -1 stands for no team.
 */
#include <gtest/gtest.h>

#include "client/battlefield/buildings/FlagView.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/ui/Canvas.h"
#include "sim/schema/frame/FrameGlobals.h"
#include "sim/schema/frame/events/EventFlagBroughtWinPoint.h"
#include "tests/client/battlefield/buildings/BuildingsRig.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Client::Battle {
namespace {

using namespace Halvrek::Systems;

struct Loader final : IViewTemplateLoader {
    explicit Loader(UI::TemplateStore& store) : store(store) {}
    const Engine::GameObject* LoadTemplateByKey(const std::string& key) override {
        // Recorded before the lookup, so a key without a template shows up as well.
        loaded.push_back(key);
        return store.Get(key);
    }
    UI::TemplateStore& store;
    std::vector<std::string> loaded;
};

struct Flags final : IBattleFlags {
    std::vector<FlagView*> added;
    void AddFlag(FlagView& flag) override { added.push_back(&flag); }
};

Engine::Animation& Player(Engine::GameObject& root, const std::string& name, std::vector<Engine::Animation::Clip> clips) {
    Engine::GameObject& o = root.world().CreateGameObject(name);
    o.transform().SetParent(&root.transform());
    auto& a = o.AddComponent<Engine::Animation>();
    // A clip is a name and a length in seconds; the tests run slightly longer than that length to
    // see a clip end.
    a.clips = std::move(clips);
    return a;
}
Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, bool rect = false) {
    Engine::GameObject& o = rect ? parent.world().CreateUIObject(name) : parent.world().CreateGameObject(name);
    o.transform().SetParent(&parent.transform());
    return o;
}

void BuildFlag(Engine::GameObject& root) {
    auto& links = root.AddComponent<FlagLinks>();
    // Deduces the component type from its argument, so each link gets a reference of the matching
    // type made against root.
    auto ref = [&root](auto& component) { return ChildRef<std::remove_reference_t<decltype(component)>>::To(root, component); };
    auto& ui = links._ui;
    ui._root = ref(Child(root, "ui").transform());
    ui._struggleGO.push_back(ref(Child(root, "contest").transform()));
    ui._flagMeshRenderer = ref(Child(root, "cloth").AddComponent<Engine::MeshRenderer>());
    ui._neutralFlagMaterial = "neutral";
    ui._struggleFlagMaterial = "struggle";
    // Indexed by side, own first and enemy second, like the colours and the sword lists below.
    ui._teamFlagMaterial = {"own", "enemy"};
    Engine::GameObject& capture = Child(root, "capture", true);
    ui._captureRoot = ref(capture.transform());
    ui._captureProgressImage = ref(Child(capture, "bar", true).AddComponent<UI::Image>());
    ui._captureProgressTeamColors = {Mathf::Color{0, 0, 1, 1}, Mathf::Color{1, 0, 0, 1}};
    ui._captureTimerText = ref(Child(capture, "timer", true).AddComponent<UI::Text>());
    Engine::GameObject& point = Child(root, "point", true);
    point.AddComponent<UI::CanvasGroup>();
    // Starts hidden, so an active point marker later on is the view's doing.
    point.SetActive(false);
    ui._pointRectTransform = ref(point.transform());
    ui._rootSwordInStoneTransform = ref(Child(root, "sword").transform());
    auto& anim = links._animData;
    // Each clip lasts 0.5 s at speed 1 and 0.25 s at the capture speed of 2 set below.
    anim._flagAnimation = ref(Player(root, "flag", {{"enter", 0.5f}, {"exit", 0.5f}, {"blue", 0.5f}, {"red", 0.5f}, {"neutral", 0.5f}, {"contest", 0.5f}}));
    anim._entranceToTheFlagAreaAnimCode = "enter";
    anim._exitFromTheFlagAreaAnimCode = "exit";
    anim._transitionToBlueStateAnimCode = "blue";
    anim._transitionToRedStateAnimCode = "red";
    anim._transitionToNeutralStateAnimCode = "neutral";
    anim._transitionToStruggleStateAnimCode = "contest";
    anim._captureFlagAnimationSpeed = 2;
    anim._struggleAnimation = ref(Player(root, "struggle", {{"shake", 0.4f}}));
    Engine::GameObject& ownSide = Child(root, "own-side");
    Engine::GameObject& enemySide = Child(root, "enemy-side");
    // Both sides start hidden, so the one a test finds active was switched on by the view.
    ownSide.SetActive(false);
    enemySide.SetActive(false);
    anim._rootSwordInStoneGO = {ref(ownSide.transform()), ref(enemySide.transform())};
    // Both swords get the same clips, so the tests tell the sides apart by object and not by clip
    // name. The 1 s of the rise is the time in which a brought point shows no tick.
    const std::vector<Engine::Animation::Clip> swordClips = {{"rise", 1.0f}, {"sink", 1.0f}, {"tick", 0.3f}};
    anim._swordInStoneAnimation = {ref(Player(ownSide, "own-sword", swordClips)), ref(Player(enemySide, "enemy-sword", swordClips))};
    anim._activationSwordInStoneAnimCode = "rise";
    anim._deactivationSwordInStoneAnimCode = "sink";
    anim._tickSwordInStoneAnimCode = "tick";
}

struct FlagViews : Testing::BuildingsRig {
    std::shared_ptr<Loader> loader;
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();
    std::shared_ptr<Engine::TweenManager> tweens = std::make_shared<Engine::TweenManager>(loop);
    std::vector<UpdateFlagStatusSignal> statuses;
    std::vector<OnFlagCapturedSignal> captures;
    std::vector<Signals::SignalSubscription> subscriptions;
    SimKit::EntityHandle entity;

    void BindMore() override {
        loader = std::make_shared<Loader>(templates);
        container.BindInstance<IViewTemplateLoader>(loader);
        container.BindInstance<IBattleFlags>(flags);
        container.BindInstance(tweens);
    }
    void SetUp() override {
        BuildingsRig::SetUp();
        auto hub = container.Resolve<Signals::SignalHub>();
        hub->DeclareSignal<UpdateFlagStatusSignal>().OptionalSubscriber();
        hub->DeclareSignal<OnFlagCapturedSignal>().OptionalSubscriber();
        subscriptions.push_back(hub->Subscribe<UpdateFlagStatusSignal>([this](const UpdateFlagStatusSignal& s) { statuses.push_back(s); }));
        subscriptions.push_back(hub->Subscribe<OnFlagCapturedSignal>([this](const OnFlagCapturedSignal& s) { captures.push_back(s); }));
        MakeFrame();
        templates.Add("Map/Flag", UI::TemplateSource::Downloadable, BuildFlag, false);
        // Two keys share one build function; the list in Loader then tells which of them the view
        // asked for.
        templates.Add("Map/Sword", UI::TemplateSource::Downloadable, BuildFlag, false);
        templates.Add("Views/Flag", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<SimEntityView>();
            auto& view = root.AddComponent<FlagView>();
            view._flagTemplateKey = "Map/Flag";
            view._swordInStoneTemplateKey = "Map/Sword";
        }, false);
        entity = frame->Create();
        Flag flag;
        // 0 is a real team, so a flag without invader or owner has to say -1.
        flag.IdInvader = -1;
        flag.IdOwner = -1;
        flag.IdOwnerProgress = -1;
        frame->Add<Flag>(entity, flag);
    }
    // Gives a reference into the frame's own component, so a write reaches the view with its next
    // UpdateFromFrame.
    Flag& State() { return *frame->TryGetPointer<Flag>(entity); }
    FlagView* Make(BattleMode mode = BattleMode::FlagCapture) {
        // Set before the view exists, because the mode decides which template it loads: Map/Flag
        // for FlagCapture, Map/Sword for WinPoints.
        frame->Global<FrameGlobals>().BattleMode = mode;
        auto* view = Spawn("Views/Flag", entity).GetComponent<FlagView>();
        view->UpdateFromFrame(*frame);
        return view;
    }
    // Dereferences the search result, so the view needs its links and the name has to exist in the
    // model.
    Engine::GameObject& Part(FlagView& view, const std::string& name) { return *FindBelow(view.Links()->gameObject(), name); }
    static Engine::GameObject* FindBelow(Engine::GameObject& o, const std::string& name) {
        // Searches depth first, starting with the object itself, and the first match wins; names
        // in BuildFlag therefore have to stay unique.
        if (o.name() == name) return &o;
        for (Engine::Transform* c : o.transform().children())
            if (Engine::GameObject* f = FindBelow(c->gameObject(), name)) return f;
        return nullptr;
    }
    Engine::Animation& FlagClips(FlagView& view) { return *Part(view, "flag").GetComponent<Engine::Animation>(); }
};

TEST_F(FlagViews, TheCaptureBarShowsOnlyAPartialProgressInTheCapturingTeamsColour) {
    FlagView* view = Make();
    ASSERT_TRUE(view->IsInitialized());
    EXPECT_EQ(loader->loaded, std::vector<std::string>{"Map/Flag"});
    EXPECT_EQ(flags->added, std::vector<FlagView*>{view});
    auto* bar = Part(*view, "bar").GetComponent<UI::Image>();
    auto* timer = Part(*view, "timer").GetComponent<UI::Text>();
    struct Case {
        double progress;
        int32_t invader, progressTeam, timeLeft;
        bool root, shown;
        std::string text;
        Mathf::Color colour;
    };
    // The rows run on one view in this order. At 1.0 the capture root is hidden, at 0.0 it is
    // shown without the bar. In both the timer keeps the 7s of the second row although TimeLeft is
    // 0, so the text is written for partial progress only.
    const std::vector<Case> cases = {
        {0.5, 1, 1, 3, true, true, "3s", {1, 0, 0, 1}},
        {0.25, 0, 0, 7, true, true, "7s", {0, 0, 1, 1}},
        {1.0, 0, 0, 0, false, false, "7s", {0, 0, 1, 1}},
        {0.0, 0, 0, 0, true, false, "7s", {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        State().Progress = SchemaTest::Fp(c.progress);
        State().IdInvader = c.invader;
        State().IdOwnerProgress = c.progressTeam;
        State().TimeLeft = c.timeLeft;
        view->UpdateFromFrame(*frame);
        EXPECT_EQ(Part(*view, "capture").activeSelf(), c.root) << c.progress;
        EXPECT_EQ(bar->gameObject().activeSelf(), c.shown) << c.progress;
        EXPECT_EQ(timer->text, c.text) << c.progress;
        // A hidden bar may keep old values, so fill and colour count only while it is shown.
        if (c.shown) {
            EXPECT_FLOAT_EQ(bar->fillAmount, static_cast<float>(c.progress));
            EXPECT_EQ(bar->color, c.colour);
        }
    }
}

TEST_F(FlagViews, ClothAndContestMarkersFollowOwnerAndInvaders) {
    FlagView* view = Make();
    auto* cloth = Part(*view, "cloth").GetComponent<Engine::MeshRenderer>();
    struct Case {
        int32_t owner, invader;
        bool struggle;
        std::string material;
        bool contest;
    };
    // An invader that is also the owner raises no contest marker, while team 0 on the flag of team
    // 1 does and leaves the cloth to the owner. With IsStruggle set the cloth takes the struggle
    // material even though the flag has no owner.
    const std::vector<Case> cases = {{-1, -1, false, "neutral", false}, {0, -1, false, "own", false}, {1, 1, false, "enemy", false},
                                     {1, 0, false, "enemy", true},      {-1, 0, true, "struggle", true}};
    for (const Case& c : cases) {
        State().IdOwner = c.owner;
        State().IdInvader = c.invader;
        State().IsStruggle = c.struggle;
        view->UpdateFromFrame(*frame);
        EXPECT_EQ(cloth->sharedMaterial, c.material) << c.owner << " " << c.invader;
        EXPECT_EQ(Part(*view, "contest").activeSelf(), c.contest) << c.owner << " " << c.invader;
    }
}

TEST_F(FlagViews, ClipsReactToInvaderChangesOnceAndSpareTheCapturer) {
    FlagView* view = Make();
    // The first update after initialisation sees the untouched state and starts no clip, which
    // gives the later changes a quiet baseline.
    view->UpdateFromFrame(*frame);
    Engine::Animation& clips = FlagClips(*view);
    EXPECT_FALSE(clips.isPlaying());

    State().IdInvader = 1;
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(clips.playingClip(), "enter");
    EXPECT_FLOAT_EQ(clips.speed, 1);
    // Past the 0.5 s of the clip; the player is then disabled as well as stopped.
    Run(0.6);
    EXPECT_FALSE(clips.isPlaying());
    EXPECT_FALSE(clips.enabled());

    State().IdInvader = 0;  // a second team comes in: a contest
    State().IsStruggle = true;
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(clips.playingClip(), "contest");
    EXPECT_FLOAT_EQ(clips.speed, 2);
    // At speed 2 the 0.5 s clip needs 0.25 s, so it is over here.
    Run(0.3);
    State().IsStruggle = false;  // the contest ends, the invader stays the same
    view->UpdateFromFrame(*frame);
    // A clip started by the end of the contest at normal speed would still be running after 0.3 s
    // of its 0.5.
    Run(0.3);
    EXPECT_FALSE(clips.isPlaying());

}

TEST_F(FlagViews, AnInvaderThatCapturedTheFlagLeavesWithoutTheExitClip) {
    FlagView* view = Make();
    view->UpdateFromFrame(*frame);
    Engine::Animation& clips = FlagClips(*view);
    State().IdInvader = 1;
    view->UpdateFromFrame(*frame);
    Run(0.6);
    State().IdOwner = 1;  // the opponent captures: its clip, high priority
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(clips.playingClip(), "red");
    Run(0.3);
    State().IdInvader = -1;
    view->UpdateFromFrame(*frame);
    Run(0.3);
    EXPECT_FALSE(clips.isPlaying());
    // playingClip keeps the last name after the clip has stopped, so red shows that no exit clip
    // followed.
    EXPECT_EQ(clips.playingClip(), "red");

    State().IdInvader = 0;  // a local squad walks in and out again
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(clips.playingClip(), "enter");
    Run(0.6);
    State().IdInvader = -1;
    view->UpdateFromFrame(*frame);
    // Team 0 did not become the owner, so its leaving plays the exit clip that team 1 was spared.
    EXPECT_EQ(clips.playingClip(), "exit");
}

TEST_F(FlagViews, AFlagStartingOwnedReportsItsCaptureOnItsFirstUpdate) {
    State().IdOwner = 1;
    FlagView* view = Make();
    // Make has run one update, but that one went into initialising the view, so no capture is
    // reported yet.
    EXPECT_TRUE(captures.empty());
    view->UpdateFromFrame(*frame);
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].ownerId, 1);
    // The flag is identified by the index of its entity, not by the whole handle.
    EXPECT_EQ(captures[0].flagId, entity.Index);
    EXPECT_EQ(captures[0].localPlayerId, 0);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].IdOwner, 1);
    // With the owner unchanged the status goes out again and the capture does not: the first is
    // sent with each of these updates, the second on a change of owner.
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(captures.size(), 1u);
    EXPECT_EQ(statuses.size(), 2u);
    State().IdOwner = -1;
    view->UpdateFromFrame(*frame);
    ASSERT_EQ(captures.size(), 2u);
    // Losing the owner is a change too and is reported with -1.
    EXPECT_EQ(captures[1].ownerId, -1);
}

TEST_F(FlagViews, APointBroughtDuringTheSwordsActivationShowsNoTick) {
    FlagView* view = Make(BattleMode::WinPoints);
    EXPECT_EQ(loader->loaded, std::vector<std::string>{"Map/Sword"});
    // Without an owner, the own side is the one shown.
    EXPECT_TRUE(Part(*view, "own-side").activeSelf());
    view->UpdateFromFrame(*frame);
    Engine::GameObject& point = Part(*view, "point");
    EventFlagBroughtWinPoint brought;
    brought.EntityRef = entity;

    State().IdOwner = 1;  // the opponent takes the flag: its side rises
    view->UpdateFromFrame(*frame);
    EXPECT_FALSE(Part(*view, "own-side").activeSelf());
    EXPECT_TRUE(Part(*view, "enemy-side").activeSelf());
    auto* enemySword = Part(*view, "enemy-sword").GetComponent<Engine::Animation>();
    EXPECT_EQ(enemySword->playingClip(), "rise");
    // Raised right after the rise began, so the marker has to stay hidden.
    Raise(brought);
    EXPECT_FALSE(point.activeSelf());
    // 1.1 s covers the rise of 1 s, so the same event now shows the marker and starts the tick.
    Run(1.1);
    Raise(brought);
    EXPECT_TRUE(point.activeSelf());
    EXPECT_EQ(enemySword->playingClip(), "tick");
    Run(0.7);
    EXPECT_GT(point.transform().localScale().x, 0.0f);
    // 2.1 s after the event in total; the marker has played out by now, is hidden again and rests
    // at y 120.
    Run(1.4);
    EXPECT_FALSE(point.activeSelf());
    EXPECT_EQ(point.transform().localPosition(), (Engine::Vector3{0, 120, 0}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle
