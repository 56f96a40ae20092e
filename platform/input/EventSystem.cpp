/*
 * Turns raw pointer and key calls into widget actions. PointerDown raycasts once and records in
 * presses_, per pointer id, which component may click, which may drag and which handler hears the
 * press; PointerMove and PointerUp work from that record through DragTo and Release instead of
 * searching again, apart from the raycast that confirms a click. One input field at a time is held
 * in selected_, where Text and Key send their input. Calls for a pointer that has no recorded
 * press are ignored.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ScreenRect.h"

namespace Halvrek::Input {
namespace {

// Pointer handlers are not included; the searches for a pressed widget add them to this test.
bool Clickable(const Engine::Component& c) {
    return dynamic_cast<const UI::Button*>(&c) || dynamic_cast<const UI::Toggle*>(&c) ||
           dynamic_cast<const UI::InputField*>(&c) || dynamic_cast<const UI::Slider*>(&c);
}

// The first matching kind decides. A scroll view without content, or a handler that wants no
// drags, answers false, and Nearest then goes on to the parents, so an outer scroll view can still
// take the drag.
bool Draggable(const Engine::Component& c) {
    if (auto* s = dynamic_cast<const UI::ScrollRect*>(&c)) return s->content != nullptr;
    if (auto* h = dynamic_cast<const UI::IPointerHandler*>(&c)) return h->WantsDrag();
    return dynamic_cast<const UI::Slider*>(&c) != nullptr;
}

// The nearest live component from the object upwards that passes the test.
template <class Test>
Engine::Component* Nearest(Engine::GameObject& from, Test test) {
    // Disabled components are passed over without ending the climb. On one object, the order of
    // its components decides.
    for (Engine::Transform* t = &from.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && test(*c)) return c.get();
    return nullptr;
}

// Only the horizontal position counts. For a rectangle at x 100 with width 200, a pointer at 150
// gives 0.25 and one at 350 gives 1.25, clamped to 1. The width test avoids a division by zero.
void SlideTo(UI::Slider& slider, Vector2 at) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&slider.transform());
    if (!rect || !slider.IsInteractable()) return;
    const Engine::Rect r = UI::ScreenRectOf(*rect, nullptr);
    if (r.width <= 0) return;
    slider.SetNormalizedValue(std::clamp((at.x - r.x) / r.width, 0.0f, 1.0f));
}

UI::PointerEventData Data(int id, Vector2 at, Vector2 delta) { return {at, delta, id}; }

} // namespace

std::vector<UI::Graphic*> EventSystem::RaycastAll(Vector2 at) const { return UI::RaycastGraphics(*world_, at); }

void EventSystem::PointerDown(int pointerId, Vector2 at) {
    // A second press with the same id means the release was missed; the old press is closed first,
    // so its handler still gets OnPointerUp.
    if (auto old = presses_.find(pointerId); old != presses_.end()) Release(old->second, at, pointerId);
    Press p;
    // start stays fixed for the threshold test, while last follows the pointer to give the step
    // between moves.
    p.start = p.last = at;
    const auto hits = RaycastAll(at);
    // Any raycast target counts, even one with no widget above it, so a plain panel also keeps the
    // press from the scene.
    p.overUi = !hits.empty();
    Engine::Component* press = nullptr;
    if (p.overUi) {
        Engine::GameObject& top = hits.front()->gameObject();
        press = Nearest(top, [](const Engine::Component& c) {
            return Clickable(c) || dynamic_cast<const UI::IPointerHandler*>(&c) != nullptr;
        });
        p.press = press;
        // Searched apart from the press: for a button inside a scroll view, press is the button
        // and drag is the scroll view.
        p.drag = Nearest(top, Draggable);
        // A widget nearer than any pointer handler (a button on a card) takes the press and the release
        // itself, as it takes the click: the card around it is not pressed.
        if (dynamic_cast<const UI::IPointerHandler*>(press)) p.handler = press;
    }
    // A press anywhere but on the selected field ends its editing.
    if (selected_ && press != selected_.Get()) Select(nullptr);
    if (auto* h = p.handler.Get()) dynamic_cast<UI::IPointerHandler*>(h)->OnPointerDown(Data(pointerId, at, {}));
    // A slider jumps to the point at once, without waiting for the drag threshold.
    if (auto* slider = dynamic_cast<UI::Slider*>(press)) SlideTo(*slider, at);
    presses_[pointerId] = p;
}

void EventSystem::PointerMove(int pointerId, Vector2 at) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    Press& p = it->second;
    const Vector2 delta{at.x - p.last.x, at.y - p.last.y};
    p.last = at;
    DragTo(p, at, delta, pointerId);
}

// Starts or continues a drag. From a press at (100, 100), a move to (106, 100) is 6 pixels and
// does nothing; the next one to (112, 100) is 12 and starts the drag. OnBeginDrag then gets the
// step of 6, and the first drag movement the full 12, so the content catches up with the pointer.
void EventSystem::DragTo(Press& p, Vector2 at, Vector2 delta, int pointerId) {
    Engine::Component* drag = p.drag.Get();
    if (!drag) return;
    if (!p.dragging) {
        if (std::hypot(at.x - p.start.x, at.y - p.start.y) < DragThreshold) return;
        // Stays set until the release, so returning to the starting point does not undo the drag.
        p.dragging = true;
        // The drag goes to a scroll view above the pressed widget: that widget does not click.
        if (p.press.Get() != drag) p.press = nullptr;
        if (auto* h = dynamic_cast<UI::IPointerHandler*>(drag)) h->OnBeginDrag(Data(pointerId, at, delta));
        // The movement up to the threshold counts as well.
        delta = {at.x - p.start.x, at.y - p.start.y};
    }
    // A scroll view moves by the step, while a slider is set from the absolute position.
    if (auto* scroll = dynamic_cast<UI::ScrollRect*>(drag)) scroll->DragBy(delta);
    else if (auto* slider = dynamic_cast<UI::Slider*>(drag)) SlideTo(*slider, at);
    else if (auto* h = dynamic_cast<UI::IPointerHandler*>(drag)) h->OnDrag(Data(pointerId, at, delta));
}

void EventSystem::PointerUp(int pointerId, Vector2 at) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    // Copied and erased before any widget code runs, so a callback that changes presses_ cannot
    // invalidate this press.
    Press p = it->second;
    presses_.erase(it);
    // The release can lie beyond the last move. That remaining step may itself cross the threshold
    // and start the drag, which then cancels a click on a button in a scroll view.
    if (at.x != p.last.x || at.y != p.last.y) DragTo(p, at, {at.x - p.last.x, at.y - p.last.y}, pointerId);
    Release(p, at, pointerId);
}

// The handler hears OnPointerUp first, then the drag ends, and the click comes last. Each Ref is
// read again and tested for null before use.
void EventSystem::Release(Press& p, Vector2 at, int pointerId) {
    const UI::PointerEventData data = Data(pointerId, at, {});
    if (auto* h = p.handler.Get()) dynamic_cast<UI::IPointerHandler*>(h)->OnPointerUp(data);
    if (p.dragging) {
        Engine::Component* drag = p.drag.Get();
        if (auto* h = dynamic_cast<UI::IPointerHandler*>(drag)) h->OnEndDrag(data);
        if (auto* scroll = dynamic_cast<UI::ScrollRect*>(drag)) scroll->EndDrag();
    }
    Engine::Component* press = p.press.Get();
    if (!press) return;
    // A click needs the release over the pressed widget.
    const auto hits = RaycastAll(at);
    if (hits.empty()) return;
    // Has to be the same test as in PointerDown; with another one the two searches could stop at
    // different widgets and the click would be lost.
    Engine::Component* under = Nearest(hits.front()->gameObject(), [](const Engine::Component& c) {
        return Clickable(c) || dynamic_cast<const UI::IPointerHandler*>(&c) != nullptr;
    });
    if (under != press) return;
    if (auto* button = dynamic_cast<UI::Button*>(press)) {
        // onClick runs only when Press reports true, so a press the button turns down makes no
        // call.
        if (button->Press() && onClick) onClick(*button);
    } else if (auto* toggle = dynamic_cast<UI::Toggle*>(press)) {
        if (toggle->Press() && onClick) onClick(*toggle);
    }
    else if (auto* field = dynamic_cast<UI::InputField*>(press)) { if (field->IsInteractable()) Select(field); }
    else if (auto* h = dynamic_cast<UI::IPointerHandler*>(press)) h->OnPointerClick(data);
}

bool EventSystem::TakenByUI(int pointerId) const {
    auto it = presses_.find(pointerId);
    // Decided at the press and kept until release, even if the pointer has since left the
    // interface.
    return it != presses_.end() && it->second.overUi;
}

void EventSystem::Select(UI::InputField* field) {
    UI::InputField* previous = selected_.Get();
    if (previous == field) return;
    // Replaced before EndEdit, so code that runs from it already sees the new selection.
    selected_ = field;
    if (previous) previous->EndEdit();
}

void EventSystem::Text(const std::string& typed) {
    if (UI::InputField* field = selected_.Get()) field->Type(typed);
}

void EventSystem::Key(Engine::KeyCode key) {
    UI::InputField* field = selected_.Get();
    if (!field) return;
    if (key == Engine::KeyCode::Return) {
        Select(nullptr);
    } else if (key == Engine::KeyCode::Backspace && field->IsInteractable() && !field->text().empty()) {
        std::string text = field->text();
        // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. "aé" has the bytes
        // 61 C3 A9: cut goes from 2 to 1, and "a" remains. The test for empty text above keeps
        // size() - 1 from wrapping.
        size_t cut = text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // a whole UTF-8 character
        text.erase(cut);
        field->SetText(std::move(text));
    }
}

} // namespace Halvrek::Input
