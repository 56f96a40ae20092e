#pragma once
// The battle scene's installer: declares the signals only battle-scene code uses on the scope's hub,
// then binds the battle's services, each a single instance of the scope. The services reach what other
// parts of the client own through the ports of BattleServices.h and BattleGameInfo.h, which the
// application scope binds, with the engine's World and the preferences store.
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Battle {

class BattleInstaller final : public DI::IInstaller {
public:
    // The battle scope's own signals, in declaration order.
    static void DeclareSignals(Signals::SignalHub& hub);
    void InstallBindings(DI::DiContainer& container) override;
};

}  // namespace Halvrek::Client::Battle
