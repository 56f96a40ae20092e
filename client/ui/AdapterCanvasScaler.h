#pragma once
// Adapts the UI scaler on its own object to the screen's aspect each time it is enabled: the same rule
// the layers' roots get when they are made.
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::UI {

class AdapterCanvasScaler final : public Engine::Cloneable<AdapterCanvasScaler> {
public:
    void OnEnable() override {
        auto* scaler = gameObject().GetComponent<Halvrek::UI::CanvasScaler>();
        const auto& screen = world().screen;
        if (!scaler || screen.height <= 0) return;
        scaler->AdaptToAspect(static_cast<float>(screen.width) / static_cast<float>(screen.height));
    }
};

} // namespace Halvrek::Client::UI
