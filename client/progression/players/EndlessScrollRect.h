#pragma once
// Turns a scroll view with a fixed set of items into an endless list: an item that leaves the viewport at
// one end moves to the other end, so the same few items cycle. Vertical lists also have a bounded mode:
// dragged past fixed top or bottom positions, the list stops wrapping, turns elastic and lays its items
// out again from that end with the grid, until the content comes back.
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

class EndlessScrollRect final : public Engine::Cloneable<EndlessScrollRect> {
public:
    // Content positions (anchored y) of the bounded mode.
    static constexpr float TopLimit = -940;
    static constexpr float BottomLimit = 7614;
    static constexpr float WrapStopLimit = -752;
    static constexpr float TopRelease = 180;
    static constexpr float BottomRelease = 0;

    // When false the component sets itself up when it is created; otherwise its owner calls Init.
    bool InitByUser = false;
    // While true, vertical wrapping is suspended.
    bool DisableScroll = false;
    // Extra distance on the positive side (right or up) before an item wraps; set by the template.
    float _threshold = 0;

    // An item wrapped from the bottom to the top, or from the top to the bottom; carries its index in items.
    ::Halvrek::UI::UIEvent<int> PreviousItemShowed;
    ::Halvrek::UI::UIEvent<int> NextItemShowed;

    EndlessScrollRect() = default;
    // A copy is set up again on its own object.
    EndlessScrollRect(const EndlessScrollRect& other)
        : Cloneable(other), InitByUser(other.InitByUser), DisableScroll(other.DisableScroll), _threshold(other._threshold) {}

    void Awake() override {
        if (!InitByUser) Init();
    }
    void OnDestroy() override;

    void Init();
    // Replaces the content's children (destroyed at once) by the given items, in order.
    void SetNewItems(const std::vector<Engine::RectTransform*>& newItems);
    // Appends every child of the content to the items and counts them.
    void SetItems();
    // Measures the distance between the first two items and switches the grid off.
    void DisableGridComponents();
    // The scroll view's value-changed handler; the position is not used.
    void OnScroll(Engine::Vector2 position);

    [[nodiscard]] const std::vector<Engine::RectTransform*>& Items() const { return items; }
    [[nodiscard]] bool IsTopPosition() const { return isTopPosition; }
    [[nodiscard]] bool IsBottomPosition() const { return isBottomPosition; }
    [[nodiscard]] float RecordOffsetX() const { return _recordOffsetX; }
    [[nodiscard]] float RecordOffsetY() const { return _recordOffsetY; }
    [[nodiscard]] float DisableMarginX() const { return _disableMarginX; }
    [[nodiscard]] float DisableMarginY() const { return _disableMarginY; }

private:
    void SetGridEnabled(bool enabled);
    void Wrap();

    ::Halvrek::UI::ScrollRect* _scrollRect = nullptr;
    int listener_ = 0;
    ::Halvrek::UI::LayoutGroup* _verticalLayoutGroup = nullptr;
    ::Halvrek::UI::LayoutGroup* _horizontalLayoutGroup = nullptr;
    ::Halvrek::UI::GridLayoutGroup* _gridLayoutGroup = nullptr;
    ::Halvrek::UI::ContentSizeFitter* _contentSizeFitter = nullptr;
    bool _isVertical = false;
    bool _isHorizontal = false;
    std::vector<Engine::RectTransform*> items;
    int32_t _itemCount = 0;
    float _recordOffsetX = 0;
    float _recordOffsetY = 0;
    float _disableMarginX = 0;
    float _disableMarginY = 0;
    bool _hasDisabledGridComponents = false;
    Engine::Vector2 _newAnchoredPosition{};
    bool isTopPosition = false;
    bool isBottomPosition = false;
};

} // namespace Halvrek::Client
