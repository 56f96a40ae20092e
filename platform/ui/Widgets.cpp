/*
 * Turns widget calls into state changes, listener calls and positions. Press and Type check
 * IsInteractable first, while SetIsOn, SetValue and SetText do not look at it. ScrollRect converts
 * between the content's anchored position and a 0 to 1 position through Range and StartPosition,
 * and its LateUpdate compares each frame with the last to notice moves made elsewhere. The layout
 * groups place children by their current sizes, so those must be settled before a Rebuild.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::UI {

std::string Text::PlainText() const {
    if (!richText) return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '<' with no '>' after it is kept as text: "a < b" comes out whole, while "<b>Hi</b>"
        // gives "Hi".
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Toggle::SetIsOn(bool on) {
    // Returning on an equal value keeps a listener that sets the same state again from calling
    // itself without end.
    if (isOn_ == on) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

float Slider::Clamp(float v) const {
    // std::clamp needs its lower bound first, so the two are ordered here in case minValue is
    // above maxValue.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    ShowFill();
    onValueChanged.Invoke(value_);
}

void Slider::ShowFill() {
    if (fillImage == nullptr) return;
    fillImage->type = ImageType::Filled;
    fillImage->SetFillAmount(normalizedValue());
}

void Slider::RemapReferences(const Engine::CloneMap& map) { map.Remap(fillImage); }

float Slider::normalizedValue() const {
    // Equal bounds give 0 instead of a division by zero. In a range of 10 to 20, a value of 15
    // gives 0.5.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

namespace {
std::string CutToCharacters(std::string text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the bit pattern 10xxxxxx, so just the bytes that start a
        // character are counted. With a limit of 2, "éab" is cut at byte 3, before the b, and no
        // character is split.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (count == limit) return text.substr(0, i);
            ++count;
        }
    }
    return text;
}
} // namespace

void InputField::SetText(std::string text) {
    text = CutToCharacters(std::move(text), characterLimit);
    // Compared after the cut, so typing into a full field changes nothing and tells no listener.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) { text_ = CutToCharacters(std::move(text), characterLimit); }

bool InputField::Type(const std::string& typed) {
    if (!IsInteractable()) return false;
    SetText(text_ + typed);
    return true;
}

Vector2 ScrollRect::Range() const {
    auto* view = dynamic_cast<RectTransform*>(&transform());
    if (!content || !view) return {};
    return {std::max(0.0f, content->sizeDelta.x - view->sizeDelta.x), std::max(0.0f, content->sizeDelta.y - view->sizeDelta.y)};
}

Vector2 ScrollRect::StartPosition() const {
    auto* view = dynamic_cast<RectTransform*>(&transform());
    if (!content || !view) return {};
    const Engine::Rect v = view->rect(), c = content->rect();
    // Lines up the left edges and the top edges as each rectangle measures them. Content whose top
    // is at 0, in a viewport whose top is at 50, starts at y 50.
    return {v.x - c.x, v.yMax() - c.yMax()};
}

void ScrollRect::RemapReferences(const Engine::CloneMap& map) { map.Remap(content); }

void ScrollRect::DragBy(Vector2 screenDelta) {
    if (!content) return;
    // Screen pixels per unit of the content's parent.
    float k = 1;
    if (const Engine::Transform* parent = content->parent()) {
        const Engine::Matrix3 m = parent->LocalToWorld().linear;
        // The length of the matrix's first column is the world length of one unit along x. At a
        // scale of 2, a drag of 10 pixels moves the content 5 units; a zero scale leaves k at 1,
        // so nothing is divided by zero.
        const float unit = std::hypot(m.m[0][0], m.m[1][0], m.m[2][0]);
        if (unit > 0) k = unit;
    }
    dragging_ = true;
    Vector2 at = content->anchoredPosition();
    if (horizontal) at.x += screenDelta.x / k;
    if (vertical) at.y += screenDelta.y / k;
    content->SetAnchoredPosition(at);
    // Reading the normalized position clamps it to 0 to 1, so writing it back pulls the content to
    // the nearest edge. EndDrag does the same for elastic movement, which may overshoot until
    // then.
    if (movementType == MovementType::Clamped) SetNormalizedPosition(normalizedPosition());
    else onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    if (movementType == MovementType::Elastic) SetNormalizedPosition(normalizedPosition());
}

// Only the start is kept: content scrolled elsewhere stays where it lies when it grows.
void ScrollRect::LateUpdate() {
    if (!content) return;
    const Vector2 at = content->anchoredPosition(), size = content->sizeDelta;
    const bool atStart = (horizontal && seen_.normalized.x <= 0) || (vertical && seen_.normalized.y >= 1);
    // When the pivot is not at the start edge, growing content shifts that edge although its
    // anchored position stays the same. The start is therefore applied again, judged by where the
    // content rested last frame, before the resize.
    if (seen_.any && size != seen_.size && at == seen_.at && !dragging_ && atStart)
        SetNormalizedPosition({horizontal ? 0.0f : seen_.normalized.x, vertical ? 1.0f : seen_.normalized.y});
    else if (!seen_.any || at != seen_.at || size != seen_.size)
        onValueChanged.Invoke(normalizedPosition());
    // Recorded after any correction above, so that the next frame does not take it for a move.
    seen_.any = true;
    seen_.at = content->anchoredPosition();
    seen_.size = content->sizeDelta;
    seen_.normalized = normalizedPosition();
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return {};
    const Vector2 range = Range(), start = StartPosition();
    const Vector2 at = content->anchoredPosition();
    // The y axis is turned round because content moves up as the view nears its bottom end: with a
    // range of 200 and content 50 above its start, y is 0.75. An axis without range reports its
    // start, 0 for x and 1 for y.
    return {range.x > 0 ? std::clamp((start.x - at.x) / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0 ? std::clamp(1.0f - (at.y - start.y) / range.y, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    if (!content) return;
    const Vector2 range = Range(), start = StartPosition();
    Vector2 at = content->anchoredPosition();
    if (horizontal) at.x = start.x - std::clamp(p.x, 0.0f, 1.0f) * range.x;
    if (vertical) at.y = start.y + (1.0f - std::clamp(p.y, 0.0f, 1.0f)) * range.y;
    content->SetAnchoredPosition(at);
    onValueChanged.Invoke(normalizedPosition());
}

void LayoutGroup::Rebuild() {
    ++rebuilds_;
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    // The fit comes first because top and left below depend on the final size. Children 30 and 50
    // high with spacing 10 and padding 5 at both ends need 100.
    if (fitContent) {
        float need = verticalStack ? padding.top + padding.bottom : padding.left + padding.right;
        bool any = false;
        for (Engine::Transform* child : self->children()) {
            auto* rect = dynamic_cast<RectTransform*>(child);
            if (!rect || !child->gameObject().activeSelf()) continue;
            need += (any ? spacing : 0.0f) + (verticalStack ? rect->sizeDelta.y : rect->sizeDelta.x);
            any = true;
        }
        (verticalStack ? self->sizeDelta.y : self->sizeDelta.x) = need;
    }
    const float top = (1 - self->pivot.y) * self->sizeDelta.y;
    const float left = -self->pivot.x * self->sizeDelta.x;
    float offset = verticalStack ? padding.top : padding.left;
    bool first = true;
    for (Engine::Transform* child : self->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !child->gameObject().activeSelf()) continue;
        if (!first) offset += spacing;
        first = false;
        Vector2 at;
        if (verticalStack) {
            // An anchored position places the child's pivot, so the pivot's share of the size is
            // added to reach it. With top at 100, offset 5 and a child 30 high with its pivot at
            // 0.5, y is 80.
            at = {left + padding.left + rect->sizeDelta.x * rect->pivot.x, top - offset - rect->sizeDelta.y * (1 - rect->pivot.y)};
            offset += rect->sizeDelta.y;
        } else {
            at = {left + offset + rect->sizeDelta.x * rect->pivot.x, top - padding.top - rect->sizeDelta.y * (1 - rect->pivot.y)};
            offset += rect->sizeDelta.x;
        }
        rect->SetAnchoredPosition(at);
    }
}

void GridLayoutGroup::Rebuild() {
    ++rebuilds_;
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    Rect area = self->rect();
    area.x += padding.left;
    area.y += padding.bottom;
    area.width -= padding.left + padding.right;
    area.height -= padding.top + padding.bottom;
    // At least one column, since the count divides below.
    const int columns = std::max(1, constraintCount);
    int placed = 0;
    for (Engine::Transform* child : self->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !child->gameObject().activeSelf()) continue;
        // Inactive children take no cell. With 3 columns, the fifth active child has placed at 4
        // and lands in column 1, row 1, counted from 0.
        const float column = static_cast<float>(placed % columns);
        const float row = static_cast<float>(placed / columns);
        ++placed;
        // The half cell aims at the cell's centre: with cells 100 wide and spacing 10, column 1
        // lies 160 from the starting side.
        const float dx = column * (cellSize.x + spacing.x) + cellSize.x * 0.5f;
        const float dy = row * (cellSize.y + spacing.y) + cellSize.y * 0.5f;
        rect->SetAnchoredPosition({fromRight ? area.x + area.width - dx : area.x + dx,
                                   fromBottom ? area.y + dy : area.y + area.height - dy});
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // Children go first because a parent that fits its content adds up their sizes, which their
    // own rebuild may change.
    for (Engine::Transform* child : rect.children())
        if (auto* r = dynamic_cast<RectTransform*>(child)) ForceRebuildLayoutImmediate(*r);
    if (auto* group = rect.gameObject().GetComponent<LayoutGroup>()) group->Rebuild();
    if (auto* grid = rect.gameObject().GetComponent<GridLayoutGroup>(); grid && grid->enabled()) grid->Rebuild();
}

void ContentSizeFitter::SetLayout() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    auto* element = gameObject().GetComponent<LayoutElement>();
    if (!rect || !element) return;
    // A negative preferred size asks for nothing, so that axis keeps its size.
    if (horizontalFit == FitMode::PreferredSize && element->preferredWidth >= 0) rect->sizeDelta.x = element->preferredWidth;
    if (verticalFit == FitMode::PreferredSize && element->preferredHeight >= 0) rect->sizeDelta.y = element->preferredHeight;
}

} // namespace Halvrek::UI
