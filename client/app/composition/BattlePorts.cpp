/*
 * Registers four battle scene ports in the container as single instances. The factories resolve
 * the application's services from the container they are called with and wrap them in adapters.
 */
#include "client/app/composition/BattlePorts.h"

#include "client/battle/scene/BattleGameInfo.h"
#include "client/app/composition/BattleAdapters.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void BindBattlePorts(DI::DiContainer& container) {
    container.BindInterfacesTo<Battle::GameDirectorBattleInfo, Battle::IBattleGameInfo>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto game = c.Resolve<GameDirector>();
        // The adapter receives a plain reference, so the resolved pointer is handed to Keeping
        // along with it; the bindings below follow the same pattern.
        return Keeping(std::make_unique<Battle::GameDirectorBattleInfo>(*game), game);
    });
    container.BindInterfacesTo<Battle::BattleSessionSource, Battle::IBattleSession>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto runner = c.Resolve<BattleSessionRunner>();
        return Keeping(std::make_unique<Battle::BattleSessionSource>(*runner), runner);
    });
    container.BindInterfacesTo<BattlePlayer, Battle::IBattlePlayerSource>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto profile = c.Resolve<IRoomPlayerProfile>();
        auto settings = c.Resolve<IBattleSettingsSource>();
        DI::DiContainer* scope = &c;
        // The decks are resolved when the player calls this function, not while the player is
        // being built. It holds a bare pointer to the container, which must therefore outlive the
        // player.
        auto decks = [scope] { return scope->Resolve<PlayerDecks>(); };
        return Keeping(std::make_unique<BattlePlayer>(*profile, *settings, decks), profile, settings);
    });
    container.BindInterfacesTo<TutorialLockSettings, Battle::ITutorialSettingsSource>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto provider = c.Resolve<SettingsProvider>();
        return Keeping(std::make_unique<TutorialLockSettings>(*provider), provider);
    });
}

}  // namespace Halvrek::Client
