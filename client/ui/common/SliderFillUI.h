#pragma once
// A bar's fill: the filled picture below a slider shows the slider's value, so a bar drawn on screen
// follows what the screen set, whoever set it.
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::UI::Common {

class SliderFillUI final : public Engine::Cloneable<SliderFillUI> {
public:
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    // The nearest slider on this object or above it sets the picture's fill.
    void Follow();
};

}  // namespace Halvrek::Client::UI::Common
