#include "platform/ui/CanvasLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenRect.h"

namespace Halvrek::UI {
namespace {

const Engine::GameObject* LayoutParentOf(const Engine::GameObject& o) {
    Engine::Transform* p = o.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

bool IsRootCanvas(const Canvas& canvas) {
    const Engine::GameObject* parent = LayoutParentOf(canvas.gameObject());
    return !parent || !Canvas::Of(*parent);
}

// The world's canvases, found once and kept while its tree keeps its shape (a frame that adds or removes
// nothing finds them without looking at every object).
struct KnownCanvas {
    Canvas* canvas;
    bool root;  // no canvas above it
    Engine::RectTransform* rect;
    const CanvasScaler* scaler;
};
struct CanvasCache final : Engine::World::TreeCache {
    Engine::TreeFinds<KnownCanvas> canvases;  // in the objects' creation order
};

const std::vector<Engine::TreeFinds<KnownCanvas>::Entry>& CanvasesOf(const Engine::World& world) {
    auto& slot = world.canvasCache();
    auto* cache = dynamic_cast<CanvasCache*>(slot.get());
    if (!cache) {
        slot = std::make_unique<CanvasCache>();
        cache = static_cast<CanvasCache*>(slot.get());
    }
    const bool changed = world.Rescan(cache->canvases, [](Engine::GameObject* o, auto&& add) {
        if (auto* canvas = o->GetComponent<Canvas>())
            add(KnownCanvas{canvas, false, dynamic_cast<Engine::RectTransform*>(&o->transform()), o->GetComponent<CanvasScaler>()});
    });
    // A canvas found before may have moved under another parent.
    if (changed)
        for (auto& [serial, known] : cache->canvases.entries()) known.root = IsRootCanvas(*known.canvas);
    return cache->canvases.entries();
}

struct Collector {
    const Engine::Camera* camera;
    const Canvas* canvas;
    Engine::Rect screen;
    int order;
    std::vector<CanvasGraphic>* out;
    // The enabled groups from the top of the tree down to the node visited: a graphic's alpha and
    // raycast blocking come from them in the order CanvasGroup's own walk up takes, without asking every
    // ancestor of every graphic for its group again.
    std::vector<const CanvasGroup*> groups{};

    void GroupsAbove(const Engine::GameObject& node) {
        for (const Engine::GameObject* up = LayoutParentOf(node); up; up = LayoutParentOf(*up))
            if (auto* g = up->GetComponent<CanvasGroup>(); g && g->enabled()) groups.push_back(g);
        std::reverse(groups.begin(), groups.end());
    }
    [[nodiscard]] float Alpha() const {
        float a = 1;
        for (size_t i = groups.size(); i-- > 0;) {
            a *= groups[i]->alpha;
            if (groups[i]->ignoreParentGroups) break;
        }
        return a;
    }
    [[nodiscard]] bool BlocksRaycasts() const {
        for (size_t i = groups.size(); i-- > 0;) {
            if (!groups[i]->blocksRaycasts) return false;
            if (groups[i]->ignoreParentGroups) break;
        }
        return true;
    }

    void Visit(const Engine::GameObject& node, Engine::Rect clip) {
        if (!node.activeSelf() || node.IsDestroyed()) return;
        const CanvasGroup* group = node.GetComponent<CanvasGroup>();
        if (group && !group->enabled()) group = nullptr;
        if (group) groups.push_back(group);
        VisitIn(node, clip);
        if (group) groups.pop_back();
    }

    void VisitIn(const Engine::GameObject& node, Engine::Rect clip) {
        if (auto* nested = node.GetComponent<Canvas>(); nested && nested != canvas) {
            if (!nested->enabled() || nested->overrideSorting) return;  // hidden, or drawn as a canvas of its own
        }
        auto* rect = dynamic_cast<const Engine::RectTransform*>(&node.transform());
        Engine::Rect own{};
        if (rect) own = ScreenRectOf(*rect, canvas->renderMode == RenderMode::WorldSpace ? camera : nullptr);
        const Mask* mask = node.GetComponent<Mask>();
        if (mask && !mask->enabled()) mask = nullptr;
        for (const auto& component : node.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->enabled() || !rect) continue;
            if (mask && !mask->showMaskGraphic) continue;
            CanvasGraphic item;
            item.graphic = graphic;
            item.rect = own;
            item.clip = clip;
            item.alpha = Alpha();
            item.blocksRaycasts = BlocksRaycasts();
            item.scale = rect->sizeDelta.x > 0 ? own.width / rect->sizeDelta.x
                         : rect->sizeDelta.y > 0 ? own.height / rect->sizeDelta.y : 1.0f;
            item.sortingOrder = order;
            out->push_back(item);
        }
        const auto* scroll = node.GetComponent<ScrollRect>();
        if (rect && (mask || (scroll && scroll->enabled()))) clip = Intersect(clip, own);
        for (const Engine::Transform* child : node.transform().children()) Visit(child->gameObject(), clip);
    }
};

} // namespace

Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void LayoutScreenCanvases(Engine::World& world) {
    const auto w = static_cast<float>(world.screen.width);
    const auto h = static_cast<float>(world.screen.height);
    if (w <= 0 || h <= 0) return;
    for (const auto& [serial, known] : CanvasesOf(world)) {
        const Canvas* canvas = known.canvas;
        if (canvas->renderMode == RenderMode::WorldSpace || !known.root) continue;
        Engine::RectTransform* rect = known.rect;
        if (!rect) continue;
        const CanvasScaler* scaler = known.scaler;
        const float k = scaler && scaler->enabled() ? scaler->ScaleFactor(w, h) : 1.0f;
        if (!(k > 0) || !std::isfinite(k)) continue;
        rect->sizeDelta = {w / k, h / k};
        rect->SetLocalRotation({});
        rect->SetLocalScale({k, k, 1});
        // In world terms: a root canvas may sit under a plain object (a scene's root).
        rect->SetPosition({rect->pivot.x * w, rect->pivot.y * h, 0});
    }
}

std::vector<CanvasGraphic> CollectCanvasGraphics(const Engine::World& world, const Engine::Camera* camera) {
    // World-space canvases belong to the scene: they come first, farthest from the camera first, so the
    // screen's interface always lies over them (and takes the pointer first).
    struct InWorld {
        const Canvas* canvas;
        float depth;
    };
    std::vector<InWorld> inWorld;
    std::vector<const Canvas*> canvases;
    for (const auto& [serial, known] : CanvasesOf(world)) {
        const Canvas* canvas = known.canvas;
        const Engine::GameObject* o = &canvas->gameObject();
        if (!canvas->enabled() || !o->activeInHierarchy()) continue;
        if (!known.root && !canvas->overrideSorting) continue;
        if (canvas->renderMode == RenderMode::WorldSpace && !camera) continue;
        // A nested canvas of its own still hides with a disabled canvas above it.
        bool hidden = false;
        for (const Engine::GameObject* up = LayoutParentOf(*o); up && !hidden; up = LayoutParentOf(*up))
            if (auto* c = up->GetComponent<Canvas>(); c && !c->enabled()) hidden = true;
        if (hidden) continue;
        if (canvas->renderMode == RenderMode::WorldSpace) {
            // Behind the camera or past its far plane a canvas would project mirrored or not at all.
            const float depth = camera->WorldToScreenPoint(o->transform().position()).z;
            if (depth < camera->nearClipPlane || depth > camera->farClipPlane) continue;
            inWorld.push_back({canvas, depth});
        } else {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(inWorld.begin(), inWorld.end(), [](const InWorld& a, const InWorld& b) { return a.depth > b.depth; });
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    std::vector<const Canvas*> worldFirst;
    worldFirst.reserve(inWorld.size() + canvases.size());
    for (const InWorld& w : inWorld) worldFirst.push_back(w.canvas);
    worldFirst.insert(worldFirst.end(), canvases.begin(), canvases.end());
    canvases = std::move(worldFirst);
    std::vector<CanvasGraphic> out;
    const Engine::Rect screen{0, 0, static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)};
    for (const Canvas* canvas : canvases) {
        Collector collector{camera, canvas, screen, canvas->EffectiveSortingOrder(), &out};
        collector.GroupsAbove(canvas->gameObject());
        collector.Visit(canvas->gameObject(), screen);
    }
    return out;
}

namespace {
std::vector<Graphic*> HitGraphics(Engine::World& world, Engine::Vector2 at, const Engine::Camera* camera) {
    LayoutScreenCanvases(world);
    const auto graphics = CollectCanvasGraphics(world, camera);
    std::vector<Graphic*> hits;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (Contains(it->rect, at) && Contains(it->clip, at)) hits.push_back(it->graphic);
    }
    return hits;
}
}  // namespace

std::vector<Graphic*> RaycastGraphics(Engine::World& world, Engine::Vector2 at) { return HitGraphics(world, at, world.MainCamera()); }

// Without a camera the world-space canvases are left out.
bool IsOverScreenUI(Engine::World& world, Engine::Vector2 at) { return !HitGraphics(world, at, nullptr).empty(); }

} // namespace Halvrek::UI
