// The application scope's meta services over the model director, the client clock and the settings:
// apart from ProjectInstaller.cpp so that no one installer file compiles every binding.
#include "client/connection/MetaModelDirector.h"
#include "client/quests/WarPassSystem.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/DailyLoginDirector.h"
#include "client/services/NationsDirector.h"
#include "client/services/PlayerDataLoader.h"
#include "client/services/SpecialEventsManager.h"
#include "client/services/TimeDirector.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/app/composition/MetaServiceAdapters.h"
#include "client/app/composition/NamedMetaSignals.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Supplies the meta services with their inputs (the current model, signals, settings, random
// numbers and time) and then binds the services over those ports. The factories resolve one
// another on demand: asking for BattleVariantsDirector leads to the special events feed, from
// there to SpecialEventsManager, TimeDirector and the model holder. That chain must stay free of
// loops; TimeDirector, for one, cannot take IMetaClock, because the clock's own factory resolves
// TimeDirector.
void ProjectInstaller::BindMetaPorts(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<ModelFeed, IMetaModelHolder>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<Meta::MetaModelDirector>();
        return Keeping(std::make_unique<ModelFeed>(*c.Hub(), *director), director);
    });
    // Built from the hub alone: nothing is resolved, so there is no handle to give to Keeping.
    container.BindInterfacesTo<NamedMetaSignals, Services::IMetaSignalPort>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<NamedMetaSignals>(*c.Hub()); });
    container.BindInterfacesTo<GameSettingsSource, Services::IGameSettingsSource>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto provider = c.Resolve<SettingsProvider>();
        return Keeping(std::make_unique<GameSettingsSource>(*provider), provider);
    });
    // No factory is given, so the container has to construct this one itself.
    container.BindInterfacesTo<EngineSharedRandom, Services::ISharedRandom>().AsSingle();
    // The clock counts the loop's real time; before any model it starts from the device's UTC time.
    container.Bind<TimeDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        // The two functions below outlive this factory call, so they capture the loop's address by
        // value; capturing the local pointer by reference would leave them dangling. The loop is
        // not among the Keeping arguments and has to outlive the time director.
        Tasks::FrameLoop* loop = &c.Loop();
        return Keeping(std::make_unique<TimeDirector>(*models, [loop] { return loop->RealtimeSinceStartup(); },
                                                      [loop] { return loop->UtcNow(); }),
                       models);
    });
    container.BindInterfacesTo<MetaClock, Services::IMetaClock>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto time = c.Resolve<TimeDirector>();
        return Keeping(std::make_unique<MetaClock>(*time), time);
    });
}

// Three of these services are marked NonLazy besides SpecialEventsManager and are made with the
// scope; the others wait until something resolves them.
void ProjectInstaller::BindMetaServices(DI::DiContainer& container) {
    container.Bind<Services::PlayerDataLoader>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        return Keeping(std::make_unique<Services::PlayerDataLoader>(*prefs), prefs);
    });
    // The loader is bound as itself, which gives it no lifecycle calls from the container, so its
    // initialize call has to be asked for here.
    BindInitializeHook<Services::PlayerDataLoader>(container);
    container.Bind<Services::PlayerResourceDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        return Keeping(std::make_unique<Services::PlayerResourceDirector>(*c.Hub(), *models, *signals), models, signals);
    });
    // Resolving the resource director in this factory means it is complete before the war pass
    // system is constructed, whichever of the two the container reaches first.
    container.Bind<WarPass::WarPassSystem>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto clock = c.Resolve<Services::IMetaClock>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto resources = c.Resolve<Services::PlayerResourceDirector>();
        return Keeping(std::make_unique<WarPass::WarPassSystem>(*c.Hub(), *models, *clock, *settings, *signals, *resources), models,
                       clock, settings, signals, resources);
    });
    container.Bind<Nations::NationsDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        return Keeping(std::make_unique<Nations::NationsDirector>(*c.Hub(), *models), models);
    });
    container.Bind<SpecialEventsManager>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto time = c.Resolve<TimeDirector>();
        return Keeping(std::make_unique<SpecialEventsManager>(*time), time);
    });
    // The manager above knows only the time; this feed joins it with the hub and the settings, and
    // it is the feed that BattleVariantsDirector sees as ISpecialEventsManager.
    container.BindInterfacesTo<SpecialEventsFeed, Services::ISpecialEventsManager>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto events = c.Resolve<SpecialEventsManager>();
        auto provider = c.Resolve<SettingsProvider>();
        return Keeping(std::make_unique<SpecialEventsFeed>(*events, *c.Hub(), *provider), events, provider);
    });
    container.Bind<Services::BattleVariantsDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        auto events = c.Resolve<Services::ISpecialEventsManager>();
        auto clock = c.Resolve<Services::IMetaClock>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto provider = c.Resolve<SettingsProvider>();
        // The modes' looks, from the settings asset as it stands when a variant is made.
        auto views = [p = provider.get()](Services::BattleVariantsDirector::BattleMode mode) -> std::optional<BattleVariantView> {
            // Either step may find nothing: the settings may have no asset yet, or the asset no
            // view for this mode, and both end as nullopt. A view that is found is returned as a
            // copy, so the variant holds no pointer into an asset that may be replaced later.
            const auto& asset = p->BattleVariantViews();
            const BattleVariantView* view = asset ? asset->GetView(mode) : nullptr;
            return view ? std::optional<BattleVariantView>(*view) : std::nullopt;
        };
        // The provider is not a constructor argument of its own, but the views function holds a
        // raw pointer to it. That is why it still stands last in the Keeping arguments; dropping
        // it as unused would leave that pointer without an owner behind it.
        return Keeping(std::make_unique<Services::BattleVariantsDirector>(*c.Hub(), c.Loop(), *models, *settings, *events, *clock, *signals,
                                                                          std::move(views)),
                       models, settings, events, clock, signals, provider);
    });
    // Only the dispose call is hooked for this director, whereas the player data loader and the
    // daily login director get only the initialize call.
    BindDisposeHook<Services::BattleVariantsDirector>(container);
    container.Bind<Services::DailyLoginDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        auto clock = c.Resolve<Services::IMetaClock>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto random = c.Resolve<Services::ISharedRandom>();
        return Keeping(std::make_unique<Services::DailyLoginDirector>(*models, *settings, *clock, *signals, *random), models, settings,
                       clock, signals, random);
    });
    BindInitializeHook<Services::DailyLoginDirector>(container);
}

} // namespace Halvrek::Client
