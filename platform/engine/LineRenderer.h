#pragma once
// Renderers as plain state. A line through points: its points (world or local coordinates), its colour gradient
// and its shared materials, whose texture offsets a script may scroll.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Engine {

// A render material shared by every renderer that holds it: its name and texture offsets by property.
struct Material {
    std::string name;
    std::map<std::string, Vector2, std::less<>> textureOffsets;
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view property) const {
        auto it = textureOffsets.find(property);
        return it == textureOffsets.end() ? Vector2{} : it->second;
    }
    void SetTextureOffset(const std::string& property, Vector2 offset) { textureOffsets[property] = offset; }
};

struct GradientColorKey {
    Mathf::Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};
struct Gradient {
    std::vector<GradientColorKey> colorKeys{{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}};
    std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};
};

class LineRenderer : public Cloneable<LineRenderer> {
public:
    bool useWorldSpace = true;
    float width = 0;  // across, in world units; 0 draws a one-pixel line
    Gradient colorGradient;
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    void SetPosition(int index, Vector3 p) {
        if (index >= 0 && static_cast<size_t>(index) < positions_.size()) positions_[static_cast<size_t>(index)] = p;
    }
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    [[nodiscard]] const std::vector<Vector3>& positions() const { return positions_; }
    [[nodiscard]] Vector3 GetPosition(int index) const { return positions_.at(static_cast<size_t>(index)); }

private:
    std::vector<Vector3> positions_;
};

} // namespace Halvrek::Engine

namespace Halvrek::Engine {

// A flat, filled convex polygon through world points: the battlefield's ground areas. Polygons are drawn
// under the rest of the scene, the lower sorting order first (later ones cover earlier ones).
class PolygonRenderer : public Cloneable<PolygonRenderer> {
public:
    std::vector<Vector3> points;
    Mathf::Color color{1, 1, 1, 1};
    int sortingOrder = 0;
};

// A mesh drawn with one material (by name).
class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    std::string sharedMaterial;
};

// A trail behind a moving object: whether it emits and how often its points were cleared.
class TrailRenderer : public Cloneable<TrailRenderer> {
public:
    bool emitting = true;
    void Clear() { ++clears_; }
    [[nodiscard]] int clears() const { return clears_; }

private:
    int clears_ = 0;
};

} // namespace Halvrek::Engine
