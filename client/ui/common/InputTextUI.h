#pragma once
// What an input field shows: its text in the label on its object, or, while it is empty, the hint of its
// translation key in a fainter colour.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::UI::Common {

class InputTextUI final : public Engine::Cloneable<InputTextUI> {
public:
    std::string hintKey;  // none: an empty field shows nothing
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Start() override { Show(); }
    void LateUpdate() override { Show(); }
    void Show();

private:
    bool hinting_ = false;
    float alpha_ = -1;  // the label's own alpha, kept while the hint shows
};

}  // namespace Halvrek::Client::UI::Common
