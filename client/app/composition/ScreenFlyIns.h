#pragma once
// The fly-in displays of screens whose mediators leave them to the composition: each gold and gem counter of
// the screen's view flies the lobby's currency rewards in and counts spending down, and its token-doubler,
// war-token and experience displays get the lobby's tweens, while the screen lives.
namespace Halvrek::DI {
class DiContainer;
}
namespace Halvrek::Engine {
class GameObject;
}

namespace Halvrek::Client {

// The counters' shared services (the player's currencies, the reward sounds, the lobby's tweens).
void BindScreenFlyIns(DI::DiContainer& container);
// Sets up every currency counter, token-doubler, war-token and experience display below the screen's view.
void SetUpScreenFlyIns(DI::DiContainer& container, Engine::GameObject& view);

}  // namespace Halvrek::Client
