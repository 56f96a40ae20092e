/*
 * Keeps a scroll view's few items cycling by shifting those that pass a margin by a whole cycle
 * length. Init subscribes to the scroll view and collects the content's children; from then on its
 * value changes go through OnScroll, which picks the mode and ends in Wrap. The mode is stored in
 * the scroll view's own movementType: Unrestricted means a wrapping list, anything else a list
 * held at one end, with isTopPosition and isBottomPosition telling which. The distances Wrap uses
 * are measured by DisableGridComponents on the first scroll with at least two items, so nothing
 * wraps before that.
 */
#include "client/progression/players/EndlessScrollRect.h"

#include <cmath>
#include <fmt/format.h>

#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

namespace {
using Movement = ::Halvrek::UI::ScrollRect::MovementType;

const char* Flag(bool value) { return value ? "True" : "False"; }
} // namespace

void EndlessScrollRect::Init() {
    _scrollRect = gameObject().GetComponent<::Halvrek::UI::ScrollRect>();
    if (!_scrollRect) {
        // Returning here leaves _scrollRect null, which the scroll handler, the item setters and
        // OnDestroy test for.
        Log::EngineLog::Error("EndlessScrollRect: no scroll view found on " + gameObject().name());
        return;
    }
    // The handler captures this, so it must not outlive the component; OnDestroy removes it by the
    // stored id.
    listener_ = _scrollRect->onValueChanged.AddListener([this](Engine::Vector2 position) { OnScroll(position); });
    // Besides freeing the content from its bounds, this is the starting state that OnScroll reads
    // back to choose its branch.
    _scrollRect->movementType = Movement::Unrestricted;
    if (Engine::RectTransform* content = _scrollRect->content) {
        if (auto* group = content->gameObject().GetComponent<::Halvrek::UI::LayoutGroup>())
            (group->verticalStack ? _verticalLayoutGroup : _horizontalLayoutGroup) = group;
        _gridLayoutGroup = content->gameObject().GetComponent<::Halvrek::UI::GridLayoutGroup>();
        _contentSizeFitter = content->gameObject().GetComponent<::Halvrek::UI::ContentSizeFitter>();
    }
    _isHorizontal = _scrollRect->horizontal;
    _isVertical = _scrollRect->vertical;
    // This is only logged: setup goes on, and Wrap then treats each axis on its own.
    if (_isHorizontal && _isVertical)
        Log::EngineLog::Error(
            "EndlessScrollRect: scrolling in both directions is not supported; choose one direction on the scroll view");
    SetItems();
}

void EndlessScrollRect::OnDestroy() {
    if (_scrollRect && listener_) _scrollRect->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

// Without a scroll view or content nothing changes, not even the old item list. The new items must
// not already lie under the content, because the loop destroys every child it finds before adding
// them.
void EndlessScrollRect::SetNewItems(const std::vector<Engine::RectTransform*>& newItems) {
    if (!_scrollRect) return;
    Engine::RectTransform* content = _scrollRect->content;
    if (!content) return;
    items.clear();
    while (content->childCount() > 0) {
        Engine::Transform* child = content->GetChild(content->childCount() - 1);
        // Detaching first makes the child count fall, which is what ends the loop, and keeps the
        // old child out of the recount in SetItems.
        child->SetParent(nullptr);
        world().Destroy(child->gameObject());
    }
    for (Engine::RectTransform* item : newItems)
        if (item) item->SetParent(content);
    SetItems();
}

// Adds to the list without clearing it, so a second call on the same children would list them
// twice; SetNewItems clears it first.
void EndlessScrollRect::SetItems() {
    if (!_scrollRect || !_scrollRect->content) return;
    for (Engine::Transform* child : _scrollRect->content->children())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) items.push_back(rect);
    _itemCount = static_cast<int32_t>(_scrollRect->content->childCount());
}

// The items must still stand where the layout put them. With six items, the first two at y 0 and
// -200, the offset is 200 and the margin 200 * 6 * 0.5 = 600, half of the 1200 cycle that Wrap
// shifts by.
void EndlessScrollRect::DisableGridComponents() {
    if (items.size() < 2) return;
    if (_isVertical) {
        _recordOffsetY = std::fabs(items[1]->anchoredPosition().y - items[0]->anchoredPosition().y);
        _disableMarginY = _recordOffsetY * static_cast<float>(_itemCount) * 0.5f;
    }
    if (_isHorizontal) {
        _recordOffsetX = std::fabs(items[1]->anchoredPosition().x - items[0]->anchoredPosition().x);
        _disableMarginX = _recordOffsetX * static_cast<float>(_itemCount) * 0.5f;
    }
    if (_gridLayoutGroup) _gridLayoutGroup->SetEnabled(false);
    // Set only after a measurement, so with fewer than two items OnScroll tries again on the next
    // event.
    _hasDisabledGridComponents = true;
}

void EndlessScrollRect::SetGridEnabled(bool enabled) {
    if (_gridLayoutGroup) _gridLayoutGroup->SetEnabled(enabled);
}

void EndlessScrollRect::OnScroll(Engine::Vector2 /*position*/) {
    if (!_scrollRect || !_scrollRect->content) return;
    if (!_hasDisabledGridComponents) DisableGridComponents();
    if (!_hasDisabledGridComponents) return; // fewer than two items
    const float y = _scrollRect->content->anchoredPosition().y;
    const bool top = y <= TopLimit;
    const bool bottom = y >= BottomLimit;
    // Held at an end: the two flags keep the value from the moment the end was reached, so only
    // that end's release position is tested. A list stopped at the top at -940 stays elastic until
    // y is back at 180.
    if (_scrollRect->movementType != Movement::Unrestricted) {
        Log::EngineLog::Info(fmt::format("Position Elastic = {}; Is top = {}; Is bottom = {}", y, Flag(isTopPosition),
                                         Flag(isBottomPosition)));
        if (isTopPosition && y >= TopRelease) {
            isTopPosition = false;
            Log::EngineLog::Info("Switch Top to unrestricted true");
            DisableScroll = false;
            // The grid has to be off before wrapping resumes, or its layout would overwrite the
            // positions that Wrap assigns.
            SetGridEnabled(false);
            _scrollRect->movementType = Movement::Unrestricted;
        }
        if (isBottomPosition && y <= BottomRelease) {
            isBottomPosition = false;
            Log::EngineLog::Info("From Bottom switch to unrestricted true");
            DisableScroll = false;
            SetGridEnabled(false);
            _scrollRect->movementType = Movement::Unrestricted;
        }
    } else {
        isTopPosition = top;
        isBottomPosition = bottom;
        // Near the top, wrapping stops before the mode changes: at y = -800 the list is still
        // unrestricted but no longer wraps, and at -940 it turns elastic as well.
        DisableScroll = bottom || y <= WrapStopLimit;
        Log::EngineLog::Info(fmt::format("Position Unrestricted = {}; Is top = {}; Is bottom = {}", y, Flag(top), Flag(bottom)));
        if (top || bottom) {
            _scrollRect->StopMovement();
            Log::EngineLog::Info("Switch to elastic");
        }
        if (_gridLayoutGroup) {
            if (isTopPosition) _gridLayoutGroup->startCorner = ::Halvrek::UI::GridLayoutGroup::Corner::UpperLeft;
            else if (isBottomPosition) _gridLayoutGroup->startCorner = ::Halvrek::UI::GridLayoutGroup::Corner::LowerLeft;
        }
        // The corner is set first so that switching the grid on lays the items out from that end.
        SetGridEnabled(top || bottom);
        _scrollRect->movementType = top || bottom ? Movement::Elastic : Movement::Unrestricted;
    }
    // Runs after the mode is settled, so it sees the DisableScroll value of this same event.
    Wrap();
}

// Moves an item by at most one cycle per axis and call. With a margin of 600, no threshold and a
// cycle of 1200, an item at local y 610 goes to -590, which is inside the opposite margin, so it
// does not bounce straight back.
void EndlessScrollRect::Wrap() {
    auto* view = dynamic_cast<Engine::RectTransform*>(&_scrollRect->transform());
    Engine::RectTransform* content = _scrollRect->content;
    if (!view) return;
    const float cycleX = _recordOffsetX * static_cast<float>(_itemCount);
    const float cycleY = _recordOffsetY * static_cast<float>(_itemCount);
    for (size_t i = 0; i < items.size(); ++i) {
        Engine::RectTransform* item = items[i];
        // Measured in the scroll view's space, because an item's anchored position stays the same
        // while the content scrolls under it.
        const Engine::Vector3 local = view->InverseTransformPoint(item->position());
        if (_isHorizontal) {
            if (local.x > _disableMarginX + _threshold) {
                _newAnchoredPosition = item->anchoredPosition();
                _newAnchoredPosition.x -= cycleX;
                item->SetAnchoredPosition(_newAnchoredPosition);
                // Sibling order follows the move: the child at the right end becomes the first
                // one.
                if (Engine::Transform* last = content->GetChild(static_cast<size_t>(_itemCount - 1))) last->SetAsFirstSibling();
            } else if (local.x < -_disableMarginX) {
                _newAnchoredPosition = item->anchoredPosition();
                _newAnchoredPosition.x += cycleX;
                item->SetAnchoredPosition(_newAnchoredPosition);
                if (Engine::Transform* first = content->GetChild(0)) first->SetAsLastSibling();
            }
        }
        if (_isVertical) {
            if (local.y > _disableMarginY + _threshold && !DisableScroll) {
                _newAnchoredPosition = item->anchoredPosition();
                _newAnchoredPosition.y -= cycleY;
                item->SetAnchoredPosition(_newAnchoredPosition);
                if (Engine::Transform* last = content->GetChild(static_cast<size_t>(_itemCount - 1))) last->SetAsFirstSibling();
                // The index is the item's place in items, which wrapping never reorders, so it
                // identifies the same item throughout.
                NextItemShowed.Invoke(static_cast<int>(i));
            } else if (local.y < -_disableMarginY && !DisableScroll) {
                _newAnchoredPosition = item->anchoredPosition();
                _newAnchoredPosition.y += cycleY;
                item->SetAnchoredPosition(_newAnchoredPosition);
                if (Engine::Transform* first = content->GetChild(0)) first->SetAsLastSibling();
                PreviousItemShowed.Invoke(static_cast<int>(i));
            }
        }
    }
}

} // namespace Halvrek::Client
