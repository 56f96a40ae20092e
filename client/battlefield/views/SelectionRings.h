#pragma once
// The rings on the ground that show a selected troop: its radius in its side's look and, for the
// player's own troops, its attack range. The scene's range effects draw them; a troop view only takes
// one, shows, moves and hides it, and hands it back once hidden.
#include <functional>
#include <memory>

#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle {

class ISelectionRing {
public:
    virtual ~ISelectionRing() = default;
    virtual void Show(float radius, bool isLocal) = 0;
    virtual void Hide(bool isLocal, bool playTargetEffect) = 0;
    [[nodiscard]] virtual Mathf::Vector3 Position() const = 0;
    virtual void SetPosition(Mathf::Vector3 position) = 0;
    // Called each time a hide has finished.
    virtual void OnHided(std::function<void()> handler) = 0;
    // Back to the pool; the ring is not used again.
    virtual void Dispose() = 0;
};

class ISelectionRings {
public:
    enum class Kind { AllyRadius, OpponentRadius, AttackRange };
    virtual ~ISelectionRings() = default;
    // A ring on the scene (no parent) at the position; none when its template is missing.
    virtual std::unique_ptr<ISelectionRing> Take(Kind kind, Mathf::Vector3 position) = 0;
};

}  // namespace Halvrek::Client::Battle
