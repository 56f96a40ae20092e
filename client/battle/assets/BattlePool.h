#pragma once
// The battle scope's pool of reusable scene objects; its root belongs to the battle scene.
#include "client/shell/assets/SceneObjectsPool.h"

namespace Halvrek::Client::Battle {

class BattlePool final : public BaseSceneObjectsPool {
public:
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

}  // namespace Halvrek::Client::Battle
