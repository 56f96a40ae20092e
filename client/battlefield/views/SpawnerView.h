#pragma once
// A view that spawns the model of its entity (a unit, a commander, a trap, a portal or a tower); the
// body view waits for it and takes the model and its effect settings from it.
#include <string>

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Battle {

class ISpawnerView {
public:
    virtual ~ISpawnerView() = default;
    [[nodiscard]] virtual bool IsInited() const = 0;
    // The model's key, also the key of its unit effect settings.
    [[nodiscard]] virtual std::string GetViewCode() const = 0;
    // The spawned model's transform, none before it exists.
    [[nodiscard]] virtual Engine::Transform* GetViewTransform() const = 0;
};

}  // namespace Halvrek::Client::Battle
