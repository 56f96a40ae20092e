/*
 * Resolves the battle scene's player and tutorial ports from a given scope and reports on them in
 * plain values, so that callers need neither the port interfaces nor the adapter classes.
 */
#include "tests/client/app/composition/support/BattlePortChecks.h"

#include "client/app/composition/BattleAdapters.h"

namespace Halvrek::Client::Testing {

namespace {

template <class Port, class Real>
PortCheck Check(DI::DiContainer& scope, std::string service) {
    auto first = scope.Resolve<Port>();
    // The first instance is still held during the second request, so equal pointers mean one
    // shared object and not a reused address.
    return {std::move(service), dynamic_cast<Real*>(first.get()) != nullptr, first == scope.Resolve<Port>()};
}

} // namespace

std::vector<PortCheck> CheckBattlePlayerPorts(DI::DiContainer& scope) {
    return {Check<Battle::IBattlePlayerSource, BattlePlayer>(scope, "IBattlePlayerSource"),
            Check<Battle::ITutorialSettingsSource, TutorialLockSettings>(scope, "ITutorialSettingsSource")};
}

std::optional<bool> HandLockOf(DI::DiContainer& scope, const std::string& tutorialCode, Systems::BattleMode mode) {
    return scope.Resolve<Battle::ITutorialSettingsSource>()->OnStartLockPlayerActions(tutorialCode, mode);
}

std::string BattlePlayerName(DI::DiContainer& scope) { return scope.Resolve<Battle::IBattlePlayerSource>()->PlayerName(); }

} // namespace Halvrek::Client::Testing
