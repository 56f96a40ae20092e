// The room and game directors' rules that need no second player: the trophy window, the reconnection
// record and its expiry, failed rejoins, the battle start data, the made-up opponent, the computer
// battles' waits and cancelling.
#include <chrono>
#include <functional>
#include <thread>

#include "RoomTestKit.h"
#include "client/room/BotClientData.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/room/RoomServer.h"

namespace Halvrek::Client::Testing {
namespace {

using namespace std::chrono_literals;

// The window is the trophies plus and minus a tenth of them, with that spread held between 50 and
// 200 and the lower end held at zero.
TEST(TrophyWindow, FollowsTheSpreadRule) {
    const MatchmakingSettings m{0.1f, 50, 200};
    struct Case { int32_t trophies, lo, hi; };
    // 1234 gives a spread of 123, so 1111 to 1357. 100 would give 10, raised to 50. For 20 the
    // lower end would be -30 and becomes 0. For 5000 the spread of 500 is cut to 200.
    for (const Case c : {Case{1234, 1111, 1357}, Case{100, 50, 150}, Case{20, 0, 70}, Case{0, 0, 50}, Case{5000, 4800, 5200}}) {
        EXPECT_EQ(TrophyWindow(c.trophies, m), std::make_pair(c.lo, c.hi)) << c.trophies;
    }
}

// Pins the saved text exactly, member order included, and then reads it back. Members left unset
// are written as null, apart from the seat secret, which is left out altogether.
TEST(ReconnectDataForm, WritesTheMembersInOrderAndReadsTimeoutBack) {
    ReconnectData d;
    d.Room = "room-7";
    d.UserId = "u1";
    d.BattleGameMode = 1;
    d.GameType = 1;
    d.BattleRequestGuid = *Guid::Parse("0123abcd-0000-4000-8000-00000000beef");
    d.SetTimeout(Wire::DateTime(2026, 6, 1, 12, 3, 0, Wire::DateTimeKind::Local));
    // The time passed in decides IsValid: 12:00 lies before the 12:03 timeout, so the text says
    // true.
    const std::string json = d.ToJson(Wire::DateTime(2026, 6, 1, 12, 0, 0, Wire::DateTimeKind::Local));
    EXPECT_EQ(json,
              "{\"Room\":\"room-7\",\"Region\":null,\"AppVersion\":null,\"UserId\":\"u1\",\"MasterServerAddress\":null,"
              "\"AuthToken\":null,\"TimeoutInTicks\":" + std::to_string(d.TimeoutInTicks) +
                  ",\"BattleGameMode\":1,\"MapCode\":null,\"GameType\":1,"
                  "\"BattleRequestGuid\":\"0123abcd-0000-4000-8000-00000000beef\","
                  "\"Timeout\":\"2026-06-01T12:03:00.0000000\",\"IsValid\":true}");
    std::string error;
    const auto back = ReconnectData::FromJson(json, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->TimeoutInTicks, d.TimeoutInTicks);
    EXPECT_EQ(back->BattleRequestGuid, d.BattleRequestGuid);
    EXPECT_EQ(back->Room, "room-7");
    EXPECT_FALSE(back->MapCode.has_value());
    // The key was absent from the text, and that reads back as no secret rather than an empty one.
    EXPECT_FALSE(back->SeatSecret.has_value());
    d.SeatSecret = "5eed";
    const auto withSecret = ReconnectData::FromJson(d.ToJson(Wire::DateTime(2026, 6, 1, 12, 0, 0, Wire::DateTimeKind::Local)), error);
    ASSERT_TRUE(withSecret) << error;
    EXPECT_EQ(withSecret->SeatSecret, "5eed");
    // Empty text, an array in place of an object, an unreadable guid and an unreadable date: a
    // single bad member rejects the whole record.
    for (const char* bad : {"", "[1]", "{\"BattleRequestGuid\":\"nope\"}", "{\"Timeout\":\"soon\"}"})
        EXPECT_FALSE(ReconnectData::FromJson(bad, error)) << bad;
}

// A fresh simulated world and a room server for each test. Client stacks are created in the tests,
// where the file name decides whether two of them see the same saved preferences.
class Directors : public ::testing::Test {
protected:
    World world;
    Room::RoomServer server;

    // Two clocks are at work. The ten-second limit runs on real time because the server answers in
    // real time, while the world's time moves only by dt. With the default of 0 a test can wait
    // for the server without any simulated timer running down.
    bool PumpUntil(std::vector<ClientStack*> clients, const std::function<bool()>& done, double dt = 0.0) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            // Clients tick before the world's frame, and each client whose messages matter must be
            // in the list, or its side of the exchange stands still.
            for (ClientStack* c : clients) c->room->Tick();
            world.Frame(dt);
            std::this_thread::sleep_for(200us);
        }
        // One last look, in case the condition came true during the final pass.
        return done();
    }
    // Moves simulated time without ticking any room client, so it suits the battles that need no
    // server. Tests that need both call Tick themselves.
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
};

TEST_F(Directors, SavedRecordCountsUntilItsTimeoutAndAGoneRoomDropsIt) {
    const Wire::DateTime now = world.loop.LocalNow();
    {
        // The writer lives in its own block so that it is gone before another stack opens the same
        // file.
        ClientStack writer(world, server.Port(), "user-a", "saved.db");
        ReconnectData d;
        d.Room = "room-gone";
        d.UserId = "user-a";
        d.BattleGameMode = static_cast<int32_t>(Systems::BattleMode::WinPoints);
        d.GameType = static_cast<int32_t>(GameType::Multiplayer);
        // The limit is 60 seconds after `now`. The checks below sit at 61 and at 59 seconds, one
        // on each side of it.
        d.SetTimeout(now + Wire::TimeSpan::FromSeconds(60));
        writer.prefs->SetString(ReconnectData::PrefsKey, d.ToJson(now));
        writer.prefs->Save();
    }
    // One second after the timeout the record no longer counts.
    {
        world.wall.Advance(Wire::TimeSpan::FromSeconds(61));
        ClientStack late(world, server.Port(), "user-a", "saved.db");
        EXPECT_FALSE(late.room->HaveActiveGame());
        EXPECT_FALSE(late.room->TryHardReconnect());
        EXPECT_FALSE(late.room->IsConnected());
        // Takes the clock back to `now`, so the 59 seconds added next are counted from the same
        // moment as the timeout.
        world.wall.Advance(Wire::TimeSpan::FromSeconds(-61));
    }
    // One second before it, the client reconnects and asks for the saved room, which is gone.
    world.wall.Advance(Wire::TimeSpan::FromSeconds(59));
    ClientStack early(world, server.Port(), "user-a", "saved.db");
    int failed = 0;
    early.room->OnJoinRoomFailedEvent().Add([&] { ++failed; });
    // Pretends a battle scene is loaded, as the return to the start scene checked at the end
    // depends on it.
    early.scenes.battleLoaded = true;
    ASSERT_TRUE(early.room->HaveActiveGame());
    // True means just that the attempt has started; the refusal arrives later through the failed
    // event.
    ASSERT_TRUE(early.room->TryHardReconnect());
    ASSERT_TRUE(PumpUntil({&early}, [&] { return failed == 1; }));
    EXPECT_FALSE(early.room->HaveActiveGame());
    // The failure removes the stored key as well, so a later start would not try the missing room
    // again.
    EXPECT_FALSE(early.prefs->HasKey(ReconnectData::PrefsKey));
    EXPECT_FALSE(early.room->IsConnected());
    EXPECT_EQ(early.scenes.startSceneLoads, 1);  // from a battle scene, back to the start scene
}

// The guest's saved record names a room it has never been in. The rejoin is refused first, and
// then an ordinary join by name gets it in.
TEST_F(Directors, RejoinOfAStrangerFallsBackToAJoinByName) {
    ClientStack host(world, server.Port(), "user-host", "host.db");
    auto created = host.room->JoinOrCreatePrivateRoom("friends-1", Systems::BattleMode::WinPoints, "meadow",
                                                      GameType::Friendly, Guid::NewGuid());
    ASSERT_TRUE(PumpUntil({&host}, [&] { return created.IsCompleted(); }));
    std::string scene;
    // Waits for the property separately, as the completed task alone does not promise that it can
    // be read yet.
    ASSERT_TRUE(PumpUntil({&host}, [&] { return host.room->TryGetRoomProperty(RoomProperty::SceneCode, scene); }));
    EXPECT_EQ(scene, "meadow");

    ClientStack guest(world, server.Port(), "user-guest", "guest.db");
    ReconnectData d;
    d.Room = "friends-1";
    d.UserId = "user-guest";
    d.SetTimeout(world.loop.LocalNow() + Wire::TimeSpan::FromSeconds(60));
    guest.prefs->SetString(ReconnectData::PrefsKey, d.ToJson(world.loop.LocalNow()));
    int failed = 0, joined = 0;
    // Attached before the reconnect starts, so that neither event can be missed.
    guest.room->OnJoinRoomFailedEvent().Add([&] { ++failed; });
    guest.room->OnJoinedRoomEvent().Add([&] { ++joined; });
    ASSERT_TRUE(guest.room->TryHardReconnect());
    // The host is pumped along with the guest, because it has to react to the room filling up.
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return joined == 1; }));
    // One failure and one join together prove the route: the refused rejoin is reported, and the
    // fall-back still succeeds.
    EXPECT_EQ(failed, 1);
    ASSERT_NE(guest.room->CurrentRoom(), nullptr);
    EXPECT_EQ(guest.room->CurrentRoom()->Name, "friends-1");
    // The room filled: the host, master, wrote the seed and marks the game started. The guest came in
    // on its saved record, so it runs no start trigger of its own and learns of the start from the
    // host's property, which may arrive after the join.
    int32_t seed = 0;
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.room->TryGetRoomProperty(RoomProperty::RandomSeed, seed); }));
    EXPECT_TRUE(host.room->IsMasterClient());
    // Once the game counts as started, leaving is no longer allowed. The host knows this first, so
    // the guest's side is waited for below.
    EXPECT_FALSE(host.room->CanDisconnect());
    EXPECT_TRUE(PumpUntil({&host, &guest}, [&] { return !guest.room->CanDisconnect(); }));
    EXPECT_TRUE(guest.room->InRoom());
}

// One director is used for all four game types in turn, so values left over from the previous type
// are part of what is checked.
TEST_F(Directors, StartDataFollowsTheGameType) {
    ClientStack c(world, server.Port(), "user-a", "config.db");
    GameDirector& g = *c.game;
    g.CurrentBattleMode = Systems::BattleMode::WinPoints;

    g.CurrentGameType = GameType::Tutorial;
    g.CurrentTutorial = "battle-tutorial";
    g.CurrentBattleLocationCode = "forest";
    const Systems::RuntimeConfig tutorial = g.GenerateRuntimeConfig();
    EXPECT_TRUE(tutorial.IsTutorial);
    EXPECT_EQ(tutorial.Tutorial, Systems::DefaultContent::Tutorial);
    EXPECT_EQ(tutorial.BotMapSettings, Systems::DefaultContent::BotMapSettings);
    EXPECT_TRUE(tutorial.BotEmojiReactionSettings.IsNone());

    g.CurrentGameType = GameType::Training;
    g.CurrentTutorial.reset();
    g.CurrentBattleLocationCode = "cave";  // no bot map settings here: the last ones stay
    const Systems::RuntimeConfig training = g.GenerateRuntimeConfig();
    EXPECT_FALSE(training.IsTutorial);
    // The tutorial asset also stays from the earlier call although CurrentTutorial was reset;
    // IsTutorial is what tells the two battles apart.
    EXPECT_EQ(training.Tutorial, Systems::DefaultContent::Tutorial);
    EXPECT_EQ(training.BotMapSettings, Systems::DefaultContent::BotMapSettings);
    EXPECT_TRUE(training.BotEmojiReactionSettings.IsNone());
    EXPECT_FALSE(training.UseSameGradeAllCards);
    EXPECT_EQ(training.PlayerStaticDeck, std::string());
    EXPECT_EQ(training.CardsAvailableOnCurrentArena, c.profile.botCards);

    g.CurrentGameType = GameType::FakeMultiplayer;
    // Among the types checked here, the made-up multiplayer battle is the one that gets emoji
    // reactions; tutorial and training leave them unset.
    EXPECT_EQ(g.GenerateRuntimeConfig().BotEmojiReactionSettings, Systems::DefaultContent::BotEmojiReactions);
    g.CurrentGameType = GameType::Friendly;
    EXPECT_TRUE(g.GenerateRuntimeConfig().UseSameGradeAllCards);
    // Outside a room every battle draws a fresh seed.
    EXPECT_NE(g.GenerateRuntimeConfig().Seed, g.GenerateRuntimeConfig().Seed);
}

// The bot's rating is drawn around the player's trophies: 10 with a modifier of -50 to 20 gives a
// window from -40 to 30.
TEST(BotRating, DrawsInTheModifiedWindowAndClampsAtZero) {
    ProfileDouble profile;
    profile.trophies = 10;
    RandomDouble random;
    BotClientData bot(profile, random);
    Systems::BotBattleSettings settings;
    Systems::BotBattleSettings::DifficultySettings d;
    d.Level = 0;
    d.RatingModifier = SimKit::FixedVector2(SimKit::FixedPoint::FromInt(-50), SimKit::FixedPoint::FromInt(20));
    settings.Container.Difficulties.Difficulties = {d};
    // The scripted draws are the two ends of the window. -40 has to come out as 0, while 29, just
    // below the upper bound of 30, passes unchanged.
    random.ranges = {-40, 29};
    EXPECT_EQ(bot.GetRating(settings, 0), 0);
    EXPECT_EQ(bot.GetRating(settings, 0), 29);
    // Checks the bounds handed to the random source, which the clamped result of 0 could not
    // reveal.
    EXPECT_EQ(random.asked[0], std::make_pair(-40, 30));
}

TEST_F(Directors, TutorialShowsTheTrainerAfterOneSecondWithoutRoomTraffic) {
    ClientStack c(world, server.Port(), "user-a", "tutorial.db");
    std::vector<PlayerRoomInfo> shown;
    c.game->OnEnemyPlayerInfoUpdated.Add([&](const PlayerRoomInfo& i) { shown.push_back(i); });
    c.game->StartTutorial("battle-tutorial");
    EXPECT_TRUE(c.game->CanCancelGame());
    // Seven steps of 0.125 make 0.875 seconds, still short of one; the eighth reaches it exactly.
    // An eighth is exact in binary, so the sum carries no rounding error.
    Frames(7, 0.125);
    EXPECT_TRUE(shown.empty());
    Frames(1, 0.125);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].NickName, "Trainer Oda");
    EXPECT_EQ(shown[0].Level, 1);
    EXPECT_EQ(shown[0].RankKey, "BattleTutorial/TrainerRank");
    EXPECT_EQ(shown[0].Rating, 0);
    // 43 steps so far, 5.375 seconds. The next one reaches 5.5, which is 4.5 seconds after the
    // trainer appeared, and the scene loads on that step.
    Frames(35, 0.125);
    EXPECT_TRUE(c.scenes.loads.empty());
    Frames(1, 0.125);
    ASSERT_EQ(c.scenes.loads, std::vector<std::string>{"forest"});
    EXPECT_TRUE(c.runner->IsRunning());
    EXPECT_TRUE(c.runner->Session()->VerifiedFrame().RuntimeConfig<Systems::RuntimeConfig>()->IsTutorial);
    // The battle runs in a local session; no room connection was made for it.
    EXPECT_FALSE(c.room->IsConnected());
    EXPECT_EQ(c.game->CurrentBattleId(), "Tutorial");
}

TEST_F(Directors, ShownSearchCancelledInItsWaitLoadsNothing) {
    ClientStack c(world, server.Port(), "user-a", "cancel.db");
    c.game->FindFakePVP();
    EXPECT_TRUE(c.game->IsSearchMatch());
    EXPECT_EQ(c.game->CurrentGameType, GameType::FakeMultiplayer);
    // One second into the search, so the cancel falls inside the wait before any scene is loaded.
    Frames(8, 0.125);
    c.game->CancelMatchSearch();
    EXPECT_EQ(c.game->CurrentGameType, GameType::None);
    EXPECT_FALSE(c.game->IsSearchMatch());
    // Ten more seconds: had a wait survived the cancel, it would have loaded a scene by then.
    Frames(80, 0.125);
    EXPECT_TRUE(c.scenes.loads.empty());
    EXPECT_FALSE(c.runner->IsRunning());
}

TEST_F(Directors, CancelIsRefusedOnceTheComputerBattleLoads) {
    ClientStack c(world, server.Port(), "user-a", "refuse.db");
    c.profile.experience = 150;  // level index 1
    std::vector<PlayerRoomInfo> shown;
    c.game->OnEnemyPlayerInfoUpdated.Add([&](const PlayerRoomInfo& i) { shown.push_back(i); });
    c.game->StartTraining();
    // Three seconds in, the opponent has been shown and the battle can no longer be cancelled.
    Frames(24, 0.125);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(c.game->CanCancelGame());
    c.game->CancelMatchSearch();
    // The refused cancel leaves the game type as it was, where an accepted one sets it to None.
    EXPECT_EQ(c.game->CurrentGameType, GameType::Training);
    // The made-up opponent: a real-looking name, a level and an experience total that agree.
    EXPECT_TRUE(shown[0].NickName == "Brannoc" || shown[0].NickName == "Ilse");
    // Guards the lookup below: shown levels count from 1 and the table from 0, so level 1 reads
    // index 0.
    ASSERT_GE(shown[0].Level, 1);
    const auto* row = c.settings.experience.TryGetLevelByIndex(shown[0].Level - 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(shown[0].RankKey, row->LevelRank);
    // Looks up the level from the experience total, so the two numbers cannot contradict each
    // other on screen.
    EXPECT_EQ(c.settings.experience.GetLevel(shown[0].Experience)->Level(), shown[0].Level);
    EXPECT_EQ(c.game->CurrentBattleId(), "Training");
}

TEST_F(Directors, CancelledSearchLeavesTheRoomWithoutFailing) {
    ClientStack c(world, server.Port(), "user-a", "search.db");
    int failures = 0;
    auto sub = world.signals.Subscribe<MatchSearchFailSignal>(std::function<void()>([&] { ++failures; }));
    c.game->FindPVPFromCached();
    EXPECT_TRUE(c.game->IsSearchMatch());
    // Simulated time stands still during this wait, so the search's fall-back timer cannot run out
    // before the server has answered.
    ASSERT_TRUE(PumpUntil({&c}, [&] { return c.room->InRoom(); }));
    EXPECT_TRUE(c.game->CanCancelMatchSearch());
    c.game->CancelMatchSearch();
    EXPECT_EQ(c.game->CurrentGameType, GameType::None);
    EXPECT_TRUE(c.game->BattleRequestGuid.IsEmpty());
    // Fifteen simulated seconds, with a tick on each step so that leaving the room can complete as
    // well.
    for (int i = 0; i < 120; ++i) {
        c.room->Tick();
        world.Frame(0.125);
    }
    // Cancelling is the player's choice and must not be reported as a failed search.
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(c.room->IsConnected());
    EXPECT_TRUE(c.scenes.loads.empty());  // the fall-back timer was cancelled too
}

TEST_F(Directors, ARoomWithoutAReadableSceneCodeFailsTheSearchAndLeaves) {
    ClientStack c(world, server.Port(), "user-a", "noscene.db");
    int failures = 0;
    auto sub = world.signals.Subscribe<MatchSearchFailSignal>(std::function<void()>([&] { ++failures; }));
    c.game->FindPVPFromCached();
    ASSERT_TRUE(PumpUntil({&c}, [&] { return c.room->InRoom(); }));
    // A room written by a client that stored the map as a number: no map code can be read from it.
    ASSERT_TRUE(c.room->Room::RoomClient::SetRoomProperty("SceneCode", int32_t{7}));
    std::string scene;
    // The change is awaited until the scene code no longer reads as text, so the call below really
    // meets the unreadable value.
    ASSERT_TRUE(PumpUntil({&c}, [&] { return !c.room->TryGetRoomProperty(RoomProperty::SceneCode, scene); }));
    c.game->ReconnectInBattle();
    // Checked with no frame in between: the search fails during the call itself.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(c.game->CurrentGameType, GameType::None);
    EXPECT_FALSE(c.game->IsSearchMatch());
    EXPECT_TRUE(c.game->BattleRequestGuid.IsEmpty());
    // Five more simulated seconds give the client time to leave the room.
    for (int i = 0; i < 40; ++i) {
        c.room->Tick();
        world.Frame(0.125);
    }
    EXPECT_FALSE(c.room->InRoom());
    EXPECT_TRUE(c.scenes.loads.empty());
    // Checked again after leaving: the disconnect that follows must not report the same search a
    // second time.
    EXPECT_EQ(failures, 1);
}

TEST_F(Directors, LostRoomLinkFailsARunningSearch) {
    ClientStack c(world, server.Port(), "user-a", "lost.db");
    int failures = 0;
    auto sub = world.signals.Subscribe<MatchSearchFailSignal>(std::function<void()>([&] { ++failures; }));
    c.game->FindPVPFromCached();
    ASSERT_TRUE(PumpUntil({&c}, [&] { return c.room->InRoom(); }));
    // The cause says the client itself closed the link, yet the search still counts as failed,
    // because it was not ended through CancelMatchSearch.
    c.room->DropConnection(Room::DisconnectCause::DisconnectByClientLogic);
    // One tick after the drop is enough for the loss to reach the director.
    c.room->Tick();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(c.game->CurrentGameType, GameType::None);
    EXPECT_FALSE(c.game->IsSearchMatch());
}

}  // namespace
}  // namespace Halvrek::Client::Testing
