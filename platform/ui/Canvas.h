#pragma once
// Canvases, canvas groups and the canvas scaler.
#include <cmath>

#include "platform/engine/GameObject.h"

namespace Halvrek::Engine {
class Camera;
}

namespace Halvrek::UI {

using Engine::Vector2;

enum class RenderMode : uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Engine::Cloneable<Canvas> {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // The camera a screen-space-camera canvas is drawn through (none: overlay drawing).
    Engine::Camera* worldCamera = nullptr;
    // The nearest canvas up the hierarchy (this one's object included).
    [[nodiscard]] static Canvas* Of(const Engine::GameObject& object);
    // The sort order that decides drawing: a nested canvas without overrideSorting draws with its parent's.
    [[nodiscard]] int EffectiveSortingOrder() const;
};

// Alpha multiplies down the hierarchy; interactable and blocksRaycasts are and-ed, up to a group that ignores its parents.
class CanvasGroup : public Engine::Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    [[nodiscard]] static float EffectiveAlpha(const Engine::GameObject& object);
    [[nodiscard]] static bool EffectiveInteractable(const Engine::GameObject& object);
    [[nodiscard]] static bool EffectiveBlocksRaycasts(const Engine::GameObject& object);
};

enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Engine::Cloneable<CanvasScaler> {
public:
    Vector2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0; // 0 width, 1 height

    // Screen pixels per canvas unit for a screen size.
    [[nodiscard]] float ScaleFactor(float screenWidth, float screenHeight) const;
    // The canvas's size in its own units.
    [[nodiscard]] Vector2 CanvasSize(float screenWidth, float screenHeight) const {
        const float k = ScaleFactor(screenWidth, screenHeight);
        return {screenWidth / k, screenHeight / k};
    }
    // The mode for a screen aspect (width / height): expand outside 1.7 to 1.8, else match with weight 0.5.
    void AdaptToAspect(float aspect);
    [[nodiscard]] static bool InMatchBand(float aspect) { return aspect >= 1.7f && aspect <= 1.8f; }
};

} // namespace Halvrek::UI
