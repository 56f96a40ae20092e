/*
 * Compares what Logger writes with a captured log: the hex form of colours, the markup and level
 * of its channels, the channels that stay silent, and the text built for a list of commands. The
 * tests that log put a capture on the stack first, then call the logger and read the entries in
 * order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "client/shell/util/Logger.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {
namespace {

using Log::LogLevel;
using Log::ScopedLogCapture;

TEST(LoggerTest, ColourHexRoundsHalvesToEvenAndDropsAlpha) {
    // The last case shows the clamping: -0.5 becomes 00 and 2.0 becomes FF. The case with alpha
    // 0.2 gives the same six digits as a grey would with full alpha.
    struct Case {
        Mathf::Color color;
        const char* hex;
    } cases[] = {
        {Logger::defaultLogColor, "808080"}, {{0.5f, 0.5f, 0.5f, 0.2f}, "808080"}, // 127.5 -> 128, not 7F
        {Logger::redColor, "CC4545"},        {Logger::greenColor, "45CC45"},
        {Logger::pinkColor, "CC45CC"},       {Logger::engineYellow, "FFEB04"},
        {{-0.5f, 2.0f, 0.0f, 1.0f}, "00FF00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Logger::ColorHex(c.color), c.hex);
}

TEST(LoggerTest, ColouredChannelsWriteOneInformationEntryWithMarkup) {
    ScopedLogCapture log;
    // With no colour given, the text gets the same grey as the explicit 0.5 colour in the next
    // call.
    Logger::Log("plain");
    Logger::Log("grey", {0.5f, 0.5f, 0.5f, 1.0f});
    Logger::LogRoom("room joined");
    Logger::LogRoomError("room lost");
    Logger::LogMetaModel("model loaded");
    Logger::LogAds("reward");
    const auto entries = log.Entries();
    // The size is asserted, not just expected, because the loop below uses it to index the six
    // expected strings.
    ASSERT_EQ(entries.size(), 6u);
    const char* expected[] = {
        "<color=#808080>plain</color>",      "<color=#808080>grey</color>",
        "<color=#FFEB04>room joined</color>", "<color=#CC4545>room lost</color>",
        "<color=#45CC45>model loaded</color>", "<color=#808080>reward</color>",
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].level, LogLevel::Info) << i; // the room-error channel too
        EXPECT_EQ(entries[i].text, expected[i]);
    }
}

TEST(LoggerTest, ErrorsGoToTheErrorLevelUnchangedAndSilentChannelsWriteNothing) {
    ScopedLogCapture log;
    Logger::LogWebRequest("GET /");
    Logger::LogNetwork("x");
    Logger::LogBattle("x");
    Logger::LogNotification("x");
    Logger::LogMigration("x");
    Logger::LogDeckBuilding("x");
    Logger::LogScene("x");
    Logger::LogWarPass("x");
    Logger::LogQuest("x");
    Logger::LogPool("x");
    // Checked before the error calls, since those do add entries to the same capture.
    EXPECT_TRUE(log.Entries().empty());
    // The angle brackets show that error text is neither escaped nor wrapped in colour markup.
    Logger::LogError(std::runtime_error("migration <3> failed"));
    Logger::LogError("plain text");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_EQ(entries[0].text, "migration <3> failed");
    EXPECT_EQ(entries[1].text, "plain text");
}

TEST(LoggerTest, ApprovedCommandsWriteAHeadLineAndOneLinePerCommand) {
    ScopedLogCapture log;
    // An empty list still writes its head line, with the count 0 and a closing line break.
    // Approval picks green and refusal picks red.
    Logger::LogApprovedCommands({}, true);
    Logger::LogApprovedCommands({"BuyChest", "OpenChest"}, false);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[0].text, "<color=#45CC45>0 is approved: True</color>\n");
    // The whole list is one log entry. Each line has its own colour tags and its own line break,
    // so three lines come from two commands.
    EXPECT_EQ(entries[1].text,
              "<color=#CC4545>2 is approved: False</color>\n"
              "<color=#CC4545>BuyChest</color>\n"
              "<color=#CC4545>OpenChest</color>\n");
}

} // namespace
} // namespace Halvrek::Client
