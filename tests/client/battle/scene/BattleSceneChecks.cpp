// The battle scene rig's checks: the troop registry against the verified frame while a battle runs.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include <algorithm>

#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/battlefield/views/TroopView.h"
#include "sim/rules/battle/commands/ConcedeCommand.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Client::Battle::Testing {

// Runs a battle while comparing the manager's troop registry with the simulation's verified frame,
// once for each new value of the battle timer. PlayConcededBattle starts the scene, uses this
// check up to a given second, then concedes and returns the final checksum. The checking loop ends
// at that second, when the battle stops running, or after 4500 frames, and it returns the largest
// troop count seen.
size_t RunCheckingTheRegistry(BattleScene& scene, int32_t untilSecond) {
    int32_t checkedSecond = -1;
    size_t mostTroops = 0;
    for (int guard = 0; guard < 15 * 60 * 5 && (scene.timers.empty() || scene.timers.back() < untilSecond) &&
                        scene.manager->BattleState == Systems::BattleState::Running;
         ++guard) {
        scene.Frame();
        if (scene.timers.empty() || scene.timers.back() == checkedSecond || scene.Session() == nullptr) continue;
        checkedSecond = scene.timers.back();
        const SimKit::Frame& frame = scene.Session()->VerifiedFrame();
        size_t troops = 0;
        size_t pending = 0;
        for (int32_t i = 0; i < frame.EntitySlotCount(); ++i) {
            const SimKit::EntityHandle e = frame.HandleAt(i);
            if (e.IsNone() || !frame.Exists(e) || !frame.Has<Systems::Troop>(e)) continue;
            ++troops;
            Engine::GameObject* view = scene.views->ViewOf(e);
            EXPECT_NE(view, nullptr);
            // A troop can be in the frame before its view is ready, and it is not expected in the
            // registry until then.
            if (view == nullptr || !view->GetComponent<TroopView>()->IsInitialized()) ++pending;
        }
        mostTroops = std::max(mostTroops, troops);
        // With 6 troops in the frame and 1 view still pending, the registry must hold exactly 5.
        EXPECT_EQ(scene.manager->Troops.size() + pending, troops) << "second " << checkedSecond;
        for (const auto& troop : scene.manager->Troops) {
            EXPECT_TRUE(frame.Exists(troop->view->Entity()));
            // A hidden opponent troop is not found by the search.
            const bool findable = troop->isLocalTeam ? !troop->IsBerserk() || troop->IsVisible() : troop->IsVisible();
            bool isAlly = false;
            // Searches right at the troop's own position, so with so small a radius a miss comes
            // from the visibility rule and not from distance.
            EXPECT_EQ(scene.manager->GetTroopAtPoint(troop->view->Position(), 0.01f, false, isAlly) != nullptr, findable);
        }
    }
    return mostTroops;
}

uint64_t PlayConcededBattle(BattleScene& scene, int32_t concedeAfterSeconds) {
    scene.hub.Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(scene.session->Start());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    scene.hub.Fire(NeedUpdateArmySlotsSignal{});  // the hand controller's request on its initialisation
    RunCheckingTheRegistry(scene, concedeAfterSeconds);
    // Sent as a command through the session, so the concession takes effect in the simulation and
    // the loop below waits for the manager to see the end.
    scene.Session()->SendCommand(std::make_unique<Commands::ConcedeCommand>());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Ended; }, 60));
    const uint64_t checksum = scene.Session()->VerifiedFrame().CalculateChecksum();
    return checksum;
}

}  // namespace Halvrek::Client::Battle::Testing
