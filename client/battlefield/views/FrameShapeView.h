#pragma once
// A plain shape that shows what the verified frame says of its entity: the "Body" child's sprite
// renderer takes the colour of the entity's side (a flag's owner, a shell's shooter), the optional
// "Mark" child shows a share as a bar (a flag's capture progress in the capturing side's colour) and
// the optional "Ring" child's line renderer draws a radius on the ground (a flag's capture area, a map
// aura's reach) in the colour of the side inside it, and the optional "Trail" child's line renderer draws
// the body's last few places behind it (a shell's path, so a small fast body reads at a glance). Sizes are in world units and set by the view, as
// a template's plain objects carry no placement of their own. The parts stay hidden until the first
// showing, and show after the entity-view updater has moved the views (LateUpdate), so that no frame
// draws a part at its template's size or in last tick's colours.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/battlefield/views/SimEntityView.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle::Troops {
class ITroopRegistry;
}

namespace Halvrek::Client::Battle {

class FrameShapeView final : public SimulationCallbacks<FrameShapeView> {
public:
    static constexpr int RingSegments = 32;

    Mathf::Color localColor{0.15f, 0.35f, 0.95f, 1};  // the local player's side; the other side's below
    Mathf::Color opponentColor{0.9f, 0.15f, 0.1f, 1};
    Mathf::Color neutralColor{0.75f, 0.75f, 0.7f, 1};
    float size = 1;  // the body's width
    float lift = 0;  // the body's height above the entity
    float markLift = 0.8f;  // the mark's height above the body's centre, in body widths (a tall picture's is higher)
    Mathf::Color trailColor{1, 0.95f, 0.55f, 1};
    int trailLength = 6;  // the places kept, one a showing

    FrameShapeView() = default;
    FrameShapeView(const FrameShapeView&) = default;

    // The colour of a side (0 and 1 the players) as the local player sees it: their own team's the local
    // colour, the other's the opponent's, as the banners and the soldiers' figures; anything else (none,
    // neutral) the neutral colour. Without the troop registry team 0 is taken as the local one.
    [[nodiscard]] Mathf::Color ColorOf(int32_t team) const;
    // What the last update read: the body's side, the mark's share (0 to 1) and the ring's radius.
    [[nodiscard]] int32_t ShownTeam() const { return shownTeam_; }
    [[nodiscard]] float ShownShare() const { return shownShare_; }
    [[nodiscard]] float ShownRadius() const { return shownRadius_; }
    // The trail's places, oldest first: where the body was shown before this showing.
    [[nodiscard]] const std::vector<Mathf::Vector3>& TrailPoints() const { return trail_; }

    // One showing of a frame (the verified one while a battle runs).
    void Show(const SimKit::Frame& frame);
    [[nodiscard]] bool IsShown() const { return shown_; }

    void Awake() override;
    void ResolveDependency(DI::DiContainer& container) override;
    void LateUpdate() override;

protected:
    void OnUpdateView(SimKit::SimulationSession&) override {}

private:
    void ShowTrail(Engine::GameObject& root, SimKit::EntityHandle entity, Mathf::Color side);

    std::shared_ptr<Troops::ITroopRegistry> registry_;
    bool shown_ = false;
    SimKit::EntityHandle trailEntity_{};
    std::vector<Mathf::Vector3> trail_;  // the places shown so far, the current one last
    int32_t shownTeam_ = -1;
    float shownShare_ = 0;
    float shownRadius_ = 0;
};

}  // namespace Halvrek::Client::Battle
