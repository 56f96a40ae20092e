#pragma once
// A mesh renderer as plain state: the materials it draws with, by asset name.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Halvrek::Engine {

class Renderer : public Cloneable<Renderer> {
public:
    std::vector<std::string> materials;
};

} // namespace Halvrek::Engine
