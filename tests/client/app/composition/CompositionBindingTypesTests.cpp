/*
 * Checks which real class stands behind each shell contract, in the scope that binds it. The test
 * starts the application scope, runs frames until the start scene's scope has started, then builds
 * a table of deferred resolutions against the two scopes. One pass over the table compares dynamic
 * types and a second compares instances, so both the choice of class and the single lifetime are
 * covered. The checks after the table deal with what a row cannot express: two contracts sharing
 * one object, and the version the migrations see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "client/app/composition/ClientComposition.h"
#include "client/app/composition/ProfileAdapters.h"
#include "client/app/composition/AnalyticsAdapters.h"
#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/assets/ObjectsFactory.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/app/composition/ShellAdapters.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/shell/startup/StartSceneDirector.h"
#include "client/ui/top/TopUIConductor.h"
#include "client/web/AuthDirector.h"
#include "tests/client/app/composition/CompositionFixture.h"

namespace Halvrek::Client {
namespace {

using Tasks::FrameLoop;
using Testing::CompositionTest;

// What each binding of the real shell services resolves to, in the scope that binds it.
TEST_F(CompositionTest, EveryShellServiceResolvesToItsRealImplementation) {
    ASSERT_TRUE(StartSignedIn().empty());
    auto& app = client->Application();
    client->LoadStartScene();
    // The scene's scope starts some frames after the load, on the tenth in the start scene's own
    // test, so 20 frames leave room. Resolving from it has to wait for this.
    ASSERT_TRUE(RunUntil([&] { return client->SceneScope()->Started(); }, 20));
    // The rows keep this reference, so the start scene must stay loaded until the last row has
    // been checked.
    auto& start = *client->SceneScope();
    struct Row {
        const char* service;
        // The void pointer lets rows of different contracts share one table; it still shares
        // ownership and compares by address.
        std::function<std::shared_ptr<void>()> resolve;
        std::function<std::type_index()> dynamic; // of a fresh resolution
        std::type_index expected;
    };
    // Each row gets a copy of resolve in both lambdas, since the parameter itself is gone once row
    // returns. The type has to be read in a lambda of its own, because a void pointer no longer
    // knows its class.
    auto row = [](const char* service, auto resolve, std::type_index expected) {
        return Row{service, [resolve] { return std::shared_ptr<void>(resolve()); },
                   [resolve] {
                       // For a polymorphic contract typeid looks through the pointer at the
                       // object: ISettingsProvider gives StartSceneSettings. For a class without
                       // virtual functions it gives just the declared type.
                       auto object = resolve();
                       // A null result is reported as void, which no row expects, so it fails as a
                       // mismatch under the service's name instead of being dereferenced.
                       return object ? std::type_index(typeid(*object)) : std::type_index(typeid(void));
                   },
                   expected};
    };
    // Nothing is resolved while the table is built; the lambdas hold app and start by reference
    // and run in the loops below.
    const std::vector<Row> table{
        row("SettingsProvider", [&] { return app.Resolve<SettingsProvider>(); }, typeid(SettingsProvider)),
        row("ISettingsProvider", [&] { return app.Resolve<ISettingsProvider>(); }, typeid(StartSceneSettings)),
        row("IMigrationSceneFlow", [&] { return app.Resolve<IMigrationSceneFlow>(); }, typeid(MigrationSceneFlow)),
        row("ClientDataMigrationStep", [&] { return app.Resolve<ClientDataMigrationStep>(); }, typeid(ClientDataMigrationStep)),
        row("RemoteAssetProvider", [&] { return app.Resolve<RemoteAssetProvider>(); }, typeid(RemoteAssetProvider)),
        row("ObjectsFactory", [&] { return app.Resolve<ObjectsFactory>(); }, typeid(ObjectsFactory)),
        row("GraphicsQualityDirector", [&] { return app.Resolve<GraphicsQualityDirector>(); }, typeid(GraphicsQualityDirector)),
        row("ScenesDirector", [&] { return app.Resolve<ScenesDirector>(); }, typeid(ScenesDirector)),
        row("GameRestartDirector", [&] { return app.Resolve<GameRestartDirector>(); }, typeid(GameRestartDirector)),
        row("IRestartGamePanel", [&] { return app.Resolve<IRestartGamePanel>(); }, typeid(::Halvrek::UI::Common::TopUIConductor)),
        row("AudioDirector", [&] { return app.Resolve<AudioDirector>(); }, typeid(AudioDirector)),
        row("BattleAudioController", [&] { return app.Resolve<BattleAudioController>(); }, typeid(BattleAudioController)),
        row("UIAudioController", [&] { return app.Resolve<UIAudioController>(); }, typeid(UIAudioController)),
        row("BackgroundAudioController", [&] { return app.Resolve<BackgroundAudioController>(); }, typeid(BackgroundAudioController)),
        row("EffectsAudioController", [&] { return app.Resolve<EffectsAudioController>(); }, typeid(EffectsAudioController)),
        row("TemplatesFactory", [&] { return app.Resolve<TemplatesFactory>(); }, typeid(TemplatesFactory)),
        row("TemplatesProvider", [&] { return app.Resolve<TemplatesProvider>(); }, typeid(TemplatesProvider)),
        row("CommonSpritesProvider", [&] { return app.Resolve<CommonSpritesProvider>(); }, typeid(CommonSpritesProvider)),
        row("StartSceneDirector", [&] { return start.Resolve<StartSceneDirector>(); }, typeid(StartSceneDirector)),
        row("IGameRestartBlocker", [&] { return start.Resolve<IGameRestartBlocker>(); }, typeid(StartSceneDirector)),
        row("ContentDeliveryDirector", [&] { return start.Resolve<ContentDeliveryDirector>(); }, typeid(ContentDeliveryDirector)),
        row("IPlayerData", [&] { return start.Resolve<IPlayerData>(); }, typeid(StartScenePlayerData)),
        row("IUserInfoDirector", [&] { return start.Resolve<IUserInfoDirector>(); }, typeid(MigrationUserInfo)),
        // the sign-in, the settings download and the top layer, through the start scene's narrow views
        row("IAuthDirector", [&] { return start.Resolve<IAuthDirector>(); }, typeid(::Halvrek::Integrations::Auth::AuthDirector)),
        row("IBackendDirector", [&] { return start.Resolve<IBackendDirector>(); }, typeid(Network::BackendDirector)),
        row("ITopUIConductor", [&] { return start.Resolve<ITopUIConductor>(); }, typeid(::Halvrek::UI::Common::TopUIConductor)),
        // the settings-asset installer's objects are the provider's asset types
        row("RoomServiceSettings", [&] { return app.Resolve<RoomServiceSettings>(); }, typeid(RoomServiceSettings)),
        row("BattleLocationsSO", [&] { return app.Resolve<BattleLocationsSO>(); }, typeid(BattleLocationsSO)),
    };
    // Two separate objects of the right class would pass this loop; the next one tells them apart.
    for (const auto& r : table) EXPECT_EQ(r.dynamic(), r.expected) << r.service;
    // Single: every request gives the one instance.
    for (const auto& r : table) EXPECT_EQ(r.resolve(), r.resolve()) << r.service;
    // The table compares requests for one contract, while this compares two contracts. The cast
    // turns the conductor's pointer into its IRestartGamePanel base, whose address may differ from
    // that of the whole object.
    EXPECT_EQ(app.Resolve<IRestartGamePanel>().get(), static_cast<IRestartGamePanel*>(app.Resolve<::Halvrek::UI::Common::TopUIConductor>().get()));
    // The migrations see the running version as the recorded one when nothing is stored.
    EXPECT_EQ(app.Resolve<IUserInfoDirector>()->OldVersion(), app.Resolve<SettingsProvider>()->ReleaseVersion());
    // Without this, two empty strings would satisfy the comparison above.
    EXPECT_FALSE(app.Resolve<SettingsProvider>()->ReleaseVersion().empty());
}

} // namespace
} // namespace Halvrek::Client
