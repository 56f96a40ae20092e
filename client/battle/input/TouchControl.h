#pragma once
// Turns the fingers on the battlefield into camera moves (one-finger drag, two-finger pinch or twist),
// squad gestures on the player's own squads (tap, double tap, tap-and-draw, handed to the order
// manager), and, while a hand card is selected, the raw finger notices the hand controller aims with.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/battle/input/CameraControl.h"
#include "client/battle/input/OrderManager.h"
#include "client/battle/scene/BattleField.h"
#include "client/battle/scene/BattleManager.h"
#include "platform/engine/Devices.h"
#include "platform/di/Lifecycle.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/UIEvent.h"

namespace Halvrek::Client::Battle {

// One finger as the gesture library tracks it.
class TouchFinger final : public IOrderFinger {
public:
    int32_t Index = 0;  // 0 for the first finger
    Engine::Vector2 StartScreenPosition;
    Engine::Vector2 PreviousScreenPosition;  // in the previous frame
    Engine::Vector2 ScreenPosition;
    bool StartedOverGui = false;
    bool IsOverGui = false;
    Engine::Vector2 ScreenDelta;  // movement in this frame
    bool Set = true;              // still touching

    [[nodiscard]] bool IsTouching() const override { return Set; }
    [[nodiscard]] Mathf::Vector3 LastScreenPosition() const override { return {PreviousScreenPosition.x, PreviousScreenPosition.y, 0}; }
};
using FingerRef = std::shared_ptr<TouchFinger>;

// The touch-gesture library.
class IFingerGestures {
public:
    using Handler = std::function<void(const FingerRef&)>;
    virtual ~IFingerGestures() = default;
    // The fingers touching the screen; a released finger stays in it during the frame of its release.
    [[nodiscard]] virtual std::vector<FingerRef> GetFingers() const = 0;
    // The touching fingers when exactly two touch, else none.
    [[nodiscard]] virtual std::vector<FingerRef> GetTwoFingers() const = 0;
    // 1 while the fingers' spread does not change; below 1 while they spread.
    [[nodiscard]] virtual float GetPinchRatio(const std::vector<FingerRef>& fingers, float wheelSensitivity) const = 0;
    // Finger down, held (once a frame while touching), up, and tap (before its release); a handle ends each.
    [[nodiscard]] virtual std::shared_ptr<void> OnFingerDown(Handler handler) = 0;
    [[nodiscard]] virtual std::shared_ptr<void> OnFingerSet(Handler handler) = 0;
    [[nodiscard]] virtual std::shared_ptr<void> OnFingerUp(Handler handler) = 0;
    [[nodiscard]] virtual std::shared_ptr<void> OnFingerTap(Handler handler) = 0;
};

// The battle manager's troop search: own squads first, then the opponent's.
class ITouchTroops {
public:
    virtual ~ITouchTroops() = default;
    [[nodiscard]] virtual std::shared_ptr<Troops::TroopData> GetTroopAtPoint(Mathf::Vector3 position, float radius, bool onlySquad,
                                                                             bool& isAlly) const = 0;
};

// The order manager as touch input drives it.
class ITouchOrders {
public:
    virtual ~ITouchOrders() = default;
    [[nodiscard]] virtual bool HasOrder() const = 0;
    virtual void Select(const std::shared_ptr<Troops::TroopData>& troop, bool status) = 0;
    virtual void SetOrder(const std::shared_ptr<Troops::TroopData>& troop, TypeAction typeAction, std::shared_ptr<IOrderFinger> finger) = 0;
};

// The ground queries through the main camera.
class ITouchGround {
public:
    virtual ~ITouchGround() = default;
    virtual bool RaycastGroundScreen(Mathf::Vector3 screenPosition, Mathf::Vector3& position) const = 0;
    virtual bool RaycastZeroPlaneScreen(Mathf::Vector3 screenPosition, Mathf::Vector3& position) const = 0;
};

class BattleManagerTouchTroops final : public ITouchTroops {
public:
    explicit BattleManagerTouchTroops(BattleManager& manager) : manager_(manager) {}
    [[nodiscard]] std::shared_ptr<Troops::TroopData> GetTroopAtPoint(Mathf::Vector3 position, float radius, bool onlySquad,
                                                                     bool& isAlly) const override {
        return manager_.GetTroopAtPoint(position, radius, onlySquad, isAlly);
    }

private:
    BattleManager& manager_;
};

class OrderManagerTouchOrders final : public ITouchOrders {
public:
    explicit OrderManagerTouchOrders(OrderManager& orders) : orders_(orders) {}
    [[nodiscard]] bool HasOrder() const override { return orders_.HasOrder(); }
    void Select(const std::shared_ptr<Troops::TroopData>& troop, bool status) override { orders_.Select(troop, status); }
    void SetOrder(const std::shared_ptr<Troops::TroopData>& troop, TypeAction typeAction, std::shared_ptr<IOrderFinger> finger) override {
        orders_.SetOrder(troop, typeAction, std::move(finger));
    }

private:
    OrderManager& orders_;
};

class BattleFieldTouchGround final : public ITouchGround {
public:
    explicit BattleFieldTouchGround(const BattleField& field) : field_(field) {}
    bool RaycastGroundScreen(Mathf::Vector3 screen, Mathf::Vector3& position) const override { return field_.RaycastGroundScreen(screen, position); }
    bool RaycastZeroPlaneScreen(Mathf::Vector3 screen, Mathf::Vector3& position) const override {
        return field_.RaycastZeroPlaneScreen(screen, position);
    }

private:
    const BattleField& field_;
};

class TouchControl final : public DI::IInitializable, public DI::ITickable, public DI::IDisposable {
public:
    static constexpr float MouseWheelSensitivity = 0.15f;
    static constexpr float DoubleTapThreshold = 0.3f;
    static constexpr float TimeDelaySwipe = 0.1f;
    static constexpr float ScreenEdgePercent = 0.08f;

    struct Services {
        Tasks::FrameLoop& loop;
        const Engine::ScreenState& screen;
        IFingerGestures& gestures;
        ITouchTroops& battleManager;
        ITouchOrders& orderManager;
        IBattleCamera& cameraControl;
        ITouchGround& ground;
        float radiusFindAllySquad = 0;
        float radiusFindOpponentSquad = 0;
    };
    explicit TouchControl(Services services) : services_(services) {}

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    bool IsAwaitReserve = false;
    Halvrek::UI::UIEvent<> AwaitReserveFingerDown, AwaitReserveFingerSet, AwaitReserveFingerUp;

    [[nodiscard]] Engine::Vector2 GetScreenPosition(int32_t pointerId) const;
    // The fingers the gesture library tracks, by their index.
    [[nodiscard]] std::vector<FingerRef> Fingers() const { return services_.gestures.GetFingers(); }
    [[nodiscard]] bool IsPointOnEdgeOfScreen(Engine::Vector2 point) const;
    [[nodiscard]] bool TryTrimFingerByEdgeOfScreen(const FingerRef& finger) const;
    [[nodiscard]] bool TryTrimFingersByEdgeOfScreen(const std::vector<FingerRef>& fingers) const;
    [[nodiscard]] static float GetAngleBetweenTwoFingers(const std::vector<FingerRef>& fingers);

    void OnFingerDown(const FingerRef& finger);
    void OnFingerSet(const FingerRef& finger);
    void OnFingerUp(const FingerRef& finger);
    void OnFingerTap(const FingerRef& finger);

    [[nodiscard]] int32_t Camera2FingerStatus() const { return camera2FingerStatus; }

private:
    void StartTouchAction(const FingerRef& finger);
    void EndGesture(TypeAction type);
    void TouchAction(TypeAction type);
    void EndTouchAction();
    void TickPendingTap();
    void TickCamera();
    [[nodiscard]] size_t TouchingCount() const { return services_.gestures.GetFingers().size(); }

    Services services_;
    std::vector<std::shared_ptr<void>> subscriptions_;
    float cameraStartZoomValue = 0.2f;
    float cameraStartRotationValue = 10.0f;
    bool checkDoubleTap = false;
    bool isTap = false;
    bool isAwaitDoubleTap = false;
    FingerRef lastFinger;
    std::shared_ptr<Troops::TroopData> currentAllySquad;
    std::shared_ptr<Troops::TroopData> currentSquad;
    bool hasArrow = false;
    double timeStartSwipe = 0;
    bool isInvokeTouchOneTap = false;
    double invokeTouchOneTapTime = 0;
    bool isCamera1Finger = false;
    Engine::Vector2 preDragScreenPosition;
    bool isCamera2Finger = false;
    int32_t camera2FingerStatus = -1;
    float cameraZoomAbsValue = 0;
    float cameraRotationAbsValue = 0;
    float preAngleCamera = 0;
};

}  // namespace Halvrek::Client::Battle
