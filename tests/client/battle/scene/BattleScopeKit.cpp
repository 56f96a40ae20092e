// The battle scope's application side in a test: the application scope's bindings and the battle scope.
// The quiet services compile in BattleScopeQuiet.cpp, the content's templates and the factories in
// BattleScopeTemplates.cpp.
#include "BattleScopeKit.h"

#include "client/battle/scene/installer/BattleInstaller.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "client/ui/common/UIDataProvider.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::Battle::Testing {

// Sets up a parent container in the place of the running application and, on request, a battle
// container as its child. The constructor declares the signals, binds the rig's members and the
// quiet services, and starts the parent; StartBattle then builds the child with the two
// installers. The bound members are only lent, so the rig must outlive both containers' use of
// them. Taking down goes the other way, child before parent.
BattleScopeRig::BattleScopeRig() : quiet(MakeQuiet()) {
        DeclareApplicationBattleSignals(app.InstallSignalHub());
        app.Hub()->DeclareSignal<UpdateActivePanelUISignal>().OptionalSubscriber();
        app.Hub()->DeclareSignalWithId<bool>("OnApplicationFocus");
        app.Hub()->DeclareSignal<GameRestartedSignal>().OptionalSubscriber();
        app.Hub()->DeclareSignal<AutoLevelGraphicsQualitySetSignal>().OptionalSubscriber();
        app.Hub()->DeclareSignal<FinishBattleAnalyticsSignal>().OptionalSubscriber();
        app.Hub()->DeclareSignal<StartBattleAnalyticsSignal>().OptionalSubscriber();
        app.BindInstance(Held(rig.world));
        app.BindInstance(Held(*prefs.store));
        app.BindInstance(Held(templates));
        app.BindInstance(Held(assets));
        app.BindInstance(Held(provider));
        app.BindInstance(Held(tweens));
        // The reader is a temporary, so it is given a shared copy of its own where the members
        // around it are only lent.
        app.BindInstance(std::make_shared<TemplatesProvider::TemplateReader>(Reader()));
        app.BindInstance<IBattleGameInfo>(Held<IBattleGameInfo>(game));
        // This is the rig's own session, so a test that starts `session` drives the same one the
        // battle scope resolves.
        app.BindInstance<IBattleSession>(Held<IBattleSession>(session));
        app.BindInstance<IBattlePlayerSource>(Held<IBattlePlayerSource>(player));
        app.BindInstance<IBattleMetaServices>(Held<IBattleMetaServices>(meta));
        app.BindInstance<ITutorialSettingsSource>(Held<ITutorialSettingsSource>(tutorials));
        BindQuietServices();
        app.BindInstance(std::make_shared<UI::Common::UIDataProvider>(assets));
        // One LayerPorts object stands behind these four interfaces, so panels opened and games
        // finished are noted in one place.
        app.BindInstance<UI::IGameStateDirector>(Held<UI::IGameStateDirector>(layer));
        app.BindInstance<Screens::IBattleGameFinisher>(Held<Screens::IBattleGameFinisher>(layer));
        app.BindInstance<Screens::IBattleTopLayer>(Held<Screens::IBattleTopLayer>(layer));
        app.BindInstance<Screens::ICountdownMetaInfo>(Held<Screens::ICountdownMetaInfo>(layer));
        BindFactories();
        // All the bindings above come before this start. Errors fail the test but do not stop the
        // constructor.
        EXPECT_TRUE(app.Start().empty());
        templates.Add(Halvrek::UI::TemplateStore::UIRoot, Halvrek::UI::TemplateSource::BuiltIn, [](Engine::GameObject& root) {
            root.AddComponent<Halvrek::UI::Canvas>();
            root.AddComponent<Halvrek::UI::CanvasScaler>();
        });
        // The catalogue over the content folder must be ready before a battle scope asks for its
        // templates.
        EXPECT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
    }
// The battle container holds a pointer to `app` as its parent, so it goes first. The parent is
// ended next, and tasks still detached are destroyed last, while the loop and the world exist.
BattleScopeRig::~BattleScopeRig() {
        battle.reset();
        app.End();
        Tasks::DestroyDetachedTasks();
    }

// The scope is named "Battle", which tests look for, and has `app` as its parent. It stays in
// `battle` even when the start gives errors, so callers check that the returned list is empty. The
// settings installer gets no assets here; a test that needs some builds the container itself.
std::vector<std::string> BattleScopeRig::StartBattle() {
        battle = std::make_unique<DI::DiContainer>(rig.loop, "Battle", &app);
        battle->AddInstaller(std::make_shared<BattleInstaller>());
        battle->AddInstaller(std::make_shared<BattleSettingsInstaller>(BattleSettingsInstaller::Assets{}));
        return battle->Start();
    }

}  // namespace Halvrek::Client::Battle::Testing
