/*
 * Checks how battle records are laid out as bits, how they compare and hash, and what their
 * defaults and bounds are. Layout tests write a record through the snapshot serializer and then
 * read plain integers and booleans straight from the bit buffer, so the expected order stands in
 * the test and does not come from the record's own code. Each read moves the buffer on, which
 * makes the order of the expectations part of the check. The remaining tests work on values alone
 * and share no state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/BattleController.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/components/BattleStatisticsInfo.h"
#include "sim/schema/frame/FrameGlobals.h"
#include "sim/schema/frame/Input.h"

namespace Halvrek::Systems {
namespace {

using SimKit::BitBuffer;
using SimKit::FixedPoint;
using SimKit::FrameBool;
using SimKit::SnapshotSerializer;

// Takes the record by value, so a const record can be passed while Serialize still gets a mutable
// object; the same call fills a record when the serializer is reading.
template <class T>
std::vector<uint8_t> Write(T value, size_t* bits = nullptr) {
    BitBuffer out = BitBuffer::ForWriting();
    auto s = SnapshotSerializer::ForWriting(out, nullptr);
    s.Serialize(value);
    // The returned array consists of whole bytes, so the exact length in bits has to come from the
    // buffer's position.
    if (bits != nullptr) *bits = out.BitPosition();
    return out.ToArray();
}

// T must be the type on the wire, not the field's type: int32_t for an enumeration, int64_t for a
// fixed point's raw value. A wrong width would shift every later read.
template <class T>
T Read(BitBuffer& in) {
    T v{};
    in.Serialize(v);
    return v;
}

// Neighbouring fields of the same width get different values, such as 11, 12, 13 and -14 for the
// timers, so two swapped fields show up as wrong numbers.
BattleController DistinctController() {
    BattleController c;
    c.Speed = BattleSpeed::X3;
    c.State = BattleState::Running;
    c.TotalBattleTime = 180;
    c.players.Set(0, PlayerState::Connected);
    c.players.Set(1, PlayerState::Bot);
    // Slot 2 is skipped on purpose for the layout test: its default must still be written, as the
    // 0 between 3 and 2.
    c.players.Set(3, PlayerState::Disconnected);
    c.AllClientsReady = true;
    c.IsDeterminingWinnerForExtermination = false;
    c.ReadyClientStatuses.Set(1, true);
    c.SquadSpawnType = SquadSpawnType::AtPointBuildingZone;
    c.BaseSpeed = FixedPoint::FromRaw(2048);
    c.BattleTimer = FixedPoint::FromRaw(11);
    c.MaxWaitingTimerAllArmies = FixedPoint::FromRaw(12);
    c.Time = FixedPoint::FromRaw(13);
    c.WaitingTimer = FixedPoint::FromRaw(-14);
    c.BattleResultInfo = BattleResultInfo{BattleFinishType::Concede, 1, FrameBool(false)};
    return c;
}

// Reads the written stream back field by field in the record's declared order.
TEST(BattleControllerRecord, SerialisesInDeclarationOrder) {
    BitBuffer in = BitBuffer::ForReading(Write(DistinctController()));
    EXPECT_EQ(Read<int32_t>(in), 3);    // Speed
    EXPECT_EQ(Read<int32_t>(in), 1);    // State
    EXPECT_EQ(Read<int32_t>(in), 180);  // TotalBattleTime
    EXPECT_EQ(Read<int32_t>(in), 1);    // players[0..3]
    EXPECT_EQ(Read<int32_t>(in), 3);
    EXPECT_EQ(Read<int32_t>(in), 0);
    EXPECT_EQ(Read<int32_t>(in), 2);
    EXPECT_TRUE(Read<FrameBool>(in));   // AllClientsReady
    EXPECT_FALSE(Read<FrameBool>(in));  // IsDeterminingWinnerForExtermination
    EXPECT_FALSE(Read<FrameBool>(in));  // ReadyClientStatuses[0..3]
    EXPECT_TRUE(Read<FrameBool>(in));
    EXPECT_FALSE(Read<FrameBool>(in));
    EXPECT_FALSE(Read<FrameBool>(in));
    EXPECT_EQ(Read<int32_t>(in), 2);        // SquadSpawnType
    EXPECT_EQ(Read<int64_t>(in), 2048);     // BaseSpeed
    EXPECT_EQ(Read<int64_t>(in), 11);       // BattleTimer
    EXPECT_EQ(Read<int64_t>(in), 12);       // MaxWaitingTimerAllArmies
    EXPECT_EQ(Read<int64_t>(in), 13);       // Time
    EXPECT_EQ(Read<int64_t>(in), -14);      // WaitingTimer
    EXPECT_EQ(Read<int32_t>(in), 7);        // BattleResultInfo.FinishType
    EXPECT_EQ(Read<int32_t>(in), 1);        // .IdWinner
    EXPECT_FALSE(Read<FrameBool>(in));      // .BattleNotStartedCorrectly
    // The last byte may be padded with up to 7 bits. Eight or more left over would mean the record
    // wrote something that the reads above do not cover.
    EXPECT_LT(in.RemainingBits(), 8u);
}

TEST(BattleControllerRecord, RoundTripsAndHashesByValue) {
    const BattleController c = DistinctController();
    BitBuffer in = BitBuffer::ForReading(Write(c));
    BattleController back;
    auto reader = SnapshotSerializer::ForReading(in, nullptr);
    reader.Serialize(back);
    EXPECT_EQ(back, c);
    EXPECT_EQ(back.GetHash(), c.GetHash());
    BattleController other = c;
    // One raw unit, from -14 to -15, is enough to change the hash.
    other.WaitingTimer = FixedPoint::FromRaw(-15);
    EXPECT_NE(other.GetHash(), c.GetHash());
}

TEST(PlayerArrays, IndexesOutsideTheFourSlotsAreRefused) {
    BattleController c;
    EXPECT_FALSE(c.players.Set(4, PlayerState::Connected));
    EXPECT_FALSE(c.ReadyClientStatuses.Set(-1, true));
    EXPECT_EQ(c.players.Get(7), PlayerState::None);
    EXPECT_FALSE(c.ReadyClientStatuses.Get(4));
    // The refused writes must also leave nothing behind, so the controller still equals a fresh
    // one.
    EXPECT_EQ(c, BattleController{});
}

TEST(BattleResultInfoRecord, UndecidedHasNoWinner) {
    const BattleResultInfo r = BattleResultInfo::Undecided();
    EXPECT_EQ(r.FinishType, BattleFinishType::Error);
    EXPECT_EQ(r.IdWinner, -1);
    EXPECT_FALSE(r.BattleNotStartedCorrectly);
    EXPECT_FALSE(r.IsDecided());
    EXPECT_TRUE((BattleResultInfo{BattleFinishType::Time, 2, FrameBool(false)}).IsDecided());  // a draw ends a battle
}

TEST(StatisticsRecords, CompareFieldByField) {
    BattleStatisticsInfo a;
    a.BattleMode = BattleMode::WinPoints;
    a.Duration = 180;
    a.PointsEarnedTeam0 = StatisticsProgress(7, 10);
    a.MapCode = FixedString64("valley");
    BattleStatisticsInfo b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHash(), b.GetHash());
    // Nothing is earned here, yet 0 of 10 differs from the default progress, so both equality and
    // hash must notice it.
    b.PointsEarnedTeam1 = StatisticsProgress(0, 10);
    EXPECT_NE(a, b);
    EXPECT_NE(a.GetHash(), b.GetHash());
    EXPECT_EQ(StatisticsProgress(3, 4).Current, 3);
    EXPECT_EQ(StatisticsProgress(3, 4).Total, 4);
}

TEST(InputRecord, IsEmpty) {
    // Starts at a value that cannot pass, so the 0 below has to come from Write.
    size_t bits = 99;
    Write(Input{}, &bits);
    EXPECT_EQ(bits, 0u);
    EXPECT_EQ(Input::GetHash(), 1259);
}

TEST(FrameGlobalsRecord, SerialisesInDeclarationOrder) {
    FrameGlobals g;
    g.BattleMode = BattleMode::EndlessDeck;
    g.IsPaused = true;
    g.IsTutorial = false;
    g.Map = SimKit::SimAssetId(77);
    g.PlayerLastConnectionState.Words[0] = 0b10;
    g.PauseTime = FixedPoint::FromRaw(5);
    g.NavMeshRegions = 0x0F;
    g.RngSession.State = 99;
    // Speed and State stay at 0, so 60 is the mark that shows the controller starts at the
    // expected place.
    g.BattleController.TotalBattleTime = 60;
    BitBuffer in = BitBuffer::ForReading(Write(g));
    EXPECT_EQ(Read<int32_t>(in), 3);          // BattleMode; the six empty inputs write nothing
    EXPECT_TRUE(Read<FrameBool>(in));         // IsPaused
    EXPECT_FALSE(Read<FrameBool>(in));        // IsTutorial
    EXPECT_EQ(Read<int64_t>(in), 77);         // Map
    EXPECT_EQ(Read<uint64_t>(in), 0b10u);     // PlayerLastConnectionState
    EXPECT_EQ(Read<int64_t>(in), 5);          // PauseTime
    EXPECT_EQ(Read<uint32_t>(in), 0x0Fu);     // NavMeshRegions
    EXPECT_EQ(Read<uint64_t>(in), 99u);       // RngSession
    EXPECT_EQ(Read<int32_t>(in), 0);          // BattleController.Speed (FrameMetaData writes nothing)
    EXPECT_EQ(Read<int32_t>(in), 0);          // .State
    EXPECT_EQ(Read<int32_t>(in), 60);         // .TotalBattleTime
}

}  // namespace
}  // namespace Halvrek::Systems
