/*
 * Interprets finger notices as squad gestures and finger positions as camera moves. A touch on an
 * allied squad selects it; moving then opens a drawn order, while a tap waits briefly in case a
 * second one makes it a double tap. The notices fill the gesture state, and Tick fires the waiting
 * tap before it moves the camera, which stays still while an order is being drawn. While
 * IsAwaitReserve is set, down, set and up notices go to the reserve callbacks instead.
 */
#include "client/battle/input/TouchControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Halvrek::Client::Battle {

void TouchControl::Initialize() {
    IFingerGestures& g = services_.gestures;
    // The returned pointers must be kept: FingerGestures holds handlers weakly, so a dropped one
    // would fall silent at once. Dispose unsubscribes by clearing them.
    subscriptions_.push_back(g.OnFingerTap([this](const FingerRef& f) { OnFingerTap(f); }));
    subscriptions_.push_back(g.OnFingerDown([this](const FingerRef& f) { OnFingerDown(f); }));
    subscriptions_.push_back(g.OnFingerUp([this](const FingerRef& f) { OnFingerUp(f); }));
    subscriptions_.push_back(g.OnFingerSet([this](const FingerRef& f) { OnFingerSet(f); }));
}

void TouchControl::Dispose() { subscriptions_.clear(); }

void TouchControl::Tick() {
    // Runs first because ending a gesture clears currentAllySquad, which the camera drag tests in
    // the same frame.
    TickPendingTap();
    TickCamera();
}

Engine::Vector2 TouchControl::GetScreenPosition(int32_t pointerId) const {
    for (const FingerRef& finger : services_.gestures.GetFingers())
        if (finger->Index == pointerId) return finger->ScreenPosition;
    return {};
}

bool TouchControl::IsPointOnEdgeOfScreen(Engine::Vector2 point) const {
    const auto width = static_cast<float>(services_.screen.width);
    const auto height = static_cast<float>(services_.screen.height);
    // The margin comes from the height for both axes, so the border is equally wide in pixels on
    // all four sides.
    const float e = height * ScreenEdgePercent;
    return point.x < e || point.y < e || width - point.x < e || height - point.y < e;
}

bool TouchControl::TryTrimFingerByEdgeOfScreen(const FingerRef& finger) const {
    // The start position decides, so a finger that came in from the edge stays excluded after it
    // moves inward.
    return finger && IsPointOnEdgeOfScreen(finger->StartScreenPosition);
}

bool TouchControl::TryTrimFingersByEdgeOfScreen(const std::vector<FingerRef>& fingers) const {
    for (const FingerRef& finger : fingers)
        if (TryTrimFingerByEdgeOfScreen(finger)) return true;
    return false;
}

float TouchControl::GetAngleBetweenTwoFingers(const std::vector<FingerRef>& fingers) {
    if (fingers.size() != 2) return 0;
    Engine::Vector2 d = fingers[1]->PreviousScreenPosition - fingers[0]->PreviousScreenPosition;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0) return 0;
    d = d * (1.0f / length);
    // The signed angle from up (0, 1) to d: positive counter-clockwise.
    const float unsignedAngle = std::acos(std::clamp(d.y, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    // Pointing left (-1, 0) gives 90; pointing right (1, 0) gives -90, which the next line turns
    // into 270, keeping results from 0 up to 360.
    const float angle = -d.x >= 0 ? unsignedAngle : -unsignedAngle;
    return angle < 0 ? angle + 360.0f : angle;
}

void TouchControl::OnFingerDown(const FingerRef& finger) {
    // A finger must stay down past this time before movement may start an arrow; a further finger
    // going down restarts the wait.
    timeStartSwipe = services_.loop.UnscaledTime() + TimeDelaySwipe;
    const size_t touching = TouchingCount();
    if (IsAwaitReserve) {
        if (touching == 1) {
            lastFinger = finger;
            if (!finger->IsOverGui) AwaitReserveFingerDown.Invoke();
        }
        return;
    }
    if (touching != 1) return;
    // This flag is set when a first tap was seen and its wait has not run out, so this touch is
    // the second of a pair.
    if (!checkDoubleTap) {
        StartTouchAction(finger);
    } else {
        // The first touch's squad stays the gesture's squad.
        isTap = false;
        isAwaitDoubleTap = true;
    }
}

void TouchControl::StartTouchAction(const FingerRef& finger) {
    currentAllySquad.reset();
    currentSquad.reset();
    Mathf::Vector3 point;
    const Mathf::Vector3 screen{finger->ScreenPosition.x, finger->ScreenPosition.y, 0};
    if (services_.ground.RaycastGroundScreen(screen, point)) {
        bool isAlly = false;
        // A troop of either side is stored as currentSquad, but just an ally becomes the squad
        // that can take orders.
        currentSquad = services_.battleManager.GetTroopAtPoint(point, services_.radiusFindAllySquad, true, isAlly);
        if (currentSquad && isAlly) currentAllySquad = currentSquad;
    }
    if (currentAllySquad) services_.orderManager.Select(currentAllySquad, true);
}

void TouchControl::OnFingerSet(const FingerRef& finger) {
    if (IsAwaitReserve) {
        AwaitReserveFingerSet.Invoke();
        return;
    }
    // Index 0 alone draws orders; FingerGestures gives it to the first finger down.
    if (finger->Index > 0) return;
    lastFinger = finger;
    if (!currentAllySquad || finger->StartedOverGui) return;
    const float moved = std::sqrt(finger->ScreenDelta.x * finger->ScreenDelta.x + finger->ScreenDelta.y * finger->ScreenDelta.y);
    // Movement is this frame's, so a finger resting past the delay opens no arrow until it moves
    // again. The hasArrow flag limits a gesture to one SetOrder call.
    if (moved > 0 && !hasArrow && services_.loop.UnscaledTime() > timeStartSwipe) {
        services_.orderManager.SetOrder(currentAllySquad, TypeAction::TapAndDraw, lastFinger);
        hasArrow = true;
    }
}

void TouchControl::OnFingerTap(const FingerRef& finger) {
    if (IsAwaitReserve && TouchingCount() > 1) return;
    lastFinger = finger;
    if (checkDoubleTap) {
        isInvokeTouchOneTap = false;
        EndGesture(TypeAction::DoubleTap);
    } else {
        // The first tap is put off rather than sent, because a second tap within the threshold
        // must replace its cancel order with defence.
        isInvokeTouchOneTap = true;
        invokeTouchOneTapTime = services_.loop.Time() + DoubleTapThreshold;
        checkDoubleTap = true;
    }
    // Set last, since EndGesture clears it. The up notice of the same touch follows and relies on
    // it.
    isTap = true;
}

void TouchControl::OnFingerUp(const FingerRef& finger) {
    if (IsAwaitReserve) {
        AwaitReserveFingerUp.Invoke();
        return;
    }
    // After a tap the gesture must stay open: ending it here would clear checkDoubleTap, and the
    // second tap would never pair up.
    if (!isTap) {
        lastFinger = finger;
        EndGesture(isAwaitDoubleTap ? TypeAction::DoubleTapAndDraw : TypeAction::TapAndDraw);
    }
    // Cleared on every release, so a tap's flag does not outlive its touch.
    isTap = false;
}

void TouchControl::EndGesture(TypeAction type) {
    // A drawn order is completed by the order manager when the finger lifts.
    if (type != TypeAction::TapAndDraw) TouchAction(type);
    // Deselecting the squad here does not stop a drawn order, as the order manager keeps its own
    // pointer to the troop.
    EndTouchAction();
}

void TouchControl::TouchAction(TypeAction type) {
    if (lastFinger && lastFinger->StartedOverGui) return;
    const size_t touching = TouchingCount();
    // A delayed single tap may fire when no finger is down any more, so it alone is allowed with
    // none touching.
    if (!(touching == 1 || (type == TypeAction::Tap && touching == 0))) return;
    if (currentAllySquad) services_.orderManager.SetOrder(currentAllySquad, type, lastFinger);
}

void TouchControl::EndTouchAction() {
    // The selection is taken off before the pointer it needs is reset below.
    if (currentAllySquad) services_.orderManager.Select(currentAllySquad, false);
    checkDoubleTap = false;
    isTap = false;
    isAwaitDoubleTap = false;
    hasArrow = false;
    currentAllySquad.reset();
}

void TouchControl::TickPendingTap() {
    if (!isInvokeTouchOneTap || services_.loop.Time() < invokeTouchOneTapTime) return;
    isInvokeTouchOneTap = false;
    // A second touch under way ends the gesture itself.
    if (isAwaitDoubleTap) return;
    TouchAction(TypeAction::Tap);
    EndTouchAction();
}

// One finger drags the ground, two fingers either zoom or rotate. The choice between these two is
// made once per pinch and holds until the pinch ends.
void TouchControl::TickCamera() {
    const std::vector<FingerRef> fingers = services_.gestures.GetFingers();
    FingerRef single = fingers.size() == 1 ? fingers[0] : nullptr;
    if (TryTrimFingerByEdgeOfScreen(single)) single.reset();
    std::vector<FingerRef> two = services_.gestures.GetTwoFingers();
    if (TryTrimFingersByEdgeOfScreen(two)) two.clear();
    const bool drawing = services_.orderManager.HasOrder();

    const bool drag = single && !drawing && !single->StartedOverGui && !currentAllySquad && !IsAwaitReserve;
    if (drag) {
        // A continuing drag starts from the position saved in the last drag frame. A new one
        // starts from the finger's own previous position, so the camera does not jump.
        const Engine::Vector2 from = isCamera1Finger ? preDragScreenPosition : single->PreviousScreenPosition;
        Mathf::Vector3 a, b;
        if (services_.ground.RaycastZeroPlaneScreen({from.x, from.y, 0}, a) &&
            services_.ground.RaycastZeroPlaneScreen(single->LastScreenPosition(), b))
            services_.cameraControl.SetDrag(a - b);
        // Saved even when a ray missed, so the next frame does not make up for the skipped
        // movement.
        preDragScreenPosition = single->PreviousScreenPosition;
    }
    isCamera1Finger = drag;

    const bool twoFingers = !drawing && !IsAwaitReserve && two.size() == 2;
    if (twoFingers) {
        // The first frame of a pinch clears the sums and takes the current angle as its base.
        if (!isCamera2Finger) {
            cameraZoomAbsValue = 0;
            cameraRotationAbsValue = 0;
            preAngleCamera = GetAngleBetweenTwoFingers(two);
        }
        const float ratio = services_.gestures.GetPinchRatio(two, -MouseWheelSensitivity);
        const float angle = GetAngleBetweenTwoFingers(two);
        // While undecided (-1), absolute changes add up until one sum passes its threshold. Zoom
        // is tested first and wins if both pass in the same frame.
        if (camera2FingerStatus == -1) {
            cameraZoomAbsValue += std::abs(1.0f - ratio);
            cameraRotationAbsValue += std::abs(angle - preAngleCamera);
            preAngleCamera = angle;
            if (cameraZoomAbsValue > cameraStartZoomValue)
                camera2FingerStatus = 0;
            else if (cameraRotationAbsValue > cameraStartRotationValue)
                camera2FingerStatus = 1;
        }
        if (camera2FingerStatus == 0) {
            const Engine::Vector2 centre = (two[0]->ScreenPosition + two[1]->ScreenPosition) * 0.5f;
            // Fingers spreading to a ratio of 0.8 give 0.2, closing to 1.25 gives -0.25.
            services_.cameraControl.SetZoom(1.0f - ratio, centre);
        } else if (camera2FingerStatus == 1) {
            float d = angle - preAngleCamera;
            // Takes the short way round the circle: from 350 to 10 degrees the difference is -340,
            // which becomes 20.
            if (d >= 180.0f) d -= 360.0f;
            if (d <= -180.0f) d += 360.0f;
            services_.cameraControl.SetRotation(d);
            preAngleCamera = angle;
        }
    } else if (isCamera2Finger) {
        // Reached just in the first frame after a pinch, and makes the next one choose its mode
        // anew.
        services_.cameraControl.ResetZoom();
        camera2FingerStatus = -1;
    }
    isCamera2Finger = twoFingers;
}

}  // namespace Halvrek::Client::Battle
