// The event-analytics, crash-log and log receivers: service set-up, user ids, what each event shape
// carries, and which log lines the debug receiver writes.
#include <gtest/gtest.h>

#include "platform/log/EngineLog.h"
#include "tests/client/integrations/analytics/ServiceDoubles.h"

namespace Halvrek::Testing {
namespace {

using Client::AnalyticEvents;

TEST(EventAnalyticsDirectorTest, PadsShortUserIdsWithZerosToFiveCharacters) {
    // Zeros go in front up to five characters, so "7" gains four of them. An id of five or more
    // characters passes unchanged and is not cut.
    const std::pair<const char*, const char*> cases[] = {{"7", "00007"}, {"12", "00012"}, {"12345", "12345"}, {"123456", "123456"}};
    for (const auto& [id, padded] : cases) EXPECT_EQ(EventAnalyticsDirector::PadUserId(id), padded) << id;
}

TEST(EventAnalyticsDirectorTest, InitialisesTheBuildKindsProjectInOrder) {
    const EventAnalyticsSettings settings{"prod", "dev", "prod-key", "dev-key"};
    for (const bool development : {true, false}) {
        RecordingEventService service;
        FakeUserInfo user;
        EventAnalyticsDirector director(service, user, settings, "https://events.test", development);
        // Ready straight after construction, before a user id is known. The game-analytics
        // receiver differs: it waits for a callback from its service.
        EXPECT_TRUE(director.IsInitialized());
        director.Initialize("12");
        // The name is "halvrek-" plus the project of the build kind. One entry shows that the
        // constructor and Initialize together ask for the client once.
        EXPECT_EQ(service.instances, std::vector<std::string>{development ? "halvrek-dev" : "halvrek-prod"});
        // Endpoint, logging and session settings must reach the client before the key starts it,
        // and the user id follows. The id "12" arrives padded as 00012.
        EXPECT_EQ(service.client.calls, (std::vector<std::string>{"endpoint https://events.test", "logging on", "sessions on",
                                                                  development ? "init dev-key" : "init prod-key", "user 00012"}));
    }
}

TEST(EventAnalyticsDirectorTest, KeyedEventsRefreshTheUserPropertiesAndNamedEventsDoNot) {
    RecordingEventService service;
    FakeUserInfo user;
    EventAnalyticsDirector director(service, user, {}, "", false);
    director.Initialize("123456");
    // Drops the set-up lines so that the list below holds event traffic alone.
    service.client.calls.clear();

    director.SendEvent(AnalyticEvents::BattleStart, AnalyticParameters{{"Arena", 3}});
    director.SendEvent(AnalyticEvents::NameChange, std::string("Bob"));
    director.SendEvent(AnalyticEvents::TutorialComplete);
    director.SendEvent(std::string("WatchAds"), AnalyticParameters{{"Place", std::string("ShopChest")}});
    director.SendEvent(std::string("BuyAutoBattleInBattle"));
    director.ForcePush();
    // An event given by enum key is preceded by "properties 2", one given by name is not. Battle
    // start also uploads at once, while the last upload comes from ForcePush. A single text value
    // travels under the event's own name, as in "Name change=Bob".
    EXPECT_EQ(service.client.calls, (std::vector<std::string>{"properties 2", "event Battle start Arena=3", "upload", "properties 2",
                                                              "event Name change Name change=Bob", "properties 2",
                                                              "event Tutorial complete", "event WatchAds Place=ShopChest",
                                                              "event BuyAutoBattleInBattle", "upload"}));
}

TEST(CrashLogAnalyticsReceiverTest, TellsTheServiceOnlyTheUserId) {
    RecordingCrashLog service;
    CrashLogAnalyticsReceiver receiver(service);
    receiver.Initialize("4711");
    receiver.SendEvent(AnalyticEvents::BattleStart);
    receiver.ForcePush();
    EXPECT_EQ(service.userIds, std::vector<std::string>{"4711"});
    // The receiver neither obtains an instance nor asks for the dependency check. Starting the
    // service is left to CrashLogInitializer.
    EXPECT_EQ(service.instances, 0);
    EXPECT_FALSE(service.pending);
}

TEST(DebugAnalyticsReceiverTest, WritesEveryEventShapeToTheLog) {
    DebugAnalyticsReceiver receiver;
    Log::ScopedLogCapture capture;
    receiver.SendEvent(AnalyticEvents::BattleFinish, AnalyticParameters{{"Result", std::string("Win")}, {"Cards", std::vector<std::string>{"a", "b"}}});
    receiver.SendEvent(AnalyticEvents::NameChange, std::string("Bob"));
    receiver.SendEvent(AnalyticEvents::CardUsed);
    receiver.SendEvent(std::string("WatchAds"));
    receiver.SendEvent(std::string("WatchAds"), AnalyticParameters{{"Status", true}});
    receiver.ForcePush();
    std::vector<std::string> lines;
    for (const auto& e : capture.Entries()) lines.push_back(e.text);
    // Keyed events appear under their identifier, such as BattleFinish, and not under the spaced
    // name the event service gets. Lists are joined with a comma and a space, booleans read True,
    // and a named event without parameters is written bare.
    EXPECT_EQ(lines, (std::vector<std::string>{"Analytics event --BattleFinish--\nResult : Win\nCards : a, b\n----------",
                                               "Analytics event : NameChange  Bob", "Analytics event : CardUsed", "WatchAds",
                                               "Analytics event --WatchAds--\nStatus : True\n----------", "Force push collected events."}));
}

TEST(DebugAnalyticsReceiverTest, LogsTheUserIdOnlyAsItsDigest) {
    DebugAnalyticsReceiver receiver;
    Log::ScopedLogCapture capture;
    receiver.Initialize("player-8812345");
    // Guards the index below and shows that Initialize writes a single line.
    ASSERT_EQ(capture.Entries().size(), 1u);
    const std::string line = capture.Entries()[0].text;
    EXPECT_EQ(line.find("player-8812345"), std::string::npos);
    EXPECT_EQ(line, "Initialize analytics receivers with id - " + IdDigest("player-8812345"));
    EXPECT_EQ(IdDigest("player-8812345").size(), 16u);
    // Ids that differ in their last digit give different digests, so log lines of two players can
    // still be told apart.
    EXPECT_NE(IdDigest("player-8812345"), IdDigest("player-8812346"));
}

}  // namespace
}  // namespace Halvrek::Testing
