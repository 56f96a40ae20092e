#pragma once
// Pointers and keys into the UI: a pointer press goes to the topmost raycast target under it (canvases in
// drawing order, masks and scroll views clipping, a canvas group that does not block raycasts letting it
// through), and from there to the nearest widget above it. Buttons and toggles click when released over the
// same widget without having started a drag; a slider follows the pointer; a scroll view (or an
// IPointerHandler that wants drags) takes a pointer that moves DragThreshold pixels, which cancels the click;
// an input field takes the keyboard once clicked, until Return or a press elsewhere. A press that lands on no
// target is left to the scene (IsOverUI tells the battlefield's gestures which points are the interface's).
// Positions are screen pixels from the bottom-left.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Input {

using Engine::Vector2;

class EventSystem {
public:
    static constexpr float DragThreshold = 10;

    explicit EventSystem(Engine::World& world) : world_(&world) {}

    // Raycast targets under the point, topmost first.
    [[nodiscard]] std::vector<UI::Graphic*> RaycastAll(Vector2 at) const;
    [[nodiscard]] bool IsOverUI(Vector2 at) const { return !RaycastAll(at).empty(); }

    void PointerDown(int pointerId, Vector2 at);
    void PointerMove(int pointerId, Vector2 at);
    void PointerUp(int pointerId, Vector2 at);
    // Whether the UI took the pointer at its press (false for a pointer that is not down).
    [[nodiscard]] bool TakenByUI(int pointerId) const;

    // Runs after a button or toggle clicked (its listeners ran): the host's click sound.
    std::function<void(Engine::Component& widget)> onClick;

    // Typed text and the editing keys (Backspace, Return) for the selected input field.
    void Text(const std::string& typed);
    void Key(Engine::KeyCode key);
    [[nodiscard]] UI::InputField* selected() const { return selected_.Get(); }

private:
    struct Press {
        Vector2 start, last;
        bool overUi = false;
        bool dragging = false;
        Engine::Ref<Engine::Component> press;  // what clicks on release
        Engine::Ref<Engine::Component> drag;   // what takes the drag
        Engine::Ref<Engine::Component> handler; // an IPointerHandler for down and up
    };
    void Select(UI::InputField* field);
    void DragTo(Press& p, Vector2 at, Vector2 delta, int pointerId);
    void Release(Press& p, Vector2 at, int pointerId);

    Engine::World* world_;
    std::map<int, Press> presses_;
    Engine::Ref<UI::InputField> selected_;
};

} // namespace Halvrek::Input
