#pragma once
// The battle scene's installer: declares the signals only battle-scene code uses on the scope's hub,
// then binds the battle's services, each a single instance of the scope. What other parts of the client
// own comes from the parent scope: the ports of BattleGameInfo.h (IBattleGameInfo, IBattleSession),
// IBattleMetaServices, IBattlePlayerSource and ITutorialSettingsSource; the engine's World, the
// preferences store, the remote asset provider, the template store (and its reader, when bound) and the
// tween manager (the scope makes its own when none is bound); the templates provider, UI data provider
// and cards lookup of the card views; the statistics services and the frame-rate counter; the model
// holder, the reward systems and the reward manager's sources; the card prototypes and lookups, the
// providers' settings, the banner icons, the effect sounds and the engine's random; the breadcrumbs,
// the game director's finish, the top layer and the countdown's meta facts; and, when bound, the emoji
// director with its views' settings, the background audio and the current map's bounds.
// BattleSettingsInstaller binds the scene's assets in the same scope.
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Battle {

class BattleInstaller final : public DI::IInstaller {
public:
    // The battle scope's own signals, in declaration order.
    static void DeclareSignals(Signals::SignalHub& hub);
    void InstallBindings(DI::DiContainer& container) override;
};

}  // namespace Halvrek::Client::Battle
