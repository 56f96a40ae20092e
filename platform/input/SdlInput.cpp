/*
 * Translates SDL events into the world's input state and passes pointers and text on to the event
 * system. Pump first clears the per-frame values and then feeds each queued event to Handle, which
 * adds to them, so several events in one frame sum up. Mouse and fingers meet in the same touch
 * list and the same EventSystem calls, differing in their ids, and their positions are flipped to
 * a bottom-left origin on the way in. Open has to succeed before events can be expected, and Close
 * undoes it.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/log/EngineLog.h"

namespace Halvrek::Input {
namespace {

// Works on key codes, which follow the keyboard layout and not the physical position. Both Enter
// keys become Return, and unlisted keys become None, which Handle does not store as pressed.
Engine::KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE: return Engine::KeyCode::Escape;
    case SDLK_SPACE: return Engine::KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Engine::KeyCode::Return;
    case SDLK_BACKSPACE: return Engine::KeyCode::Backspace;
    case SDLK_1: return Engine::KeyCode::Alpha1;
    case SDLK_a: return Engine::KeyCode::A;
    case SDLK_e: return Engine::KeyCode::E;
    case SDLK_q: return Engine::KeyCode::Q;
    case SDLK_z: return Engine::KeyCode::Z;
    case SDLK_F1: return Engine::KeyCode::F1;
    default: return Engine::KeyCode::None;
    }
}

// Axis units: a tenth per pixel of movement and per wheel notch, the scale the screens tune their speeds to.
constexpr float AxisPerPixel = 0.1f;

} // namespace

SdlInput::~SdlInput() { Close(); }

bool SdlInput::Open() {
    if (open_) return true;
    // SDL counts these initialisations, so each successful one needs its SDL_QuitSubSystem in
    // Close.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::EngineLog::Error(fmt::format("Input: SDL events: {}", SDL_GetError()));
        return false;
    }
    // A touch is taken as a touch, not also as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Needed for SDL_TEXTINPUT events, the source of typed characters.
    SDL_StartTextInput();
    open_ = true;
    return true;
}

void SdlInput::Close() {
    // Makes a repeated Close, or one after a failed Open, do nothing, so a subsystem that this
    // object did not start is not shut down.
    if (!open_) return;
    SDL_StopTextInput();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    open_ = false;
}

Engine::Vector2 SdlInput::ScreenPoint(float x, float y) const {
    // SDL counts y from the top: with a height of 1080, y 80 becomes 1000.
    return {x, static_cast<float>(world_->screen.height) - y};
}

void SdlInput::SetTouch(int fingerId, Engine::Vector2 at, bool down) {
    auto& touches = world_->input.touches;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Engine::Touch& t) { return t.fingerId == fingerId; });
    if (it == touches.end()) {
        // Movement for a finger that is not in the list adds no touch; only a press does.
        if (!down) return;
        touches.push_back({fingerId, at, {}});
        return;
    }
    // Adds to the delta instead of replacing it, since a frame can bring several moves: from x 100
    // to 104 and then 109, the delta is 4 and then 9. The old position is needed for this, so it
    // is updated afterwards.
    it->deltaPosition = {it->deltaPosition.x + at.x - it->position.x, it->deltaPosition.y + at.y - it->position.y};
    it->position = at;
}

void SdlInput::DropTouch(int fingerId) {
    // A touch that begins and ends within one Pump is therefore gone from the list by the time
    // Pump returns.
    std::erase_if(world_->input.touches, [&](const Engine::Touch& t) { return t.fingerId == fingerId; });
}

bool SdlInput::Pump() {
    // Movement and axes are per frame.
    for (auto& t : world_->input.touches) t.deltaPosition = {};
    world_->input.axes["Mouse X"] = 0;
    world_->input.axes["Mouse Y"] = 0;
    world_->input.axes["Mouse ScrollWheel"] = 0;
    // Handle stands first in the && below so that it still runs for the events queued behind a
    // quit request; the other way round they would be taken from the queue and dropped.
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) running = Handle(event) && running;
    return running;
}

bool SdlInput::Handle(const SDL_Event& event) {
    Engine::InputState& input = world_->input;
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Skips mouse events that SDL makes from touches, which would press the same spot twice,
        // and every button but the left.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        const Engine::Vector2 at = ScreenPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            input.PressPointer(at);
            // In the touch list the mouse is finger 0, while the event system knows it as
            // MousePointer. The touch is added first, so widget code called from PointerDown finds
            // it there.
            if (mouseAsTouch) SetTouch(0, at, true);
            events_->PointerDown(MousePointer, at);
        } else {
            input.ReleasePointer(at);
            if (mouseAsTouch) DropTouch(0);
            events_->PointerUp(MousePointer, at);
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        const Engine::Vector2 at = ScreenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        input.mousePosition = at;
        input.axes["Mouse X"] += static_cast<float>(event.motion.xrel) * AxisPerPixel;
        // Subtracted because SDL's y grows downwards: moving up 20 pixels gives yrel -20 and adds
        // 2.0 to the axis.
        input.axes["Mouse Y"] -= static_cast<float>(event.motion.yrel) * AxisPerPixel;
        // Without a held pointer, a motion changes just the position and the axes.
        if (input.pointerHeld) {
            if (mouseAsTouch) SetTouch(0, at, false);
            events_->PointerMove(MousePointer, at);
        }
        break;
    }
    // preciseY carries fractions of a notch, so smooth wheels and touchpads scroll in small steps;
    // a full notch adds 0.1.
    case SDL_MOUSEWHEEL: input.axes["Mouse ScrollWheel"] += event.wheel.preciseY * AxisPerPixel; break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    // On a 1920 by 1080 screen, a finger at the fractions (0.25, 0.25) is at (480, 810), as y is
    // flipped here too.
    case SDL_FINGERUP: {
        // Finger positions come as fractions of the window.
        const Engine::Vector2 at{event.tfinger.x * static_cast<float>(world_->screen.width),
                                 (1 - event.tfinger.y) * static_cast<float>(world_->screen.height)};
        // SDL's ids are 64 bits wide. The conversion gives the same int for a finger's press,
        // moves and release, which is what ties them together.
        const int id = static_cast<int>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            SetTouch(id, at, true);
            input.PressPointer(at);
            events_->PointerDown(id, at);
        } else if (event.type == SDL_FINGERMOTION) {
            SetTouch(id, at, false);
            // Fingers share the one mouse position, so with several down it is the last one moved.
            input.mousePosition = at;
            events_->PointerMove(id, at);
        } else {
            // The touch is still there, at its last point, while the widgets take its release.
            SetTouch(id, at, false);
            events_->PointerUp(id, at);
            DropTouch(id);
            // The pointer counts as held until the last finger lifts: with two down, raising one
            // does not release it. The touch has to be dropped before this test.
            if (input.touches.empty()) input.ReleasePointer(at);
        }
        break;
    }
    case SDL_TEXTINPUT: events_->Text(event.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const Engine::KeyCode key = KeyOf(event.key.keysym.sym);
        if (event.type == SDL_KEYDOWN) {
            // Held keys repeat for editing, not as new presses.
            if (key != Engine::KeyCode::None && !event.key.repeat) input.PressKey(key);
            // Sent for repeats as well, so holding Backspace keeps deleting. None can be passed,
            // since EventSystem::Key reacts to Return and Backspace alone.
            events_->Key(key);
        } else if (key != Engine::KeyCode::None) {
            input.ReleaseKey(key);
        }
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && event.window.data1 > 0 && event.window.data2 > 0) {
            // The size test above keeps a zero width or height out of the screen, whose height
            // every flipped position depends on. The current fullScreen value is handed back, so a
            // resize does not change the mode.
            world_->screen.SetResolution(event.window.data1, event.window.data2, world_->screen.fullScreen);
            world_->screen.nativeResolution = {event.window.data1, event.window.data2};
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            world_->SetApplicationFocus(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            world_->SetApplicationFocus(false);
        }
        break;
    default: break;
    }
    // Everything except a quit request ends here or breaks out to here, including events that were
    // ignored.
    return true;
}

} // namespace Halvrek::Input
