/*
 * Resolves UI settings that depend on the hierarchy by walking from an object up through its
 * parents: the nearest canvas, the sorting order, and the combined state of the enabled canvas
 * groups. It also turns a screen size into a canvas scale.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Halvrek::UI {
namespace {
const Engine::GameObject* ParentOf(const Engine::GameObject& o) {
    Engine::Transform* p = o.transform().parent();
    return p ? &p->gameObject() : nullptr;
}
} // namespace

Canvas* Canvas::Of(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o; o = ParentOf(*o))
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    // Climbs to the first canvas that overrides sorting, or else the topmost: order 5 without the
    // override, under a root of order 2, gives 2.
    while (!c->overrideSorting) {
        const Engine::GameObject* parent = ParentOf(c->gameObject());
        const Canvas* up = parent ? Of(*parent) : nullptr;
        if (!up) break;
        c = up;
    }
    return c->sortingOrder;
}

float CanvasGroup::EffectiveAlpha(const Engine::GameObject& object) {
    float a = 1;
    for (const Engine::GameObject* o = &object; o; o = ParentOf(*o))
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            // Applied before the break, so a group that ignores its parents still counts itself:
            // 0.5 under 0.8 gives 0.4, or 0.5 if it ignores parents.
            a *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    return a;
}

bool CanvasGroup::EffectiveInteractable(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o; o = ParentOf(*o))
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o; o = ParentOf(*o))
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

float CanvasScaler::ScaleFactor(float w, float h) const {
    const float kw = w / referenceResolution.x;
    const float kh = h / referenceResolution.y;
    switch (screenMatchMode) {
    // The smaller ratio keeps the canvas at least the reference size on both axes: 2400x1080
    // against 1920x1080 gives min(1.25, 1) = 1.
    case ScreenMatchMode::Expand: return std::min(kw, kh);
    case ScreenMatchMode::Shrink: return std::max(kw, kh);
    case ScreenMatchMode::MatchWidthOrHeight: {
        // A mean in log space, so that halving one side and doubling the other cancel out.
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Ratios 2 and 1 with weight 0.5 give 2^0.5, about 1.41, not 1.5.
        return std::pow(2.0f, std::log2(kw) * (1 - m) + std::log2(kh) * m);
    }
    }
    return 1;
}

void CanvasScaler::AdaptToAspect(float aspect) {
    if (InMatchBand(aspect)) {
        screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
        matchWidthOrHeight = 0.5f;
    } else {
        // The match weight keeps its old value, which Expand does not read.
        screenMatchMode = ScreenMatchMode::Expand;
    }
}

} // namespace Halvrek::UI
