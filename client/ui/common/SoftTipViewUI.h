#pragma once
// One soft-tip view of a lobby screen, placed in its template: the code that names its tip in the
// soft-tips asset, on the hint's root object (the tip shows and hides that object).
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::UI::Common {

class SoftTipViewUI final : public Engine::Cloneable<SoftTipViewUI> {
public:
    std::string _code;

    // The hint roots below a screen's view, depth first: what a screen's soft-tip views are in a clone.
    [[nodiscard]] static std::vector<Engine::GameObject*> Below(const Engine::Transform& root);
};

} // namespace Halvrek::Client::UI::Common
