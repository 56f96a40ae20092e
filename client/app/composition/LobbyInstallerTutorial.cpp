// The lobby tutorial's manager and entry director over the application's tutorial director, and the
// soft tips over the tips asset and the real services: apart from the other lobby installer files so
// that no one of them compiles every binding.
#include "client/quests/LobbySoftTips.h"
#include "client/quests/LobbyTutorialManager.h"
#include "client/quests/LobbyTutorialSteps.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/app/composition/LobbyTutorialAdapters.h"
#include "client/app/composition/ScreenSoftTips.h"
#include "client/shell/settings/SettingsProvider.h"
#include "platform/prefs/PrefsStore.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// The bindings form a chain: the manager stands on the overlay, step processors, tutorial director
// and analytics; the entry director on the manager; the lobby's entry port and the soft tips
// factory on the entry director. A change to one link's bound types has to be followed in the
// makers that resolve it.
void LobbyInstaller::BindTutorial(DI::DiContainer& container) {
    // Bound by interface only, so the manager's maker below asks for ITopLobbyConductor and not
    // for the overlay type. The analytics port that follows works the same way.
    container.BindInterfacesTo<LobbyTutorialOverlay, Tutorial::ITopLobbyConductor>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyTutorialOverlay>(c.Resolve<Lobby::TopLobbyConductorUI>()); });
    container.BindInterfacesTo<TutorialAnalytics, Tutorial::ITutorialAnalytics>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<TutorialAnalytics>(c.Resolve<Integrations::Analytics::AnalyticsDirector>());
    });
    container.Bind<Tutorial::LobbyTutorialManager>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto overlay = c.Resolve<Tutorial::ITopLobbyConductor>();
        auto steps = c.Resolve<Tutorial::LobbyTutorialStepProcessorsFactory>();
        auto tutorial = c.Resolve<Tutorial::TutorialDirector>();
        auto analytics = c.Resolve<Tutorial::ITutorialAnalytics>();
        // The manager takes references to its services, so the four resolved pointers are handed
        // to Keeping beside it. The hub and the loop come straight from the container and are not
        // in that list.
        return Keeping(std::make_unique<Tutorial::LobbyTutorialManager>(*overlay, *steps, *c.Hub(), *tutorial, *analytics, c.Loop()),
                       overlay, steps, tutorial, analytics);
    });
    // Made when the lobby starts; its step loop ends with the lobby.
    BindDisposeHook<Tutorial::LobbyTutorialManager>(container);
    // Both names are needed: LobbyTutorialEntry's maker resolves the concrete type, and the soft
    // tips factory resolves ILobbyTutorialStage. AsSingle makes them the same object, so the tips
    // see the stage of the very director that runs the lobby entry.
    container.BindInterfacesAndSelfTo<Tutorial::LobbyEntryDirector, Tutorial::ILobbyTutorialStage>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto tutorial = c.Resolve<Tutorial::TutorialDirector>();
            auto manager = c.Resolve<Tutorial::LobbyTutorialManager>();
            return Keeping(std::make_unique<Tutorial::LobbyEntryDirector>(*tutorial, *manager), tutorial, manager);
        });
    container.BindInterfacesTo<LobbyTutorialEntry, Lobby::ILobbyEntryDirector>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyTutorialEntry>(c.Resolve<Tutorial::LobbyEntryDirector>()); });

    container.BindInterfacesTo<SoftTipFacts, Tutorial::ISoftTipFacts>().AsSingle().FromMethod(&SoftTipFacts::From);
    container.Bind<Tutorial::LobbySoftTipsFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto facts = c.Resolve<Tutorial::ISoftTipFacts>();
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        auto warPass = c.Resolve<WarPass::WarPassSystem>();
        auto userInfo = c.Resolve<Tutorial::IUserInfo>();
        auto entry = c.Resolve<Tutorial::ILobbyTutorialStage>();
        std::vector<SoftTipSettings> tips;
        // Without a tips asset the list stays empty and the factory is still made, just with no
        // tips. The asset's list is copied, since the asset itself stays with its provider; the
        // local copy is then moved into the factory.
        if (const auto& asset = c.Resolve<SettingsProvider>()->LobbySoftTipsSettings()) tips = asset->_tips;
        // Filled by position with references: hub, prefs, facts, war pass. The pointers behind the
        // last three are kept with the factory below, along with the user info and the entry
        // stage.
        const Tutorial::SoftTipServices services{*c.Hub(), *prefs, *facts, *warPass};
        return Keeping(std::make_unique<Tutorial::LobbySoftTipsFactory>(services, std::move(tips), *userInfo, *entry), facts, prefs,
                       warPass, userInfo, entry);
    });
    // Shares the one soft tips factory bound above instead of building another for the screens.
    container.Bind<ScreenSoftTips>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<ScreenSoftTips>(c.Resolve<Tutorial::LobbySoftTipsFactory>()); });
}

} // namespace Halvrek::Client
