// The application scope's tutorial director and the emoji decks it locks, over the real card, deck and
// meta services: apart from CommonInstaller.cpp so that no one installer file compiles every binding.
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/app/composition/CardAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/app/composition/TutorialAdapters.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// The tutorial director is built over three narrow ports bound first: scenarios, conditions and
// user info. The deck lock then wraps the director, and the emoji decks take the lock.
// Dependencies run one way, since the director's factory asks for neither the lock nor the decks;
// adding such a request would close a circle.
void CommonInstaller::BindTutorial(DI::DiContainer& container) {
    container.BindInterfacesTo<LobbyTutorialScenarios, Tutorial::ILobbyTutorialScenarios>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto provider = c.Resolve<SettingsProvider>();
        return Keeping(std::make_unique<LobbyTutorialScenarios>(*provider), provider);
    });
    container.BindInterfacesTo<LobbyTutorialConditions, Tutorial::ILobbyTutorialConditions>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto variants = c.Resolve<Services::BattleVariantsDirector>();
        // Only the battle variants are resolved now. Cards and decks are looked up through the
        // container at each call, so the NonLazy tutorial director does not build them along with
        // itself. The bare pointer is valid for as long as the container lives.
        DI::DiContainer* scope = &c;
        return Keeping(std::make_unique<LobbyTutorialConditions>([scope] { return scope->Resolve<Cards::CardsDirector>(); },
                                                                 [scope] { return scope->Resolve<PlayerDecks>(); }, *variants),
                       variants);
    });
    container.BindInterfacesAndSelfTo<TutorialUserStatistics, Tutorial::IUserInfo>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto userInfo = c.Resolve<Integrations::Analytics::UserInfoDirector>();
        // The completion callback holds a bare pointer to the user info director, so userInfo has
        // to stay in the Keeping list although the constructor never receives it directly.
        return Keeping(std::make_unique<TutorialUserStatistics>(*models, [info = userInfo.get()] { info->CompleteTutorial(); }),
                       models, userInfo);
    });
    // The director is made without waiting for a request, and the hook below then has it
    // initialized.
    container.Bind<Tutorial::TutorialDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        auto scenarios = c.Resolve<Tutorial::ILobbyTutorialScenarios>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto warPass = c.Resolve<WarPass::WarPassSystem>();
        auto conditions = c.Resolve<Tutorial::ILobbyTutorialConditions>();
        auto userInfo = c.Resolve<Tutorial::IUserInfo>();
        return Keeping(std::make_unique<Tutorial::TutorialDirector>(*c.Hub(), *models, *settings, *scenarios, *signals, *warPass,
                                                                    *conditions, *userInfo),
                       models, settings, scenarios, signals, warPass, conditions, userInfo);
    });
    BindInitializeHook<Tutorial::TutorialDirector>(container);
    // The emoji decks get the lock's interface in place of the whole tutorial director, so they do
    // not depend on its type.
    container.BindInterfacesTo<TutorialDeckLock, Social::ITutorialDeckLock>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto tutorial = c.Resolve<Tutorial::TutorialDirector>();
        return Keeping(std::make_unique<TutorialDeckLock>(*tutorial), tutorial);
    });
    // The decks are made on first request. They read the model through CurrentModelFeed, whereas
    // the emoji director they use takes IMetaModelHolder.
    container.Bind<Social::EmojiPlayerDecks>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto emoji = c.Resolve<Social::EmojiDirector>();
        auto models = c.Resolve<CurrentModelFeed>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto lock = c.Resolve<Social::ITutorialDeckLock>();
        return Keeping(std::make_unique<Social::EmojiPlayerDecks>(*emoji, *models, *signals, *lock), emoji, models, signals, lock);
    });
}

} // namespace Halvrek::Client
