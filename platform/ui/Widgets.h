#pragma once
// The UI widgets as plain state. Interaction (Press, SetValue...) runs the listeners the way a pointer
// or keyboard would, and only when the widget is interactable: active, enabled, its own flag set and no
// canvas group above it that turns interaction off.
#include <cstdint>
#include <string>

#include "platform/engine/RectTransform.h"
#include "platform/mathf/Vector.h"
#include "platform/ui/UIEvent.h"

namespace Halvrek::UI {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Mathf::Color;

class Graphic : public Engine::Component {
public:
    Color color{1, 1, 1, 1};
    // The render material's name; empty for the default material.
    std::string material;
    bool raycastTarget = true;
    [[nodiscard]] RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
};

// Where a text sits in its rectangle.
enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class Text : public Engine::Cloneable<Text, Graphic> {
public:
    std::string text;
    // The font's key in the content; empty for the default font.
    std::string font;
    float fontSize = 36;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // The sprite set inline <sprite=N> tags draw from; empty for the default set.
    std::string spriteAsset;
    // Wraps lines at the rectangle's width (else a line runs on and is cut at the edge).
    bool wrap = true;
    // The text without rich-text tags ("<b>", "<color=#fff>", "</b>"...).
    [[nodiscard]] std::string PlainText() const;
};

enum class ImageType : uint8_t { Simple, Sliced, Filled };
// How a filled image grows with fillAmount: from the left or from the bottom.
enum class FillMethod : uint8_t { Horizontal, Vertical };

class Image : public Engine::Cloneable<Image, Graphic> {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    float pixelsPerUnitMultiplier = 1;  // of a sliced sprite
    void SetFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
};

class Selectable : public Engine::Component {
public:
    bool interactable = true;
    [[nodiscard]] bool IsInteractable() const;
};

class Button : public Engine::Cloneable<Button, Selectable> {
public:
    UIEvent<> onClick;
    // A click: the listeners run when the button is interactable; returns whether they ran.
    bool Press();
};

class Toggle : public Engine::Cloneable<Toggle, Selectable> {
public:
    UIEvent<bool> onValueChanged;
    [[nodiscard]] bool isOn() const { return isOn_; }
    // Sets the state; listeners run when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // A click flips it when interactable.
    bool Press();

private:
    bool isOn_ = false;
};

class Slider : public Engine::Cloneable<Slider, Selectable> {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // The bar that shows the value: its fill amount follows the normalised value (none: nothing is drawn).
    Image* fillImage = nullptr;
    UIEvent<float> onValueChanged;
    [[nodiscard]] float value() const { return value_; }
    // Clamped to the range (and rounded when whole numbers); listeners run when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v) {
        value_ = Clamp(v);
        ShowFill();
    }
    void RemapReferences(const Engine::CloneMap& map) override;
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

private:
    [[nodiscard]] float Clamp(float v) const;
    void ShowFill();
    float value_ = 0;
};

class InputField : public Engine::Cloneable<InputField, Selectable> {
public:
    int characterLimit = 0; // 0: none
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    [[nodiscard]] const std::string& text() const { return text_; }
    // Cut to the limit (in UTF-8 characters); listeners run when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // What typing does: ignored when not interactable.
    bool Type(const std::string& typed);
    void EndEdit() { onEndEdit.Invoke(text_); }

private:
    std::string text_;
};

// Scrolls its content, a child, inside its own rectangle (the viewport). Normalised 0 is the left/bottom
// end, 1 the right/top: at 1 the content's top edge lies on the viewport's, at 0 its bottom edge does
// (left and right alike), whatever the pivots of the two. Content no longer than the viewport rests at
// its start (top, left).
class ScrollRect : public Engine::Cloneable<ScrollRect> {
public:
    // Unrestricted: the content may move anywhere; Elastic: it springs back inside the viewport; Clamped:
    // it stops at the viewport's edges.
    enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };
    RectTransform* content = nullptr;
    MovementType movementType = MovementType::Elastic;
    bool horizontal = false;
    bool vertical = true;
    Vector2 velocity;
    UIEvent<Vector2> onValueChanged;
    [[nodiscard]] Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    void StopMovement() { velocity = {}; }
    // The content's anchored position that puts its left and top edges on the viewport's.
    [[nodiscard]] Vector2 StartPosition() const;
    // How far the content can move along each axis (0 when it fits).
    [[nodiscard]] Vector2 Range() const;
    // A pointer drag of so many screen pixels moves the content with it (along the axes it scrolls).
    void DragBy(Vector2 screenDelta);
    // The drag let go: an elastic view springs back inside its range.
    void EndDrag();
    // A copy scrolls its own content.
    void RemapReferences(const Engine::CloneMap& map) override;
    // After the frame's updates: content moved or resized by anyone since the last frame is told to the
    // listeners; content resized where it lay keeps the end it rested at (a list that grows from its start
    // stays at its start), unless it is being dragged.
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void LateUpdate() override;

private:
    // What the last frame left; a copy starts afresh.
    struct Seen {
        bool any = false;
        Vector2 at, size, normalized;
        Seen() = default;
        Seen(const Seen&) {}
        Seen& operator=(const Seen&) { return *this; }
    };
    Seen seen_;
    bool dragging_ = false;
};

// Clips what its descendants draw, and where they take pointers, to its own rectangle.
class Mask : public Engine::Cloneable<Mask> {
public:
    // Whether the masking object's own graphic is drawn.
    bool showMaskGraphic = true;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Stacks the active children from the top (vertical) or the left (horizontal) on a rebuild; with
// fitContent it also sizes its own rectangle along the stacking axis to what the children need.
class LayoutGroup : public Engine::Cloneable<LayoutGroup> {
public:
    bool verticalStack = true;
    float spacing = 0;
    Padding padding;
    bool fitContent = false;
    [[nodiscard]] int rebuilds() const { return rebuilds_; }
    void Rebuild();

private:
    int rebuilds_ = 0;
};

// Lays the active children out in cells, row by row from its start corner, constraintCount cells to a
// row; it lays them out again whenever it is switched on. The cells start inside the padding, so a grid
// that fills its panel keeps a margin to the panel's edges.
class GridLayoutGroup : public Engine::Cloneable<GridLayoutGroup> {
public:
    enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    Corner startCorner = Corner::UpperLeft;
    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Padding padding;
    int constraintCount = 1;
    [[nodiscard]] int rebuilds() const { return rebuilds_; }
    void Rebuild();
    void OnEnable() override { Rebuild(); }

private:
    int rebuilds_ = 0;
};

// What a rectangle's content asks of the layout (-1: nothing).
class LayoutElement : public Engine::Cloneable<LayoutElement> {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    // The share of spare width the element takes in its group (-1: none set).
    float flexibleWidth = -1;
};

// Sizes its own rectangle along each axis it fits: to the preferred size of the layout element on the
// same object, on a rebuild.
class ContentSizeFitter : public Engine::Cloneable<ContentSizeFitter> {
public:
    enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    // Applies the fit of both axes to the object's rectangle.
    void SetLayout();
};

// Lays out the rectangle's layout groups now, innermost first.
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

} // namespace Halvrek::UI
