/*
 * Lets the emoji view that shows an animated template switch all of the template's linked effects
 * with one call.
 */
#pragma once
// Sits on an animated emoji's template and switches the template's UI effects (its locked look).
#include <vector>

#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/ui/ViewLink.h"

namespace Halvrek::Client::Social {

class EmojiAnimationUI final : public Engine::Cloneable<EmojiAnimationUI> {
public:
    struct UIEffectSettings {
        int32_t _effectMode = 0;
        float _effectFactor = 1;
        int32_t _colorMode = 0;
        float _colorFactor = 1;
        int32_t _blurMode = 0;
        float _blurFactor = 1;
    };
    UIEffectSettings _settings;
    std::vector<UI::ViewLink<Progression::UIEffect>> _effects;

    // Links that resolve to nothing are skipped. Only the enabled state changes, so each effect
    // keeps its own parameters and looks the same when it is switched on again.
    void SetActiveEffect(bool value) {
        for (const auto& link : _effects)
            if (auto* effect = link.Get(*this)) effect->SetEnabled(value);
    }
    void EnableEffects() { SetActiveEffect(true); }
    void DisableEffects() { SetActiveEffect(false); }
};

}  // namespace Halvrek::Client::Social
