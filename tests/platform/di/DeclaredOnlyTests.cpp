/*
 * Checks that a container finds bindings by types that are incomplete here, both when they exist
 * and when they do not. The bind functions run in the other source file, while HasBinding, Resolve
 * and ResolveAll are instantiated in this one, so both sides must arrive at the same identity for
 * a type. Count and Value stand in for member calls, which an incomplete type does not allow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/di/DeclaredOnlyServices.h"

// Counter, ICounter and Unbound are only declared here: the container finds a service bound in another
// file by its declaration alone.
namespace Halvrek::DI::DeclaredOnly {
namespace {

struct DeclaredOnlyTest : ::testing::Test {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    // The loop is built from both clocks, so they have to be declared before it.
    Tasks::FrameLoop loop{realtime, wall};
};

TEST_F(DeclaredOnlyTest, AServiceBoundWhereItIsDefinedResolvesWhereItIsOnlyDeclared) {
    DiContainer app(loop, "application");
    DiContainer scene(loop, "scene", &app);
    BindCounter(app, 40);
    ASSERT_TRUE(app.Start().empty());
    ASSERT_TRUE(scene.Start().empty());
    EXPECT_TRUE(scene.HasBinding<Counter>());
    EXPECT_TRUE(scene.HasBinding<ICounter>());
    EXPECT_TRUE(scene.HasBinding<const ICounter>()); // top-level const names the same contract
    // The binding was made without an id, so asking with one does not find it.
    EXPECT_FALSE(scene.HasBinding<Counter>("other"));

    // One single behind both contracts, found from the child scope.
    auto counter = scene.Resolve<ICounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(Count(*counter), 41);
    // Resolved afresh, yet the count goes on from 41 to 42, so both calls reached the same object.
    EXPECT_EQ(Count(*scene.Resolve<ICounter>()), 42);
    EXPECT_EQ(Value(*scene.Resolve<Counter>()), 42);
    EXPECT_EQ(scene.ResolveAll<ICounter>().size(), 1u);
}

TEST_F(DeclaredOnlyTest, AMissingBindingOfADeclaredTypeIsAnErrorNamingItAndTheScope) {
    DiContainer app(loop, "application");
    BindCounter(app, 0);
    ASSERT_TRUE(app.Start().empty());
    EXPECT_FALSE(app.HasBinding<Unbound>());
    // TryResolve and ResolveAll answer with null and an empty list where Resolve throws.
    EXPECT_EQ(app.TryResolve<Unbound>(), nullptr);
    EXPECT_TRUE(app.ResolveAll<Unbound>().empty());
    try {
        (void)app.Resolve<Unbound>();
        FAIL() << "resolved a type nobody bound";
    } catch (const ResolutionException& e) {
        EXPECT_EQ(std::string(e.what()), "no binding of Halvrek.DI.DeclaredOnly.Unbound in scope application");
    }
    DiContainer scene(loop, "scene", &app);
    BindNeedsUnbound(scene);
    // Start returns the problem as text instead of throwing, and the message also names the
    // service that needed the missing type.
    EXPECT_EQ(scene.Start(), (std::vector<std::string>{"no binding of Halvrek.DI.DeclaredOnly.Unbound (needed by "
                                                        "Halvrek.DI.DeclaredOnly.NeedsUnbound) in scope scene or its parents"}));
    try {
        (void)app.Resolve<Counter>("named");
        FAIL() << "resolved an id nobody bound";
    } catch (const ResolutionException& e) {
        EXPECT_EQ(std::string(e.what()), "no binding of Halvrek.DI.DeclaredOnly.Counter with id \"named\" in scope application");
    }
}

} // namespace
} // namespace Halvrek::DI::DeclaredOnly
