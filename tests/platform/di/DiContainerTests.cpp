/*
 * Tests the container through a journal: the services write their creation, lifecycle calls and
 * destruction into it, and a test compares the entries with the exact order it expects. Containers
 * share the fixture's frame loop, so running a frame is what triggers the ticks of each started
 * scope. Child scopes take the parent as a constructor argument and look there for what they do
 * not bind themselves. Tests clear the journal between phases, so each comparison covers only the
 * latest phase.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"

namespace Halvrek::DI {
namespace {

// Shared by all tests of this file, so the fixture clears it before each one.
std::vector<std::string> journal;

struct IReceiver {
    virtual ~IReceiver() = default;
    virtual std::string Name() const = 0;
};

// Implements every lifecycle operation and writes each call into the journal.
template <int N>
struct Service : IReceiver, IInitializable, ITickable, ILateTickable, IDisposable {
    Service() { journal.push_back(Name() + " created"); }
    ~Service() override { journal.push_back(Name() + " destroyed"); }
    // N makes each instantiation a type of its own, so one test can bind several services and tell
    // them apart by name, such as S1 and S3.
    std::string Name() const override { return "S" + std::to_string(N); }
    void Initialize() override { journal.push_back(Name() + " Initialize"); }
    void Tick() override { journal.push_back(Name() + " Tick"); }
    void LateTick() override { journal.push_back(Name() + " LateTick"); }
    void Dispose() override { journal.push_back(Name() + " Dispose"); }
};

struct Plain {
    Plain() { journal.push_back("Plain created"); }
};

struct UserInfo {
    bool firstSession = true;
    std::string userId = "u-1";
};

struct Consumer {
    // Takes one single service, a list and a plain value, the three kinds of argument that
    // WithArguments has to supply in this order.
    Consumer(std::shared_ptr<Plain> plain, std::vector<std::shared_ptr<IReceiver>> receivers, bool activate)
        : plain(std::move(plain)), receivers(std::move(receivers)), activate(activate) {}
    std::shared_ptr<Plain> plain;
    std::vector<std::shared_ptr<IReceiver>> receivers;
    bool activate;
};

struct Missing {};
// Its dependency is left unbound by the tests, so a scope that binds this type cannot start.
struct NeedsMissing {
    explicit NeedsMissing(std::shared_ptr<Missing>) {}
};

struct DiTest : ::testing::Test {
    void SetUp() override { journal.clear(); }
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
};

TEST_F(DiTest, EagerAndLifecycleServicesStartInBindingOrderAndOnlyInterfaceBoundOnesGetCalls) {
    {
        DiContainer app(loop, "application");
        app.BindInterfacesAndSelfTo<Service<1>, IReceiver>().AsSingle().NonLazy(); // eager + lifecycle
        app.Bind<Service<2>>().AsSingle().NonLazy();                               // self: no lifecycle
        app.BindInterfacesAndSelfTo<Service<3>, IReceiver>().AsSingle();           // "start": lifecycle
        app.Bind<Plain>().AsSingle();                                              // first use
        app.Bind<Service<4>>().AsSingle();                                         // self, first use
        EXPECT_TRUE(app.Start().empty());
        // S2 is created because it is NonLazy but gets no Initialize, since it is bound only as
        // itself. S3 is created without NonLazy because it is bound under its lifecycle
        // interfaces. All creations come before the first Initialize.
        EXPECT_EQ(journal, (std::vector<std::string>{"S1 created", "S2 created", "S3 created", "S1 Initialize",
                                                     "S3 Initialize"}));
        journal.clear();
        loop.RunFrame(0.1);
        // Every Tick of the frame runs before the first LateTick.
        EXPECT_EQ(journal, (std::vector<std::string>{"S1 Tick", "S3 Tick", "S1 LateTick", "S3 LateTick"}));
        journal.clear();
        auto plain = app.Resolve<Plain>();
        // The second Resolve adds no entry to the journal, which shows that the single was created
        // once.
        EXPECT_EQ(app.Resolve<Plain>(), plain);
        auto s4 = app.Resolve<Service<4>>();
        EXPECT_EQ(journal, (std::vector<std::string>{"Plain created", "S4 created"})); // S4 never initialized
        journal.clear();
        // The test gives up its own references, so that the container holds the last ones and the
        // destruction of S4 shows up when the scope ends.
        s4.reset();
        plain.reset();
    }
    // Dispose for the interface-bound ones in reverse order, then release in reverse creation order.
    EXPECT_EQ(journal, (std::vector<std::string>{"S3 Dispose", "S1 Dispose", "S4 destroyed", "S3 destroyed",
                                                 "S2 destroyed", "S1 destroyed"}));
    journal.clear();
    loop.RunFrame(0.1);
    EXPECT_TRUE(journal.empty()); // no tick after the scope ended
}

TEST_F(DiTest, ConstructorInjectionListsIdsGettersAndInstances) {
    DiContainer app(loop, "application");
    app.BindInterfacesAndSelfTo<Service<1>, IReceiver>().AsSingle();
    app.BindInterfacesAndSelfTo<Service<2>, IReceiver>().AsSingle();
    app.Bind<Plain>().AsSingle();
    // The id tells this bool apart from the one bound as IsFirstSession below.
    app.BindInstance(true).WithId("ActivateAnalytics");
    auto info = std::make_shared<UserInfo>();
    // The container gets the same shared object the test holds, so the changes made to info
    // further down are visible through the getters.
    app.BindInstance(info);
    app.Bind<bool>().WithId("IsFirstSession").FromGetter<UserInfo>([](UserInfo& u) { return u.firstSession; });
    app.Bind<std::string>().WithId("UserId").FromGetter<UserInfo>([](UserInfo& u) { return u.userId; });
    // The arguments follow the constructor of Consumer: the single Plain, every IReceiver binding
    // as a list, and the bool with the given id.
    app.Bind<Consumer>().AsSingle().WithArguments<Plain, All<IReceiver>, Id<bool, "ActivateAnalytics">>();
    ASSERT_TRUE(app.Start().empty());
    auto consumer = app.Resolve<Consumer>();
    ASSERT_EQ(consumer->receivers.size(), 2u);
    EXPECT_EQ(consumer->receivers[0]->Name(), "S1");
    EXPECT_EQ(consumer->receivers[1]->Name(), "S2");
    // The list holds the same instance that the service's own type resolves to, not a second one
    // made for the interface.
    EXPECT_EQ(consumer->receivers[0], std::static_pointer_cast<IReceiver>(app.Resolve<Service<1>>()));
    EXPECT_EQ(consumer->plain, app.Resolve<Plain>());
    EXPECT_TRUE(consumer->activate);
    EXPECT_TRUE(app.ResolveValue<bool>("IsFirstSession"));
    info->firstSession = false;
    info->userId = "u-2";
    EXPECT_FALSE(app.ResolveValue<bool>("IsFirstSession")); // read on every request
    EXPECT_EQ(app.ResolveValue<std::string>("UserId"), "u-2");
    EXPECT_EQ(app.Resolve<UserInfo>(), info);
    EXPECT_THROW((void)app.Resolve<IReceiver>(), ResolutionException); // two bindings: ambiguous
}

TEST_F(DiTest, AMissingDependencyIsAnErrorNamingTheTypeAndTheScopeAndNothingIsCreated) {
    DiContainer app(loop, "application");
    DiContainer scene(loop, "StartScene", &app);
    scene.Bind<Service<1>>().AsSingle().NonLazy();
    scene.Bind<NeedsMissing>().AsSingle().WithArguments<Missing>();
    const auto errors = scene.Start();
    // The missing type is reported once, and the text names it, the service that needs it and the
    // scope.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Missing"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("NeedsMissing"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("StartScene"), std::string::npos) << errors[0];
    // Not even the NonLazy Service<1> was created, so the bindings are checked before anything is
    // built.
    EXPECT_TRUE(journal.empty());
    try {
        (void)app.Resolve<Missing>();
        FAIL();
    } catch (const ResolutionException& e) {
        // The throwing lookup names the scope that was asked, here the parent and not StartScene.
        EXPECT_NE(std::string(e.what()).find("application"), std::string::npos);
    }
    EXPECT_EQ(app.TryResolve<Missing>(), nullptr);
}

TEST_F(DiTest, AChildScopeReBindsResolvesListsAcrossScopesAndEndsAlone) {
    DiContainer app(loop, "application");
    app.BindInterfacesAndSelfTo<Service<1>, IReceiver>().AsSingle();
    app.Bind<Plain>().AsSingle();
    ASSERT_TRUE(app.Start().empty());
    auto appPlain = app.Resolve<Plain>();
    journal.clear();
    {
        DiContainer lobby(loop, "Lobby", &app);
        lobby.Bind<Plain>().AsSingle(); // re-bound for this scope
        lobby.BindInterfacesAndSelfTo<Service<2>, IReceiver>().AsCached();
        ASSERT_TRUE(lobby.Start().empty());
        // The lobby's own binding hides the parent's, and the parent keeps its instance.
        EXPECT_NE(lobby.Resolve<Plain>(), appPlain);
        EXPECT_EQ(app.Resolve<Plain>(), appPlain);
        EXPECT_EQ(lobby.Resolve<Service<1>>(), app.Resolve<Service<1>>()); // from the parent
        auto all = lobby.ResolveAll<IReceiver>();
        ASSERT_EQ(all.size(), 2u);
        // The scope's own bindings come first in the list and the parent's follow, while the
        // parent's list does not see the child's service.
        EXPECT_EQ(all[0]->Name(), "S2");
        EXPECT_EQ(all[1]->Name(), "S1");
        EXPECT_EQ(app.ResolveAll<IReceiver>().size(), 1u);
        journal.clear();
        loop.RunFrame(0.1);
        // Ticks run the other way round from the list: the parent scope, started first, ticks
        // before its child.
        EXPECT_EQ(journal, (std::vector<std::string>{"S1 Tick", "S2 Tick", "S1 LateTick", "S2 LateTick"}));
        journal.clear();
    }
    // Only the lobby's service is disposed of; S1 belongs to the parent and goes on ticking in the
    // next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"S2 Dispose", "S2 destroyed"}));
    journal.clear();
    loop.RunFrame(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"S1 Tick", "S1 LateTick"}));
}

TEST_F(DiTest, SinglesShareAnInstanceAcrossBindingsFactoriesBuildAndInject) {
    DiContainer app(loop, "application");
    app.Bind<Plain>().AsSingle();
    // A second binding of the same type under an id; AsSingle still gives one instance for both,
    // as the comparison below shows.
    app.Bind<Plain>().WithId("again").AsSingle();
    app.BindInterfacesTo<Service<1>, IReceiver>().AsCached();
    // The factory receives the container along with the caller's argument, so it can mix resolved
    // services with a value known only at the time of creation.
    app.BindFactory<Consumer, bool>([](DiContainer& c, bool activate) {
        return std::make_shared<Consumer>(c.Resolve<Plain>(), c.ResolveAll<IReceiver>(), activate);
    });
    ASSERT_TRUE(app.Start().empty());
    EXPECT_EQ(app.Resolve<Plain>(), app.Resolve<Plain>("again"));
    auto factory = app.Resolve<Factory<Consumer, bool>>();
    auto a = factory->Create(true);
    auto b = factory->Create(false);
    // Each Create builds a new consumer, while the injected Plain is shared between them.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activate);
    EXPECT_FALSE(b->activate);
    EXPECT_EQ(a->plain, b->plain);
    ASSERT_EQ(a->receivers.size(), 1u);
    EXPECT_THROW((void)app.Resolve<Service<1>>(), ResolutionException); // bound under its interface only
    // Bound after Start, and still found by the lookup that follows.
    app.BindInstance(false).WithId("flag");
    // Consumer itself has no binding here, only its factory has. Instantiate builds one directly
    // from the listed arguments.
    auto made = app.Instantiate<Consumer, Plain, All<IReceiver>, Id<bool, "flag">>();
    EXPECT_FALSE(made->activate);
    EXPECT_EQ(made->plain, a->plain);
}

} // namespace
} // namespace Halvrek::DI

namespace Halvrek::DI {
namespace {

// Ends its whole scope from inside its Tick, as a scene change started by a service would.
struct SceneEnder : ITickable {
    std::function<void()> endScene;
    void Tick() override { endScene(); }
};

TEST_F(DiTest, ATickThatEndsItsOwnScopeStopsTheRemainingTicks) {
    auto scope = std::make_unique<DiContainer>(loop, "Battle");
    scope->BindInterfacesAndSelfTo<SceneEnder>().AsSingle();
    // Bound after SceneEnder, so its Tick would be next in the frame when the scope ends.
    scope->BindInterfacesAndSelfTo<Service<1>, IReceiver>().AsSingle();
    ASSERT_TRUE(scope->Start().empty());
    // The lambda captures the scope by reference and resets it, so the container is destroyed
    // while the loop is still inside its tick. The pointer returned by Resolve is a temporary and
    // does not keep the service alive beyond this statement.
    scope->Resolve<SceneEnder>()->endScene = [&] { scope.reset(); };
    journal.clear();
    loop.RunFrame(0.1); // the sanitizers catch a Tick on a destroyed service
    EXPECT_EQ(scope, nullptr);
    // There is no "S1 Tick": the service was disposed of and destroyed before its turn, and the
    // loop left it out.
    EXPECT_EQ(journal, (std::vector<std::string>{"S1 Dispose", "S1 destroyed"}));
    // One more frame checks that the loop can go on running once the scope is gone.
    loop.RunFrame(0.1);
}

} // namespace
} // namespace Halvrek::DI
