#pragma once
// Scene renderers as plain state: a mesh renderer with the materials it draws with (by asset name), and a sprite.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Engine {

class Renderer : public Cloneable<Renderer> {
public:
    std::vector<std::string> materials;
};

// A flat picture in the scene, facing the camera: the sprite's asset name, tinted; one world unit across
// at scale 1.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    std::string sprite;
    Mathf::Color color{1, 1, 1, 1};
};

} // namespace Halvrek::Engine
