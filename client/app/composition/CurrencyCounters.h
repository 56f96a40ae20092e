#pragma once
// The gold and gem counters and the token-doubler fly-in a screen's template carries, started with the
// lobby's services when the screen is made: they then follow the currency signals and fly rewards in.
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client {

// Sets up every counter and token-doubler fly-in below the view; what it returns keeps their services
// for as long as the screen's mediator keeps it.
[[nodiscard]] std::shared_ptr<void> SetUpCurrencyCounters(DI::DiContainer& c, Engine::GameObject& view);

} // namespace Halvrek::Client
