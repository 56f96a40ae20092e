// Input of the session: the wire form, command queueing, runtime-player data, and what a peer's
// bytes may not do.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/InputMessage.h"
#include "tests/platform/simkit/SessionToySchema.h"

namespace {
using namespace Halvrek::SimKit;
using namespace SessionToy;

// Builds a fresh toy game on each call and takes its registry, so the tests encode and decode with
// the same command ids that a session started from MakeGame() uses.
CommandRegistry ToyCommands() {
    return MakeGame().Commands;
}

// Gives the wire bytes of one input message; a null data or command pointer leaves that part out,
// as does an empty checksum. The helper uses EXPECT_TRUE because ASSERT_TRUE needs a function that
// returns void. A failed encode is therefore reported with its error text, and the test goes on
// with whatever bytes are in out.
std::vector<uint8_t> Encoded(int32_t tick, bool notPresent, const std::vector<uint8_t>* data,
                             SimulationCommand* c,
                             std::optional<InputMessage::TickChecksum> checksum = std::nullopt) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(InputMessage::Encode(tick, notPresent, data, c, ToyCommands(), out, error, checksum))
        << error;
    return out;
}

// Collects the text of log messages, one per line, for as long as the object lives. Level and
// category are dropped, so tests search for message text alone. Create it before the step whose
// messages matter, as earlier ones are not in it.
struct LogCapture {
    std::string text;
    LogCapture() {
        SimLog::SetSink(
            [this](LogLevel, std::string_view, std::string_view m) { text += std::string(m) + "\n"; });
    }
    // The sink holds a pointer to this object, so it has to be removed before text is destroyed; a
    // later log call would otherwise write into a dead string.
    ~LogCapture() { SimLog::SetSink(nullptr); }
};

// Pins the exact bytes, so a change of field order or width fails here even if encoder and decoder
// still agree with each other. Each vector is also decoded, and a few are checked field by field.
TEST(SessionInputTest, WireFormOfInputMessages) {
    KillCommand kill;
    kill.Target = EntityHandle{3, 1};
    const std::vector<uint8_t> data{0xAB, 0xCD};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> expected;
    };
    // The tick takes 32 bits, low byte first. Then come a not-present bit and one flag bit each
    // for player data, checksum and command, each followed by its part when set. Nothing is
    // byte-aligned: in the player data row the bytes start at bit 2, so 0xAB shifted by two is
    // 0x2AC, which leaves 0xAC and carries 2. 0xCD shifted is 0x334, which with the carry gives
    // 0x36 and then 0x03.
    const Case cases[] = {
        {"empty", Encoded(5, false, nullptr, nullptr), {0x05, 0, 0, 0, 0x00}},
        {"not present", Encoded(5, true, nullptr, nullptr), {0x05, 0, 0, 0, 0x01}},
        // id 2 from bit 4 of byte 4, then index 3 and version 1, 32 bits each.
        {"kill",
         Encoded(5, false, nullptr, &kill),
         {0x05, 0, 0, 0, 0x28, 0, 0x30, 0, 0, 0, 0x10, 0, 0, 0, 0}},
        // count 2 from bit 2 of byte 4, then the two bytes from bit 2 of byte 8.
        // checksum tick 1 from bit 3 of byte 4, then the 64-bit value from bit 3 of byte 8.
        {"checksum",
         Encoded(2, false, nullptr, nullptr, InputMessage::TickChecksum{1, 0x0102030405060708ull}),
         {0x02, 0, 0, 0, 0x0C, 0, 0, 0, 0x40, 0x38, 0x30, 0x28, 0x20, 0x18, 0x10, 0x08, 0x00}},
        {"player data", Encoded(1, false, &data, nullptr), {0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0xAC, 0x36, 0x03}},
    };
    // One registry serves all decodes below. The 4096 passed with it is the entity capacity that
    // bounds the index of a decoded handle.
    const CommandRegistry registry = ToyCommands();
    for (const Case& c : cases) {
        EXPECT_EQ(c.bytes, c.expected) << c.name;
        InputMessage m;
        std::string error;
        ASSERT_EQ(InputMessage::Decode(c.bytes, registry, 4096, m, error), InputMessage::Result::Ok)
            << c.name << error;
    }
    // The cases are picked by position (2 is kill, 3 checksum, 4 player data), so a row inserted
    // ahead of them shifts these numbers. The same m is reused on purpose, see the last check.
    InputMessage m;
    std::string error;
    ASSERT_EQ(InputMessage::Decode(cases[2].bytes, registry, 4096, m, error), InputMessage::Result::Ok);
    ASSERT_NE(dynamic_cast<KillCommand*>(m.Command.get()), nullptr);
    EXPECT_EQ(dynamic_cast<KillCommand*>(m.Command.get())->Target, (EntityHandle{3, 1}));
    ASSERT_EQ(InputMessage::Decode(cases[3].bytes, registry, 4096, m, error), InputMessage::Result::Ok);
    ASSERT_TRUE(m.Checksum.has_value());
    EXPECT_EQ(m.Checksum->Tick, 1);
    EXPECT_EQ(m.Checksum->Value, 0x0102030405060708ull);
    ASSERT_EQ(InputMessage::Decode(cases[4].bytes, registry, 4096, m, error), InputMessage::Result::Ok);
    EXPECT_EQ(m.Tick, 1);
    EXPECT_EQ(m.PlayerData, data);
    // m held a KillCommand two decodes ago; null here shows that Decode clears what an earlier
    // message left behind.
    EXPECT_EQ(m.Command, nullptr);

    // Every field form of a command survives the trip.
    NoteCommand note;
    // Two characters in three bytes, which shows that text travels by its byte count and that
    // bytes above 0x7F are kept.
    note.Text = std::string("h\xC3\xA9");
    note.Kind = Mood::Angry;
    note.Loud = true;
    ASSERT_EQ(InputMessage::Decode(Encoded(9, false, nullptr, &note), registry, 4096, m, error),
              InputMessage::Result::Ok);
    // back points into m, so it is valid until m is decoded into again or destroyed. The cast
    // gives null for another command type, hence the fatal check before it is read.
    const auto* back = dynamic_cast<NoteCommand*>(m.Command.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Text, note.Text);
    EXPECT_EQ(back->Kind, Mood::Angry);
    EXPECT_TRUE(back->Loud);
}

// Separates two kinds of damage. If the message as a whole cannot be read, it is rejected; if the
// fault lies inside the command, the command alone is dropped, so the sender's input for that tick
// can still count.
TEST(SessionInputTest, MalformedMessagesAreRejectedOrLoseTheirCommand) {
    KillCommand kill;
    kill.Target = EntityHandle{3, 1};
    const std::vector<uint8_t> good = Encoded(5, false, nullptr, &kill);
    // Makes a well-formed message around an arbitrary handle. Encode does no range check on it,
    // which leaves the decoder as the place where a bad handle must be caught.
    auto withHandle = [&](EntityHandle h) {
        std::vector<uint8_t> b = good;
        // Re-encode by hand: the command encoder would carry any value, as a peer's could.
        KillCommand k;
        k.Target = h;
        std::string error;
        EXPECT_TRUE(InputMessage::Encode(5, false, nullptr, &k, ToyCommands(), b, error));
        return b;
    };
    // Overwrites one byte of the good kill message and keeps its length, so the changed field is
    // the sole fault.
    auto patched = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = good;
        b[at] = value;
        return b;
    };
    // An empty message has 32 tick bits and 4 flag bits, so the upper 4 bits of its fifth byte are
    // padding. Both an extra zero byte and a set padding bit must be refused, although neither
    // changes a field.
    std::vector<uint8_t> trailing = Encoded(5, false, nullptr, nullptr);
    trailing.push_back(0);
    std::vector<uint8_t> padding = Encoded(5, false, nullptr, nullptr);
    padding.back() |= 0x80;
    // Count 8193 (bit 0 at bit 2 of byte 4, bit 13 at bit 7 of byte 5), with the bytes present.
    std::vector<uint8_t> hugeData(8300, 0);
    // Tick 1, with 0x02 as the flag for player data. The count ends at bit 2 of byte 8, so 8193
    // data bytes still fit into the 8300 and a shortage of bytes cannot be the reason for the
    // rejection.
    hugeData[0] = 1;
    hugeData[4] = 0x02 | 0x04;
    hugeData[5] = 0x80;
    // The kill message has 15 bytes and its version starts at bit 4 of byte 10. With 12 bytes
    // left, the version breaks off after 12 of its 32 bits.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
    NoteCommand note;
    note.Text = "abc";
    std::vector<uint8_t> longText = Encoded(5, false, nullptr, &note);
    longText[7] = 0xFF;  // the text's byte count now exceeds what is left

    using R = InputMessage::Result;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        R expected;
    };
    // The low four bits of the command id sit in the upper half of byte 4, above the command flag
    // 0x08: 0x08 | (9 << 4) is 0x98 and reads as id 9, while plain 0x08 reads as id 0. For handles
    // the capacity of 4096 allows indices 0 to 4095, so 4095 passes and 4096 does not. The default
    // handle is accepted as "none", but an index with version 0 is not.
    const Case cases[] = {
        {"no bytes", {}, R::Rejected},
        {"short header", {5, 0, 0}, R::Rejected},
        {"a byte after the end", trailing, R::Rejected},
        {"padding bits set", padding, R::Rejected},
        {"player data too long", hugeData, R::Rejected},
        {"message too long", std::vector<uint8_t>(InputMessage::MaxMessageBytes + 1, 0), R::Rejected},
        {"unknown command id", patched(4, 0x08 | (9 << 4)), R::CommandDropped},
        {"command id 0", patched(4, 0x08), R::CommandDropped},
        {"command cut short", truncated, R::CommandDropped},
        {"text longer than the message", longText, R::CommandDropped},
        {"handle index past the capacity", withHandle({4096, 1}), R::CommandDropped},
        {"negative handle index", withHandle({-1, 1}), R::CommandDropped},
        {"negative version", withHandle({2, -5}), R::CommandDropped},
        {"index without a version", withHandle({7, 0}), R::CommandDropped},
        {"none handle", withHandle({}), R::Ok},
        {"last index", withHandle({4095, 1}), R::Ok},
    };
    const CommandRegistry registry = ToyCommands();
    for (const Case& c : cases) {
        InputMessage m;
        std::string error;
        const R r = InputMessage::Decode(c.bytes, registry, 4096, m, error);
        EXPECT_EQ(r, c.expected) << c.name;
        // Both failing results must come with a reason to log and without a command, so a caller
        // that looks at m.Command alone cannot run a half-read one.
        if (r != R::Ok) {
            EXPECT_FALSE(error.empty()) << c.name;
            EXPECT_EQ(m.Command, nullptr) << c.name;
        }
    }
}

// First feeds the decoder alone, then a running session. The generators have fixed seeds and are
// used through plain modulo rather than library distributions, whose output may differ between
// implementations, so a failure can be repeated.
TEST(SessionInputTest, RandomAndMutatedBytesNeverReachTheRulesUnchecked) {
    const CommandRegistry registry = ToyCommands();
    std::mt19937 rng(12345);
    NoteCommand note;
    note.Text = "hello";
    SpawnCommand spawn;
    spawn.Count = 3;
    KillCommand kill;
    kill.Target = {12, 3};
    const std::vector<uint8_t> data{1, 2, 3};
    const std::vector<std::vector<uint8_t>> seeds = {Encoded(3, false, nullptr, &note),
                                                     Encoded(4, false, &data, &spawn),
                                                     Encoded(5, false, nullptr, &kill)};
    int32_t ok = 0, dropped = 0, rejected = 0;
    for (int i = 0; i < 40000; ++i) {
        std::vector<uint8_t> bytes;
        // Half of the inputs are pure noise of 0 to 47 bytes, which mostly fails early. The other
        // half are valid messages with slight damage, which get deeper into the command fields.
        if (i % 2 == 0) {
            bytes.resize(rng() % 48);
            for (auto& b : bytes) b = static_cast<uint8_t>(rng());
        } else {
            bytes = seeds[rng() % seeds.size()];
            const int flips = 1 + static_cast<int>(rng() % 4);
            // Flips come before the resize below because that may empty the vector, and a modulo
            // by a size of zero is undefined. The same bit can be hit twice, so some messages stay
            // intact.
            for (int f = 0; f < flips; ++f)
                bytes[rng() % bytes.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
            // One in eight gets a new length from 0 to three bytes more than it had: either cut
            // short or extended with zeros.
            if (rng() % 8 == 0) bytes.resize(rng() % (bytes.size() + 4));
        }
        InputMessage m;
        std::string error;
        switch (InputMessage::Decode(bytes, registry, 4096, m, error)) {
            case InputMessage::Result::Ok:
                ++ok;
                // This is what the game rules rely on: a command that comes out of Decode has a
                // registered type and handles within the capacity.
                if (m.Command) {
                    EXPECT_NE(registry.IdOf(*m.Command), 0);
                    EXPECT_TRUE(m.Command->HandlesInRange(4096));
                }
                break;
            case InputMessage::Result::CommandDropped:
                ++dropped;
                EXPECT_EQ(m.Command, nullptr);
                break;
            case InputMessage::Result::Rejected:
                ++rejected;
                break;
        }
    }
    // Lower bounds for each outcome keep the test meaningful; a decoder that rejected everything
    // would pass the checks in the loop.
    EXPECT_GT(ok, 100);
    EXPECT_GT(dropped, 100);
    EXPECT_GT(rejected, 10000);

    // The same stream thrown at a running session from its peer's slot: it keeps running.
    SimLog::SetEnabled(false);
    InProcessHub hub(2);
    auto t0 = hub.Connect(0);
    auto t1 = hub.Connect(1);
    SessionSettings s0;
    s0.Transport = t0.get();
    SessionSettings s1;
    s1.LocalPlayers = {1};
    s1.Transport = t1.get();
    auto a = SimulationSession::Start(MakeGame(), s0);
    auto b = SimulationSession::Start(MakeGame(), s1);
    std::mt19937 peer(777);
    for (int step = 0; step < 300; ++step) {
        for (int k = 0; k < 20; ++k) {
            std::vector<uint8_t> bytes(peer() % 40);
            for (auto& x : bytes) x = static_cast<uint8_t>(peer());
            // Without at least four bytes the copy would write past the buffer. Ticks from 1 to 8
            // past the verified one get through the window check, which a random 32-bit tick would
            // nearly always fail.
            if (bytes.size() >= 4 && k % 2 == 0) {
                const int32_t tick = a->VerifiedTick() + 1 + static_cast<int32_t>(peer() % 8);
                std::memcpy(bytes.data(), &tick, 4);  // plausible ticks, so the rest is read too
            }
            // Puts the bytes in under slot 1, next to the real messages that session b sends from
            // that slot.
            hub.Inject(1, bytes);
        }
        a->Step();
        b->Step();
        (void)a->TakeEvents();
        hub.Advance();
    }
    // Logging is a global switch, so it is turned back on before the checks. Keep fatal assertions
    // out of the stretch above: their early return would leave it off for later tests.
    SimLog::SetEnabled(true);
    // 20 messages in each of 300 steps make 6000 in total. The second check shows that the
    // verified tick kept moving in spite of them.
    EXPECT_GT(a->Rejections().Messages, 1000);
    EXPECT_GT(a->VerifiedTick(), 250);
}

// Slots 1 and 2 have no session; their input is injected by hand, so each message's sender and
// tick are known exactly.
TEST(SessionInputTest, PeersCannotSpeakForOthersOrOutsideTheWindow) {
    InProcessHub hub(3);
    auto t0 = hub.Connect(0);
    auto t1 = hub.Connect(1);
    auto t2 = hub.Connect(2);
    SessionSettings s;
    s.Transport = t0.get();
    s.MaxInputAheadTicks = 100;
    SessionGame game = MakeGame(Options{3});
    auto a = SimulationSession::Start(std::move(game), s);
    ASSERT_NE(a, nullptr);
    LogCapture log;
    hub.Inject(1, Encoded(1, false, nullptr, nullptr));
    hub.Inject(1, Encoded(1, false, nullptr, nullptr));    // the same tick again
    hub.Inject(1, Encoded(0, false, nullptr, nullptr));    // before the first tick
    hub.Inject(1, Encoded(500, false, nullptr, nullptr));  // too far ahead
    // Tick 1 needs input from all three players to be verified. This message completes it, so the
    // check below also shows that the three refused ones from slot 1 did not spoil the good one.
    hub.Inject(2, Encoded(1, false, nullptr, nullptr));
    a->Step();
    EXPECT_EQ(a->VerifiedTick(), 1);
    EXPECT_EQ(a->Rejections().Messages, 3);
    EXPECT_NE(log.text.find("already arrived"), std::string::npos);
    EXPECT_NE(log.text.find("outside ticks"), std::string::npos);
    // A message claiming to come from this participant's own slot is refused.
    TransportMessage spoof{0, Encoded(2, false, nullptr, nullptr)};
    // Hands over messages under whatever slot they name, including the receiver's own. Receive
    // empties the queue, as the same messages would otherwise arrive and be counted again. The
    // session keeps a pointer to it, so it is declared before the session and destroyed after it.
    struct Fake : ICommandTransport {
        std::vector<TransportMessage> queue;
        void Send(const std::vector<uint8_t>&) override {}
        void Receive(std::vector<TransportMessage>& out) override {
            for (auto& m : queue) out.push_back(m);
            queue.clear();
        }
    } fake;
    // Both messages are well-formed, so the sender is the sole reason to refuse them: slot 0 is
    // the receiver itself and slot 7 is no player of this game.
    fake.queue = {spoof, TransportMessage{7, Encoded(2, false, nullptr, nullptr)}};
    SessionSettings sf;
    sf.Transport = &fake;
    auto f = SimulationSession::Start(MakeGame(), sf);
    f->Step();
    EXPECT_EQ(f->Rejections().Messages, 2);
    EXPECT_NE(log.text.find("not a remote player"), std::string::npos);
}

TEST(SessionInputTest, OneCommandPerPlayerPerTickTheRestFollow) {
    SessionSettings s;
    auto session = SimulationSession::Start(MakeGame(Options{1}), s);
    ASSERT_NE(session, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(session->SendCommand(std::make_unique<NoteCommand>()));
    EXPECT_FALSE(session->SendCommand(1, std::make_unique<NoteCommand>()));  // not a slot of this battle
    // A command type the registry does not know has no id on the wire, so SendCommand turns it
    // down at once instead of queueing it.
    struct Unregistered : SimulationCommandOf<Unregistered> {};
    EXPECT_FALSE(session->SendCommand(std::make_unique<Unregistered>()));
    // The three queued commands are used up one per step, giving 1, 2, 3. The fourth step finds
    // the queue empty and the count stays at 3.
    const int32_t expected[] = {1, 2, 3, 3};
    for (int32_t e : expected) {
        session->Step();
        EXPECT_EQ(session->VerifiedFrame().Global<Globals>().CommandsSeen[0], e);
    }
}

// Two local commands fail at different points: the kill has an index beyond the capacity, the note
// cannot be encoded. In both cases the tick must go ahead without the command, so two steps still
// verify two ticks.
TEST(SessionInputTest, LocalCommandsTakeThePeersRoadToo) {
    LogCapture log;
    SessionSettings s;
    auto session = SimulationSession::Start(MakeGame(Options{1}), s);
    auto kill = std::make_unique<KillCommand>();
    kill->Target = EntityHandle{99999, 1};
    session->SendCommand(std::move(kill));
    auto note = std::make_unique<NoteCommand>();
    note->Text = std::string(70000, 'x');  // no text that long fits the wire
    session->SendCommand(std::move(note));
    session->Step();
    session->Step();
    EXPECT_EQ(session->VerifiedTick(), 2);
    EXPECT_EQ(session->VerifiedFrame().Global<Globals>().CommandsSeen[0], 0);
    // Two commands were lost but one is counted here; the other shows up in the log as a message
    // sent without its command.
    EXPECT_EQ(session->Rejections().Commands, 1);
    EXPECT_NE(log.text.find("out of range"), std::string::npos);
    EXPECT_NE(log.text.find("sent without its command"), std::string::npos);
}

TEST(SessionInputTest, PlayerDataSetsTheFrameAndBadBytesKeepTheOldData) {
    SessionSettings s;
    s.LocalPlayers = {0, 1};
    auto session = SimulationSession::Start(MakeGame(), s);
    ASSERT_NE(session, nullptr);
    // Nothing has been set yet, and data given to SetPlayerData takes effect with a step.
    EXPECT_EQ(session->GetPlayerData<ToyPlayer>(0), nullptr);
    ASSERT_TRUE(session->SetPlayerData(0, ToyPlayer::ToBytes(ToyPlayer{"ann", 7})));
    EXPECT_FALSE(session->SetPlayerData(2, ToyPlayer::ToBytes(ToyPlayer{"x", 1})));
    // One byte over the limit. The refusal must leave the data queued for player 0 just above in
    // place, which the level of 7 after the step confirms.
    EXPECT_FALSE(session->SetPlayerData(0, std::vector<uint8_t>(InputMessage::MaxPlayerDataBytes + 1)));
    session->Step();
    const auto& g = session->VerifiedFrame().Global<Globals>();
    EXPECT_EQ(g.Levels[0], 7);
    ASSERT_NE(session->GetPlayerData<ToyPlayer>(0), nullptr);
    EXPECT_EQ(session->GetPlayerData<ToyPlayer>(0)->Name, "ann");
    EXPECT_EQ(session->GetPlayerData<int>(0), nullptr);  // another type than the reader's
    EXPECT_EQ(GetPlayerData<ToyPlayer>(session->VerifiedFrame(), 0), nullptr);  // outside a tick

    // Player 0 sends bytes that do not read, player 1 good ones, in the same tick.
    LogCapture log;
    // The reader of ToyPlayer fails on a level of -3. Player 0 must keep level 7, and player 1's
    // data of the same tick must still be applied.
    session->SetPlayerData(0, ToyPlayer::ToBytes(ToyPlayer{"ann", -3}));
    session->SetPlayerData(1, ToyPlayer::ToBytes(ToyPlayer{"bob", 4}));
    session->Step();
    // Fetched again rather than reusing g, because the verified frame may be a different object
    // after a step.
    const auto& h = session->VerifiedFrame().Global<Globals>();
    EXPECT_NE(log.text.find("## RuntimePlayer Deserialization Threw Exception ## player 0"),
              std::string::npos)
        << log.text;
    EXPECT_EQ(session->GetPlayerData<ToyPlayer>(0)->Level, 7);
    EXPECT_EQ(h.Levels[0], 7);
    EXPECT_EQ(h.Levels[1], 4);
    EXPECT_EQ(session->GetPlayerData<ToyPlayer>(1)->Name, "bob");
    // Newer data replaces the old for later ticks; the data in effect survives any number of ticks.
    session->SetPlayerData(0, ToyPlayer::ToBytes(ToyPlayer{"ann", 8}));
    for (int i = 0; i < 30; ++i) session->Step();
    EXPECT_EQ(session->GetPlayerData<ToyPlayer>(0)->Level, 8);
    EXPECT_EQ(session->GetPlayerData<ToyPlayer>(1)->Name, "bob");
}

TEST(SessionInputTest, FailingPlayerDataCallbackDoesNotStopTheOthers) {
    LogCapture log;
    SessionGame game = MakeGame();
    // Copied out first, since the next statement replaces the member. The lambda holds its own
    // copy and so does not depend on game, which is moved into the session below.
    auto inner = game.OnPlayerDataSet;
    game.OnPlayerDataSet = [inner](Frame& f, int32_t player) {
        if (player == 0) throw std::runtime_error("no army for you");
        inner(f, player);
    };
    SessionSettings s;
    s.LocalPlayers = {0, 1};
    auto session = SimulationSession::Start(std::move(game), s);
    session->SetPlayerData(0, ToyPlayer::ToBytes(ToyPlayer{"a", 5}));
    session->SetPlayerData(1, ToyPlayer::ToBytes(ToyPlayer{"b", 6}));
    session->Step();
    // The callback threw before it reached inner, so the level was never written and is still 0,
    // while player 1 got 6 in the same tick.
    EXPECT_EQ(session->VerifiedFrame().Global<Globals>().Levels[0], 0);
    EXPECT_EQ(session->VerifiedFrame().Global<Globals>().Levels[1], 6);
    EXPECT_NE(log.text.find("OnPlayerDataSet of player 0 failed: no army for you"), std::string::npos)
        << log.text;
}

}  // namespace
