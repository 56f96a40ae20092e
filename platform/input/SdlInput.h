#pragma once
// The SDL event pump: once a frame, before Update, it takes the pending mouse, touch, keyboard and window
// events into the world's input state (pointer edges, mouse position, touches, keys, the "Mouse X",
// "Mouse Y" and "Mouse ScrollWheel" axes), hands pointers and text to the UI's event system, and follows a
// window resize into the screen size the canvases and the graphics settings read.
//
//     Input::EventSystem events(world);
//     Input::SdlInput input(world, events);
//     input.Open();
//     loop.AddHook(Tasks::FrameStage::Update, [&] { if (!input.Pump()) world.QuitApplication(); }, /*first*/);
//     FingerGestures gestures(loop, world.input, [&](Vector2 p) { return events.IsOverUI(p); });
#include "platform/input/EventSystem.h"

union SDL_Event;

namespace Halvrek::Input {

class SdlInput {
public:
    // The mouse's pointer id (touches use their finger ids).
    static constexpr int MousePointer = Engine::InputState::MousePointerId;

    SdlInput(Engine::World& world, EventSystem& events) : world_(&world), events_(&events) {}
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Starts SDL's event subsystem and text input; false (logged) when SDL refuses.
    bool Open();
    void Close();
    // Takes every pending event; false once the window was asked to close.
    bool Pump();
    // One event, as Pump takes it (false for a quit request).
    bool Handle(const SDL_Event& event);

    // The left mouse button also shows as the touch of finger 0 while held (desktop runs of touch screens).
    bool mouseAsTouch = true;

private:
    Engine::Vector2 ScreenPoint(float x, float y) const;
    void SetTouch(int fingerId, Engine::Vector2 at, bool down);
    void DropTouch(int fingerId);

    Engine::World* world_;
    EventSystem* events_;
    bool open_ = false;
};

} // namespace Halvrek::Input
