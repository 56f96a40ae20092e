#pragma once
// The matchmaking screen's row of avatars: an endless strip that spins while the search runs and,
// once the opponent is known, comes to rest with the opponent's avatar in the centre. The centre slot
// is the largest; slots shrink and bunch towards the ends.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/mathf/Damping.h"
#include "platform/mathf/Vector.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Lobby {

// The avatar sprites (the UI data provider).
class IAvatarSprites {
public:
    virtual ~IAvatarSprites() = default;
    [[nodiscard]] virtual int32_t GetRandomAvatarId() = 0;
    [[nodiscard]] virtual std::string GetAvatarIcon(int32_t idAvatar) const = 0;
};

// The critically damped approach of a value to a target (the engine's smooth damp).
using Mathf::SmoothDamp;

class NetworkOpponentCarouselUI final : public Engine::Cloneable<NetworkOpponentCarouselUI> {
public:
    struct ViewSettings {
        std::vector<Halvrek::UI::Image*> _avatars;
        Mathf::Vector3 _baseOffset{100, 0, 0};
        float _offsetMultiplier = 1;
        Mathf::Vector2 _baseSize{100, 100};
        float _stepScale = 0.8f;
    };
    struct ScrollSettings {
        float _velocity = 4;
        Mathf::Vector2 _randomExcessPositionToTarget{0.3f, 0.6f};
        float _timeRevertExcess = 0.5f;
    };
    struct Item {
        float idPosition = 0;
        Engine::Transform* transform = nullptr;
        Halvrek::UI::Image* image = nullptr;
    };

    NetworkOpponentCarouselUI() = default;
    // A copy takes the settings; its slots are its own images, found when it wakes.
    NetworkOpponentCarouselUI(const NetworkOpponentCarouselUI& other)
        : Cloneable(other), randomRange(other.randomRange), _scroll(other._scroll), uiDataProvider(other.uiDataProvider) {
        _view = other._view;
        _view._avatars.clear();
    }
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Awake() override;
    void Start() override { Initialize(); }
    void Update() override {
        if (active) UpdateItems();
    }

    // The uniform draw of the overshoot, [min, max]; the engine's generator by default.
    std::function<float(float, float)> randomRange;

    void Initialize();
    void StartActions();
    void StopActions();
    void SetTargetIdAvatar(int32_t idAvatar) { targetIdAvatar = idAvatar; }
    void StartScroll(bool status);
    void Reset();
    void UpdateItems();

    ViewSettings _view;
    ScrollSettings _scroll;
    IAvatarSprites* uiDataProvider = nullptr;

    [[nodiscard]] const std::vector<Item>& Items() const { return items; }
    [[nodiscard]] int32_t MaxItemId() const { return maxItemId; }
    [[nodiscard]] int32_t TargetIdAvatar() const { return targetIdAvatar; }
    [[nodiscard]] bool Active() const { return active; }
    [[nodiscard]] bool Scrolling() const;

private:
    Tasks::Task<void> Scroll();
    void Move(float delta);
    void RandomAvatar(Item& item);

    std::vector<Item> items;
    int32_t maxItemId = 0;
    int32_t targetIdAvatar = -1;
    bool active = false;
    float scrollCurrentVelocity = 0;
    std::unique_ptr<Tasks::StepRoutines> routines_;
    Tasks::StepRoutines::RoutineId scroll_ = 0;
};

}  // namespace Halvrek::Client::Lobby
