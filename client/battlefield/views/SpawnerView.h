#pragma once
// A view that owns a body model (units, commanders, traps, buildings); the body view waits for it.
#include <string>

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Battle {

class ISpawnerView {
public:
    virtual ~ISpawnerView() = default;
    // The model exists.
    [[nodiscard]] virtual bool IsInited() const = 0;
    [[nodiscard]] virtual std::string GetViewCode() const = 0;
    [[nodiscard]] virtual Engine::Transform* GetViewTransform() const = 0;
};

}  // namespace Halvrek::Client::Battle
