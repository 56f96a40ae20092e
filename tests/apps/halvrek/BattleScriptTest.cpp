/*
 * Tests the battle script from its text to the printed battle: parsing, refusal of bad input,
 * whole runs and the text form of events. The parser tests compare command fields and the
 * beginnings of error messages. The run tests search the runner's output, so a changed wording or
 * number format there breaks them just as a changed battle does.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BattleRunner.h"
#include "BattleScript.h"
#include "EventText.h"
#include "sim/rules/battle/commands/PlayerCommands.h"
#include "sim/schema/frame/events/BattleEvents.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"

namespace Halvrek::App {
namespace {

using namespace Halvrek::Commands;
using SimKit::EntityHandle;

// A text that does not read fails the test but does not stop it: the caller goes on with an empty
// script, so a test that indexes Lines has to check the size first.
Script Parsed(std::string_view text) {
    std::string error;
    std::optional<Script> script = BattleScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    return script.value_or(Script{});
}

TEST(BattleScript, ReadsEveryCommandWithItsArguments) {
    // Mixes CRLF and LF ends, a header, an empty line, leading spaces and a trailing remark, with
    // ticks out of order so that the sorting shows.
    const Script s = Parsed(
        "# header\r\n"
        "\n"
        "  5 1 card 3 1.5 0 -2.25 12:3   # aimed\r\n"
        "2 0 order 7:1 attack 0.1 0 4 none\n"
        "2 1 emoji\n"
        "9 0 speed 3\n"
        "9 1 autobattle off\n"
        "3 0 deck K,8,2,102;A,7,1,\n"
        "4 1 cheat-end 2\n"
        "4 0 to-player 0");
    // Ten lines of text less the header and the empty one. This asserts, since the indexes below
    // would run past a shorter list.
    ASSERT_EQ(s.Lines.size(), 8u);
    // In tick order, lines of one tick in script order.
    std::vector<int32_t> ticks;
    for (const auto& l : s.Lines) ticks.push_back(l.Tick);
    EXPECT_EQ(ticks, (std::vector<int32_t>{2, 2, 3, 4, 4, 5, 9, 9}));

    // Indexes are places after sorting: the order command is fourth in the text but first here, as
    // tick 2 is the lowest.
    const auto* order = dynamic_cast<const SetSquadOrderCommand*>(s.Lines[0].Command.get());
    ASSERT_NE(order, nullptr);
    // Line keeps the place in the text, counted from 1 with the header and the empty line
    // included.
    EXPECT_EQ(s.Lines[0].Line, 4);
    EXPECT_EQ(order->SquadEntity, (EntityHandle{7, 1}));
    EXPECT_EQ(order->IdOrder, 4);
    // Raw values have 16 fraction bits: 0.1 * 65536 = 6553.6 loses its fraction, while 1.5 gives
    // exactly 98304 and -2.25 gives -147456 below.
    EXPECT_EQ(order->TargetPosition.X.RawValue, 6553);  // 0.1 truncated
    EXPECT_EQ(order->TargetSquadEntity, EntityHandle::None);

    const auto* emoji = dynamic_cast<const SendEmojiCommand*>(s.Lines[1].Command.get());
    ASSERT_NE(emoji, nullptr);
    // An emoji without a code reads as absent, not as an empty text.
    EXPECT_FALSE(emoji->Code.has_value());
    EXPECT_EQ(s.Lines[2].Deck, "K,8,2,102;A,7,1,");
    // A deck line carries its text and no command, so code that walks the lines must expect a null
    // Command.
    EXPECT_EQ(s.Lines[2].Command, nullptr);

    const auto* card = dynamic_cast<const ApplyCardCommand*>(s.Lines[5].Command.get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(s.Lines[5].Player, 1);
    // Text leaves out the tick, the player, the trailing remark and the spaces before it.
    EXPECT_EQ(s.Lines[5].Text, "card 3 1.5 0 -2.25 12:3");
    EXPECT_EQ(card->SlotID, 3);
    EXPECT_TRUE(card->HasTargetPosition);
    EXPECT_EQ(card->TargetPosition.X.RawValue, 98304);
    EXPECT_EQ(card->TargetPosition.Z.RawValue, -147456);
    EXPECT_EQ(card->TargetSquadEntity, (EntityHandle{12, 3}));

    const auto* speed = dynamic_cast<const SetBattleSpeedCommand*>(s.Lines[6].Command.get());
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->Speed, Systems::BattleSpeed::X3);
    EXPECT_NE(dynamic_cast<const CheatEndBattleCommand*>(s.Lines[3].Command.get()), nullptr);
    EXPECT_NE(dynamic_cast<const ChangeBotToPlayerCommand*>(s.Lines[4].Command.get()), nullptr);
}

TEST(BattleScript, RefusesBadLinesNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1 0 fly", "line 1: unknown command 'fly'"},
        {"1 0 ready\n\n2 1 jump", "line 3: unknown command 'jump'"},
        {"0 0 ready", "line 1: tick '0'"},
        {"1000001 0 ready", "line 1: tick '1000001'"},
        {"x 0 ready", "line 1: tick 'x'"},
        {"1 -1 ready", "line 1: player '-1'"},
        {"1 0", "line 1: expected '<tick> <player> <command>"},
        {"1 0 ready now", "line 1: usage: ready"},
        {"1 0 speed 0", "line 1: speed '0'"},
        {"1 0 speed fast", "line 1: speed 'fast'"},
        {"1 0 card", "line 1: usage: card"},
        {"1 0 card 1 2", "line 1: usage: card"},
        {"1 0 card 1 2 3 4 5:x", "line 1: entity version 'x'"},
        {"1 0 card 1 2. 3 4", "line 1: x '2.'"},
        {"1 0 card 1 1234567 0 0", "line 1: x '1234567'"},
        {"1 0 order 1:1 charge 0 0 0", "line 1: order 'charge'"},
        {"1 0 order 11 attack 0 0 0", "line 1: squad '11'"},
        {"1 0 autobattle yes", "line 1: autobattle 'yes'"},
        {"1 0 cheat-end 3", "line 1: winner '3'"},
        {"1 0 to-bot 2", "line 1: player '2'"},
        {"1 0 deck K,8,2", "line 1: deck text does not read"},
        {"1 0 deck K,8,2,12;", "line 1: deck text does not read"},
        {"1 0 deck K,8,99,", "line 1: deck text does not read"},
        {"1 0 emoji " + std::string(5000, 'a'), "line 1: longer than 4096"},
        {std::string("1 0 ready\n1 1 rea\0dy", 20), "line 2: holds a NUL"},
        {"1 0 emoji \x1b[2Jwiped", "line 1: holds a control character"},
        {"1 0 ready\n2 0 emoji a\x7f", "line 2: holds a control character"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(BattleScript::Parse(text, error)) << text;
        // Searching backwards from 0 can match only at the very start, so this is a prefix test;
        // the rest of the message is free to change.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << "got: " << error;
    }
    std::string error;
    EXPECT_FALSE(BattleScript::Load("/nonexistent/battle.txt", error));
    EXPECT_NE(error.find("cannot read the script"), std::string::npos);
}

TEST(BattleScript, RefusesWhatIsNotARegularFile) {
    // A directory reads as an empty script and a device never ends: both are refused.
    for (const char* path : {"/tmp", "/dev/zero"}) {
        std::string error;
        EXPECT_FALSE(BattleScript::Load(path, error)) << path;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    std::string error;
    // Only the missing escape byte is checked here, so the test does not depend on why the load is
    // refused.
    EXPECT_FALSE(BattleScript::Load("/tmp/\x1b]0;title\x07", error));
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << "a file name reaches the terminal raw";
}

TEST(BattleScript, DefaultScriptReadsAndEndsTheBattle) {
    const Script s = Parsed(BattleScript::DefaultText);
    std::ostringstream out, err;
    // The runner's error text is shown only on failure, where it tells why the status was not 0.
    EXPECT_EQ(BattleRunner::Run(s, "default", out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("EventOnAllClientsReady"), std::string::npos);
    EXPECT_NE(text.find("EventOnBattleStarted"), std::string::npos);
    EXPECT_NE(text.find("EventOnSendEmoji(PlayerIndex=1, Code=\"hello\")"), std::string::npos);
    // The squads fight it out with their perks: player 1's squads fall, yet its flag points, not a
    // concession, end it.
    EXPECT_NE(text.find("result: Points, winner player 1"), std::string::npos) << text;
    EXPECT_NE(text.find("EventOnSquadDead(SquadCode=\"knight\", teamID=1)"), std::string::npos) << text;
    EXPECT_NE(text.find("EventOnSquadDead(SquadCode=\"archer\", teamID=1)"), std::string::npos) << text;
    EXPECT_NE(text.find("(both participants)"), std::string::npos);
    EXPECT_NE(text.find("cards of player 0 (most effective: knight):\n  knight         played 2"), std::string::npos) << text;
    // The script's own comment says two of each side's three requests take effect.
    for (const char* player : {"PlayerIndex=0)", "PlayerIndex=1)"}) {
        int played = 0;
        for (size_t at = text.find("EventOnApplyCard("); at != std::string::npos; at = text.find("EventOnApplyCard(", at + 1)) {
            // The 14 characters that end at the event's closing bracket are compared, 13 before it
            // and the bracket itself, which is the length of "PlayerIndex=0)". This relies on
            // PlayerIndex being the last field printed and on no earlier field holding a bracket.
            if (text.compare(text.find(')', at) - 13, 14, player) == 0) ++played;
        }
        EXPECT_EQ(played, 2) << player;
    }
    // A second run shows the same battle, checksum included.
    std::ostringstream again;
    // The same parsed script runs again, so a first run that altered its commands would show up as
    // different text.
    EXPECT_EQ(BattleRunner::Run(s, "default", again, err), 0);
    EXPECT_EQ(again.str(), text);
}

TEST(BattleScript, TheEndReportsEachSidesCardEfficiencyAndExperience) {
    // Slot 0 gives player 0 a knight and slot 2 gives player 1 an archer; the concession at tick
    // 120 ends the battle so that the report is printed.
    const Script s = Parsed("1 0 ready\n1 1 ready\n50 0 card 0\n50 1 card 2\n120 0 concede\n");
    std::ostringstream out, err;
    ASSERT_EQ(BattleRunner::Run(s, "cards", out, err), 0) << err.str();
    const std::string text = out.str();
    // One play is worth 100 efficiency; at mana 3 and grade 1 (factor 1.1 to the -7) about 0.13 experience.
    EXPECT_NE(text.find("cards of player 0 (most effective: knight):\n"
                        "  knight         played 1  efficiency 100.0000  experience 0.1299\n"
                        "  archer         played 0  efficiency 0.0000  experience 0.0000\n"),
              std::string::npos)
        << text;
    // Cards that were not played are listed with zeros, and the rows are not sorted by efficiency:
    // the knight stays first although the archer is the most effective.
    EXPECT_NE(text.find("cards of player 1 (most effective: archer):\n"
                        "  knight         played 0  efficiency 0.0000  experience 0.0000\n"
                        "  archer         played 1  efficiency 100.0000  experience 0.1299\n"),
              std::string::npos)
        << text;
}

TEST(BattleScript, ReadyTimeOutAndABattleThatDoesNotEnd) {
    std::ostringstream out, err;
    // Only player 0 gets ready: the clients' ready time runs out and the battle ends as not started.
    EXPECT_EQ(BattleRunner::Run(Parsed("1 0 ready"), "one ready", out, err), 0) << err.str();
    EXPECT_NE(out.str().find("result: Error, winner none (the battle did not start correctly)"),
              std::string::npos)
        << out.str();
    // Nobody ends a running battle within the script's grace time.
    std::ostringstream out2, err2;
    EXPECT_EQ(BattleRunner::Run(Parsed("1 0 ready\n1 1 ready"), "no end", out2, err2), 1);
    EXPECT_NE(err2.str().find("did not end"), std::string::npos);
}

TEST(EventText, NamesTheKindAndItsFields) {
    Systems::EventOnSendEmoji emoji;
    emoji.PlayerIndex = 0;
    // Without quotes, an absent code cannot be mistaken for one that spells "absent".
    EXPECT_EQ(DescribeEvent(emoji), "EventOnSendEmoji(PlayerIndex=0, Code=absent)");
    Systems::EventBodyHealed healed;
    healed.Target = EntityHandle{4, 2};
    healed.HealAmount = SimKit::FixedPoint::FromRaw(-98304);
    // -98304 / 65536 = -1.5, printed with four decimals; the entity is shown as index and version,
    // the form scripts use.
    EXPECT_EQ(DescribeEvent(healed), "EventBodyHealed(Target=4:2, HealAmount=-1.5000)");
    // An event without fields is printed without brackets.
    EXPECT_EQ(DescribeEvent(Systems::EventOnBattleStarted{}), "EventOnBattleStarted");
    // A peer chooses the emoji code: it reaches the terminal escaped.
    emoji.Code = std::string("\x1b[31m\"hi\"\\\n");
    // Control characters become \x and two hex digits, the newline included, while quotes and
    // backslashes get a backslash in front, so the end of the code stays clear.
    EXPECT_EQ(DescribeEvent(emoji), "EventOnSendEmoji(PlayerIndex=0, Code=\"\\x1b[31m\\\"hi\\\"\\\\\\x0a\")");
}

}  // namespace
}  // namespace Halvrek::App
