#pragma once
// The gold and gem counters of screens whose mediators leave them to the composition: each counter of the
// screen's view flies the lobby's currency rewards in and counts spending down while the screen lives.
namespace Halvrek::DI {
class DiContainer;
}
namespace Halvrek::Engine {
class GameObject;
}

namespace Halvrek::Client {

// The counters' shared services (the player's currencies, the reward sounds, the lobby's tweens).
void BindScreenCurrencyCounters(DI::DiContainer& container);
// Sets up every currency counter below the screen's view; none when the scope has no tweens.
void SetUpScreenCurrencyCounters(DI::DiContainer& container, Engine::GameObject& view);

}  // namespace Halvrek::Client
