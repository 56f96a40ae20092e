// The battle scope built by its installer under an application scope that binds the ports.
#include <gtest/gtest.h>

#include "BattleTestKit.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

struct NoTemplates final : IEntityViewTemplates {
    [[nodiscard]] const Engine::GameObject* TemplateFor(const SimKit::Frame&, SimKit::EntityHandle) override { return nullptr; }
};

TEST(BattleInstallerTest, TheBattleScopeStartsWithItsEagerTrackerAndEndsWithTheTimeScaleAtOne) {
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    DI::DiContainer app{loop, "ProjectContext"};
    Signals::SignalHub& appHub = app.InstallSignalHub();
    appHub.DeclareSignal<BattleSceneLoadedSignal>();
    appHub.DeclareSignal<ToLobbySignal>();
    appHub.DeclareSignal<UpdateArmyBotControlSignal>().OptionalSubscriber();
    appHub.DeclareSignal<UpdateBattleSpeedSignal>().OptionalSubscriber();
    appHub.DeclareSignal<AllClientsReadySignal>().OptionalSubscriber();
    appHub.DeclareSignal<PlayerEmojiSignal>().OptionalSubscriber();
    appHub.DeclareSignal<OnSquadDefeatSignal>().OptionalSubscriber();
    appHub.DeclareSignal<OnLocalPlayerInitSignal>().OptionalSubscriber();
    appHub.DeclareSignal<OnUnitDefeatSignal>().OptionalSubscriber();
    appHub.DeclareSignal<StartBattleSignal>().OptionalSubscriber();
    appHub.DeclareSignal<FinishBattleSignal>();
    appHub.DeclareSignal<OnApplyCardLocalPlayerSignal>().OptionalSubscriber();
    ScriptedGame game;
    RunnerSession session{BuiltInAssets()};
    ScriptedPlayer player;
    ScriptedMeta meta;
    ScriptedStatistics statistics;
    ScriptedCues cues;
    FrameWarmer warmer{loop};
    NoSpells spells;
    HandLock hand;
    TutorialSettings tutorials;
    TempPrefs prefs;
    NoTemplates templates;
    app.BindInstance<IBattleGameInfo>(Borrow<IBattleGameInfo>(game));
    app.BindInstance<IBattleSession>(Borrow<IBattleSession>(session));
    app.BindInstance<IBattlePlayerSource>(Borrow<IBattlePlayerSource>(player));
    app.BindInstance<IBattleMetaServices>(Borrow<IBattleMetaServices>(meta));
    app.BindInstance<IBattleStatisticsCollector>(Borrow<IBattleStatisticsCollector>(statistics));
    app.BindInstance<IBattlePresentationCues>(Borrow<IBattlePresentationCues>(cues));
    app.BindInstance<IDeckWarmer>(Borrow<IDeckWarmer>(warmer));
    app.BindInstance<ISpellViews>(Borrow<ISpellViews>(spells));
    app.BindInstance<IHandTutorialLock>(Borrow<IHandTutorialLock>(hand));
    app.BindInstance<ITutorialSettingsSource>(Borrow<ITutorialSettingsSource>(tutorials));
    app.BindInstance<IEntityViewTemplates>(Borrow<IEntityViewTemplates>(templates));
    app.BindInstance<Engine::World>(Borrow(world));
    app.BindInstance<Prefs::PrefsStore>(Borrow(*prefs.store));
    ASSERT_TRUE(app.Start().empty());

    {
        DI::DiContainer battle{loop, "Battle", &app};
        battle.AddInstaller(std::make_shared<BattleInstaller>());
        const auto errors = battle.Start();
        ASSERT_TRUE(errors.empty()) << errors.front();
        Signals::SignalHub& hub = *battle.Hub();
        EXPECT_TRUE(hub.IsDeclared<PlayerDeckWarmedSignal>());
        EXPECT_TRUE(hub.IsDeclared<OnBuildingDestroyedSignal>());
        EXPECT_FALSE(appHub.IsDeclared<PlayerDeckWarmedSignal>());
        auto tracker = battle.Resolve<BattleClientReadyTracker>();
        hub.Fire(BattleSceneLoadedSignal{});  // an application signal reaches the battle's tracker
        EXPECT_TRUE(tracker->IsReady(2));
        auto manager = battle.Resolve<BattleManager>();
        EXPECT_EQ(battle.Resolve<Troops::ITroopRegistry>().get(), static_cast<Troops::ITroopRegistry*>(manager.get()));
        EXPECT_EQ(battle.Resolve<IArmyModel>().get(), static_cast<IArmyModel*>(manager.get()));
        loop.SetTimeScale(3);
        battle.End();
    }
    loop.RunFrame(0.016);
    EXPECT_EQ(loop.TimeScale(), 1.0f);  // the battle manager's disposal
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
