#pragma once
// A soldier's model drawn as plain shapes: the "Alive" child is the figure of the unit's kind (its
// sprite, a silhouette from the atlas; none: a square) standing on the ground, tinted in its side's colour
// once the view knows the side, else in `color`; the "Dead" child a flat, dark slab that the death
// controller shows instead once the unit has died. The alive square is posed from the model's animator, whose parameters the unit
// animator writes from the predicted frame: it leans forward while the unit strikes or shoots, bobs
// while it walks and greys while it is stunned. The template's plain objects carry no placement, so the
// shape places its parts itself.
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle {

class UnitShape final : public Engine::Behaviour<UnitShape> {
public:
    static constexpr float StunnedShade = 0.45f;  // share of the kind's colour kept while stunned

    Mathf::Color color{0.8f, 0.8f, 0.8f, 1};      // the tint while no side is set (a building's model)
    Mathf::Color localColor{0.4f, 0.62f, 1, 1};   // the figure's tint on the local player's side and the other's
    Mathf::Color opponentColor{1, 0.38f, 0.32f, 1};
    Mathf::Color deadColor{0.2f, 0.18f, 0.16f, 1};
    float size = 0.5f;   // the alive square's width
    float lift = 0.6f;   // its height above the unit's place
    float lunge = 0.3f;  // how far it leans forward in a strike, at the strike's full motion

    // The side whose colour the figure takes: the local player's or the opponent's, as the banners and the
    // team materials tell them (a player of either team sees their own soldiers in the local colour).
    void SetSide(bool local) { side_ = local ? Side::Local : Side::Opponent; }
    [[nodiscard]] Mathf::Color Tint() const { return side_ == Side::Local ? localColor : side_ == Side::Opponent ? opponentColor : color; }

    // What the last pose read of the animator.
    [[nodiscard]] bool ShownAttack() const { return shownAttack_; }
    [[nodiscard]] bool ShownStunned() const { return shownStunned_; }
    [[nodiscard]] float ShownForward() const { return shownForward_; }

    // Places and colours the parts from the animator's current parameters.
    void Pose();

    void LateUpdate() override { Pose(); }

private:
    enum class Side { None, Local, Opponent };
    Side side_ = Side::None;
    float walked_ = 0;
    bool shownAttack_ = false;
    bool shownStunned_ = false;
    float shownForward_ = 0;
};

}  // namespace Halvrek::Client::Battle
