#pragma once
// What the dialogs and popups of this folder ask of the lobby shell's screen conductors.
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::UI {

// The lobby's screen layer.
class ILobbyConductorUI {
public:
    virtual ~ILobbyConductorUI() = default;
    // Closes the top screen of its stack.
    virtual void ClosePanel() = 0;
    [[nodiscard]] virtual Halvrek::UI::Canvas* UIRootCanvas() const = 0;
};

// The lobby's overlay layer.
class ITopLobbyConductorUI {
public:
    virtual ~ITopLobbyConductorUI() = default;
    virtual void ClosePanel() = 0;
    // Scene units times the factor give the root's units.
    [[nodiscard]] virtual float WidthFactor() const = 0;
};

} // namespace Halvrek::Client::UI
