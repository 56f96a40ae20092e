// An endless-deck battle against a player who never plays: the squads of the other side get no
// orders at all, and still take the passive side's buildings down.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/simkit/SimulationSession.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/rules/LoadedBattleContent.h"
#include "tests/sim/setup/DefaultConfig.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;
using SimKit::Frame;

// What one run leaves behind for the test. result stays Undecided when the step limit is reached
// without an end event.
struct PassiveRun {
    int32_t buildingsAtStart = 0;  // side 1's standing towers and portal once the battle runs
    int32_t buildingsAtEnd = 0;
    BattleResultInfo result = BattleResultInfo::Undecided();
    uint64_t checksum = 0;
};

// A building counts while its health is above zero, so one that is gone from the frame and one
// left at zero health both drop out.
int32_t StandingBuildingsOfSide1(Frame& frame) {
    int32_t n = 0;
    for (auto& f : frame.Filter<Team, Body>()) {
        if (f.Get<Team>()->ID != 1 || (!frame.Has<Tower>(f.Entity) && !frame.Has<Portal>(f.Entity))) continue;
        if (f.Get<Body>()->CurrentHealth > FixedPoint::Zero) ++n;
    }
    return n;
}

// Plays player 0 against a player 1 who sends a ready command and nothing after it; both are local
// to one session. The run stops at the end event or after 32 * 200 = 6400 steps.
PassiveRun PlayAgainstAPassiveSide() {
    RuntimeConfig config = DefaultContentConfig(321);
    config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::EndlessDeck);
    config.AiSettings = DefaultContent::AISettings;  // the squads' own graph: free squads seek out the enemy
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    SimKit::SessionSettings settings;
    settings.LocalPlayers = {0, 1};
    auto session = SimKit::SimulationSession::Start(BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim),
                                                    settings);
    for (int32_t p = 0; p < 2; ++p) {
        RuntimePlayer player;
        player.Name = "P" + std::to_string(p);
        player.LevelIndex = 1;
        player.DeckSlots = *DeckSlot::TryParseText("knight,8,2,;archer,8,2,;spearman,8,1,", false);
        session->SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
        session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
    }
    PassiveRun run;
    // Far enough back that the 64-step gap is met from the first step: at i = 0 the difference is
    // already 100.
    int32_t lastPlay = -100;
    for (int32_t i = 0; i < 32 * 200; ++i) {
        session->Step();
        bool ended = false;
        // The whole batch is read before the run stops, so the end event sets a flag instead of
        // leaving the loop here.
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
            if (const auto* end = e->As<EventOnBattleEnded>()) {
                run.result = end->result;
                ended = true;
            }
        }
        if (ended) break;
        // A fresh copy for each step, as the helpers below take a non-const Frame.
        Frame frame = session->VerifiedFrame();
        if (Globals(frame).BattleController.State != BattleState::Running) continue;
        // Zero means not counted yet: the count is repeated until it finds standing buildings and
        // is then kept.
        if (run.buildingsAtStart == 0) run.buildingsAtStart = StandingBuildingsOfSide1(frame);
        // Player 0 plays the first card of its hand, with no target and no order, whenever it can pay.
        SimKit::EntityHandle entity;
        Army army;
        // After a play at step 200 the next one can come at step 264 at the earliest.
        if (i - lastPlay < 64 || !ArmyHelper::TryGetArmy(frame, 0, entity, army)) continue;
        const auto visible = HandHelper::GetVisibleArmySlots(frame, army).Entries();
        if (visible.empty()) continue;
        const auto* card = frame.FindAsset<CardSettings>(visible.front().second.Card.Id);
        // When the first visible card is too dear, the loop waits for mana and does not try the
        // next card. lastPlay is left alone, so the check is made again on the next step.
        if (card == nullptr || !card->IsSquad() || army.Mana < FixedPoint::FromInt(card->Mana)) continue;
        auto command = std::make_unique<Commands::ApplyCardCommand>();
        // The command takes the slot id stored with the card, not the card's place in the visible
        // list.
        command->SlotID = visible.front().first;
        session->SendCommand(0, std::move(command));
        lastPlay = i;
    }
    // Taken anew, because the loop breaks before it reads the frame of the step that ended the
    // battle.
    Frame frame = session->VerifiedFrame();
    run.buildingsAtEnd = StandingBuildingsOfSide1(frame);
    run.checksum = frame.CalculateChecksum();
    return run;
}

// The first run is checked in detail; the second has to reach the same final checksum, which ties
// its whole last frame to the first.
TEST(EndlessDeck, SquadsWithoutOrdersTakeDownThePassiveSidesBuildings) {
    const PassiveRun first = PlayAgainstAPassiveSide();
    const PassiveRun second = PlayAgainstAPassiveSide();
    EXPECT_EQ(first.checksum, second.checksum) << "a second run must give the same frame";
    ASSERT_EQ(first.buildingsAtStart, 3) << "two towers and a portal";
    EXPECT_LT(first.buildingsAtEnd, first.buildingsAtStart) << "buildings fell to squads nobody ordered";
    EXPECT_EQ(first.result.FinishType, BattleFinishType::Portal) << "the portal fell before the time was over";
    EXPECT_EQ(first.result.IdWinner, 0);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
