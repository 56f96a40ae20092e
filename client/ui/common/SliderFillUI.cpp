/*
 * Copies the value of the nearest slider, found by walking up from this object, into its image;
 * without an image or slider nothing changes.
 */
#include "client/ui/common/SliderFillUI.h"

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::UI::Common {

void SliderFillUI::Follow() {
    auto* image = gameObject().GetComponent<Halvrek::UI::Image>();
    if (!image) return;
    for (Engine::Transform* t = &transform(); t; t = t->parent())
        if (auto* slider = t->gameObject().GetComponent<Halvrek::UI::Slider>()) {
            image->SetFillAmount(slider->normalizedValue());
            return;
        }
}

}  // namespace Halvrek::Client::UI::Common
