#pragma once
// What a pointer notification carries: where the pointer is and how far it moved since the last one.
#include "platform/engine/RectTransform.h"

namespace Halvrek::UI {

struct PointerEventData {
    Engine::Vector2 position;
    Engine::Vector2 delta;
    int pointerId = 0;
};

// A component that takes pointer events itself (besides the widgets the event system knows): the nearest one
// above the graphic under a pointer gets the press, up and click, unless a widget (a button) is nearer, which
// takes them; the nearest that wants drags gets them.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*e*/) {}
    virtual void OnPointerUp(const PointerEventData& /*e*/) {}
    virtual void OnPointerClick(const PointerEventData& /*e*/) {}
    [[nodiscard]] virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
    virtual void OnDrag(const PointerEventData& /*e*/) {}
    virtual void OnEndDrag(const PointerEventData& /*e*/) {}
};

} // namespace Halvrek::UI
