#pragma once
// The touch-gesture library over the engine's touches: fingers by touch id with their start,
// previous-frame and current positions, and the down, held, up and tap notices. Updated once a
// frame before touch input reads it.
#include <functional>
#include <memory>
#include <vector>

#include "client/battle/input/TouchControl.h"
#include "platform/engine/Devices.h"

namespace Halvrek::Client::Battle {

class FingerGestures final : public IFingerGestures, public DI::ITickable {
public:
    // A press no longer than this and moving no farther than TapMovement pixels is a tap.
    static constexpr float TapSeconds = 0.25f;
    static constexpr float TapMovement = 20.0f;

    // overGui: whether a screen point lies over the interface; none counts every point as the field.
    FingerGestures(Tasks::FrameLoop& loop, const Engine::InputState& input, std::function<bool(Engine::Vector2)> overGui = {})
        : loop_(loop), input_(input), overGui_(std::move(overGui)) {}

    void Tick() override;

    [[nodiscard]] std::vector<FingerRef> GetFingers() const override { return fingers_; }
    [[nodiscard]] std::vector<FingerRef> GetTwoFingers() const override;
    // Two or more fingers: the previous spread over the current one about their centres; otherwise the
    // mouse wheel ("Mouse ScrollWheel") times the sensitivity.
    [[nodiscard]] float GetPinchRatio(const std::vector<FingerRef>& fingers, float wheelSensitivity) const override;
    [[nodiscard]] std::shared_ptr<void> OnFingerDown(Handler handler) override { return Add(down_, std::move(handler)); }
    [[nodiscard]] std::shared_ptr<void> OnFingerSet(Handler handler) override { return Add(set_, std::move(handler)); }
    [[nodiscard]] std::shared_ptr<void> OnFingerUp(Handler handler) override { return Add(up_, std::move(handler)); }
    [[nodiscard]] std::shared_ptr<void> OnFingerTap(Handler handler) override { return Add(tap_, std::move(handler)); }

private:
    struct Tracked {
        int fingerId = 0;
        double startTime = 0;
        FingerRef finger;
    };
    using Handlers = std::vector<std::weak_ptr<Handler>>;
    static std::shared_ptr<void> Add(Handlers& list, Handler handler);
    static void Raise(Handlers& list, const FingerRef& finger);
    [[nodiscard]] bool OverGui(Engine::Vector2 point) const { return overGui_ && overGui_(point); }
    [[nodiscard]] int32_t FreeIndex() const;

    Tasks::FrameLoop& loop_;
    const Engine::InputState& input_;
    std::function<bool(Engine::Vector2)> overGui_;
    std::vector<Tracked> tracked_;
    std::vector<FingerRef> fingers_;
    Handlers down_, set_, up_, tap_;
};

}  // namespace Halvrek::Client::Battle
