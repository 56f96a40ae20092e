/*
 * Connects the tutorial manager to the battle's hand, camera and flags, and starts it. Hand calls
 * take one of two ways: the target card and the current slot go to the controller, while slot and
 * mana highlights and card positions go to the controller's view, looked up anew on each call. The
 * runner polls on every tick until the battle is running and the verified frame's config marks a
 * tutorial, then builds the manager once.
 */
#include "client/battle/scene/installer/BattleTutorialPorts.h"

#include "client/battle/hand/HandController.h"
#include "client/battle/hud/HandViewUI.h"
#include "client/battle/input/CameraControl.h"
#include "client/battle/scene/BattleManager.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client::Battle {

namespace {
// The hand's view is the main panel's once the panel has initialised the hand.
Hud::HandViewUI* ViewOf(const HandController& controller) { return dynamic_cast<Hud::HandViewUI*>(controller.View()); }
}  // namespace

void HandControllerTutorialHand::SetTutorial(bool isTutorial) { controller_.StartTutorial(isTutorial); }
void HandControllerTutorialHand::SetTutorialTargetCard(int32_t slotID, Mathf::Vector3 targetPosition) {
    controller_.SetTutorialTargetCard(slotID, targetPosition);
}
void HandControllerTutorialHand::ClearTutorialTargetCard() { controller_.ClearTutorialTargetCard(); }
void HandControllerTutorialHand::SelectSlotTutorial(bool status, int32_t slotID) {
    // Does nothing while the controller has no view of this type, since the cast then gives null.
    if (Hud::HandViewUI* view = ViewOf(controller_)) view->SelectSlotTutorial(status, slotID);
}
void HandControllerTutorialHand::HighlightManaTutorial(bool status) {
    if (Hud::HandViewUI* view = ViewOf(controller_)) view->HighlightManaTutorial(status);
}
bool HandControllerTutorialHand::TryGetCurrentSlotID(int32_t& slotID) const { return controller_.TryGetCurrentSlotID(slotID); }
bool HandControllerTutorialHand::TryGetCardPosition(int32_t slotID, Mathf::Vector3& screenPosition) const {
    Hud::HandViewUI* view = ViewOf(controller_);
    // Without a view the answer is false and screenPosition keeps what the caller put in it.
    return view != nullptr && view->TryGetCardPosition(slotID, screenPosition);
}

void CameraControlTutorialCamera::SetLocked(bool isLocked) {
    if (camera_) camera_->Lock(isLocked);
}

std::vector<Mathf::Vector3> SceneFlags::Positions() const {
    std::vector<Mathf::Vector3> positions;
    // Flags whose reference gives no view are left out, so the result can be shorter than flags_
    // and its indices need not match the order of registration.
    for (const auto& flag : flags_)
        if (FlagView* view = flag.Get()) positions.push_back(view->transform().position());
    return positions;
}

void BattleTutorialRunner::Tick() {
    if (manager_ || battle_.BattleState != Systems::BattleState::Running) return;
    SimKit::SimulationSession* session = session_.RunningSession();
    // In a battle that is no tutorial this test repeats on each running tick, as its outcome is
    // not remembered.
    if (session == nullptr || !Systems::GetRuntimeConfig(session->VerifiedFrame()).IsTutorial) return;
    // Stored before Start runs, so anything Start reaches already sees Manager() as non-null.
    manager_ = std::make_unique<BattleTutorialManager>(services_);
    manager_->Start();
}

}  // namespace Halvrek::Client::Battle
