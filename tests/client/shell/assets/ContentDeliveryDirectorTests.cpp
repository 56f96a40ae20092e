/*
 * Drives the content delivery step from its space check to its final result, over a local folder
 * and over a small web server, and checks what it reports on the way. DeliveryRig wires a real
 * catalog, signal hub and director to one loop, and Run advances that loop frame by frame until
 * the download task ends. The analytics reports and progress records collected from the hub are
 * then compared with the expected sequence. Two tests call the director's static functions
 * directly, and two build their own hub and catalog because they need a setup the rig does not
 * offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/shell/assets/ContentDeliveryDirector.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/assets/ContentFixture.h"
#include "tests/platform/engine/HttpTestServer.h"

namespace Halvrek::Client {
namespace {

using Testing::ContentEntry;
using Testing::ContentFolder;
using R = ServerCommunicationResult;
constexpr int64_t MiB = 1048576;

// One analytics event cut down to its two compared parameters. The equality lets whole report
// sequences be compared at once, and the stream operator lets a failed comparison print them
// readably.
struct Report {
    std::string state, message;
    friend bool operator==(const Report&, const Report&) = default;
};
std::ostream& operator<<(std::ostream& os, const Report& r) { return os << r.state << " | " << r.message; }

// A delivery run over a content folder with the analytics and progress signals recorded.
struct DeliveryRig {
    // The default member initialisers have run by now, so the hub, catalog and director exist. The
    // handlers capture this object's address, so a rig must stay where it was created.
    explicit DeliveryRig(const std::vector<ContentEntry>& entries) : folder(entries) {
        hub.DeclareSignal<AnalyticSignal>();
        if (declareProgress) hub.DeclareSignal<StartSceneLoadingDataSignal>().RunAsync();
        subscriptions.push_back(hub.Subscribe<AnalyticSignal>(std::function<void(const AnalyticSignal&)>([this](const AnalyticSignal& s) {
            // Checked for each analytics signal, so an event of another kind fails the test even
            // if its state and message would fit.
            EXPECT_EQ(s.Event, AnalyticEvents::LoadBundles);
            reports.push_back({s.Parameters.at("State"), s.Parameters.at("Message")});
        })));
        subscriptions.push_back(hub.Subscribe<StartSceneLoadingDataSignal>(
            std::function<void(const StartSceneLoadingDataSignal&)>([this](const StartSceneLoadingDataSignal& s) { progress.push_back(s); })));
        // The catalog has to read its index before a download can be asked for; a broken index
        // shows up here and not as a puzzling download result.
        EXPECT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
    }
    // Runs the download to its end on 0.4 s frames; the result and the frames it took.
    std::pair<R, int> Run(Tasks::CancellationToken token = {}, int cancelAfter = -1, Tasks::CancellationTokenSource* source = nullptr) {
        // Starts the download and then supplies the frames it needs. The limit of 100 turns a
        // download that never ends into a failed expectation instead of a hanging test.
        auto task = director.DownloadBundles(token);
        int frames = 0;
        while (!task.IsCompleted() && frames < 100) {
            // Cancels before the frame with this number, counted from 0: with cancelAfter 1, one
            // frame has passed and the second runs with the token already cancelled.
            if (frames == cancelAfter && source) source->Cancel();
            rig.Frame(0.4);
            ++frames;
        }
        rig.Frame(0.4); // the last progress record arrives a frame later
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return {task.GetResult(), frames};
    }

    // The order of the members matters: the catalog needs the loop and the folder, and the
    // director needs the hub, loop and catalog. Destruction runs the other way, so the
    // subscriptions go before the hub they belong to.
    bool declareProgress = true;
    ContentFolder folder;
    Testing::LoopRig rig;
    Engine::ContentCatalog catalog{rig.loop, folder.root, folder.storage};
    Signals::SignalHub hub{rig.loop, "StartScene"};
    int64_t freeMegabytes = 1024;
    // Free space is asked for through a callback that reads the field, so a test can change
    // freeMegabytes between two runs of the same rig.
    ContentDeliveryDirector director{hub, rig.loop, catalog, [this] { return freeMegabytes; }};
    std::vector<Signals::SignalSubscription> subscriptions;
    std::vector<Report> reports;
    std::vector<StartSceneLoadingDataSignal> progress;
};

// Three preload files of exactly 1 MiB keep the figures easy to follow: 3 * 1048576 = 3145728
// bytes. The lobby file must stay out of that total; if it were counted, the size would be 5 bytes
// more.
std::vector<ContentEntry> ThreeMegabytes() {
    return {{"A", "a.bin", {"preload"}, std::string(MiB, 'a')},
            {"B", "b.bin", {"preload"}, std::string(MiB, 'b')},
            {"C", "c.bin", {"preload"}, std::string(MiB, 'c')},
            {"Other", "o.bin", {"lobby"}, "other"}};
}

TEST(ContentDelivery, ProgressRecordFigures) {
    // Sizes are cut down to whole megabytes: 5 MiB + 1 byte shows 5, and 2 MiB - 1 byte shows 1.
    // The percentage is cut too, so 0.999 shows 99. The speed is rounded to two decimals: 1234567
    // / 1048576 = 1.177 shows 1.18. A record is pending while the downloaded bytes or the fraction
    // are 0, yet it still carries its other figures.
    struct Case {
        int64_t size, downloaded;
        float percent, speed;
        bool pending;
        float progressPercent;
        int32_t sizeMB, downloadedMB;
        float speedMB;
    } cases[] = {
        {0, 0, 0, 0, true, 0, 0, 0, 0},
        {3 * MiB, 0, 0.5f, 0, true, 50, 3, 0, 0},                          // no byte yet: still pending
        {3 * MiB, MiB, 0, 0, true, 0, 3, 1, 0},                            // fraction exactly 0: pending
        {3 * MiB, 2 * MiB - 1, 0.999f, MiB / 8.0f, false, 99, 3, 1, 0.12f}, // rounded down; 0.125 to even
        {5 * MiB + 1, 5 * MiB, 1.0f, 3 * MiB / 8.0f, false, 100, 5, 5, 0.38f}, // 0.375 to even
        {10 * MiB, 4 * MiB, 0.4f, 1234567.0f, false, 40, 10, 4, 1.18f},
    };
    for (const auto& c : cases) {
        const auto r = ContentDeliveryDirector::ProgressRecord(c.size, c.downloaded, c.percent, c.speed);
        EXPECT_EQ(r.Pending, c.pending) << c.size << " " << c.downloaded;
        EXPECT_EQ(r.ProgressPercent, c.progressPercent) << c.percent;
        EXPECT_EQ(r.ContentSizeMB, c.sizeMB) << c.size;
        EXPECT_EQ(r.DownloadedContentMB, c.downloadedMB) << c.downloaded;
        // The rounded speeds, such as 0.12, have no exact float value, so this comparison allows a
        // tiny difference; the other figures are compared exactly.
        EXPECT_FLOAT_EQ(r.DownloadingSpeedMB, c.speedMB) << c.speed;
        EXPECT_EQ(r.LoadingStep, LoadingStep::ConnectingToServer);
    }
}

// Follows one complete download and then repeats it with everything already stored, which must
// still end with Ok.
TEST(ContentDelivery, DownloadsThePreloadLabelWithOneProgressRecordPerFrame) {
    DeliveryRig d(ThreeMegabytes());
    const auto [result, frames] = d.Run();
    EXPECT_EQ(result, R::Ok);
    EXPECT_EQ(frames, 3); // one file per frame
    // The exact sequence matters as well as the contents. The space check reports the size in
    // bytes, not in megabytes.
    EXPECT_EQ(d.reports, (std::vector<Report>{{"Init", ""},
                                               {"CheckSpaceForDownload", "size: 3145728"},
                                               {"StartDownload", ""},
                                               {"DownloadCompleted", ""}}));
    // An assertion and not an expectation, because the lines below index into the records up to
    // position 3.
    ASSERT_EQ(d.progress.size(), 4u); // the opening record, then one per frame
    EXPECT_TRUE(d.progress[0].Pending);
    EXPECT_EQ(d.progress[0].ContentSizeMB, 0);
    // After one, two and three of the three equal files: 33.3 and 66.7 percent are cut to 33 and
    // 66, and the last record reaches exactly 100.
    const std::pair<float, int32_t> expected[] = {{33, 1}, {66, 2}, {100, 3}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& p = d.progress[i + 1];
        EXPECT_FALSE(p.Pending) << i;
        EXPECT_EQ(p.ProgressPercent, expected[i].first) << i;
        EXPECT_EQ(p.DownloadedContentMB, expected[i].second) << i;
        EXPECT_EQ(p.ContentSizeMB, 3) << i;
    }
    // The speed stays 0 for the first second; at 1.2 s it is 3 MiB / 1.2 s.
    EXPECT_EQ(d.progress[1].DownloadingSpeedMB, 0.0f);
    EXPECT_EQ(d.progress[2].DownloadingSpeedMB, 0.0f);
    // The third frame ends at 3 * 0.4 = 1.2 s, the first one past a full second: 3 MiB / 1.2 s =
    // 2.5 MiB per second.
    EXPECT_FLOAT_EQ(d.progress[3].DownloadingSpeedMB, 2.5f);

    // Nothing is missing now, also for a new catalog over the same storage: no StartDownload, still Ok.
    Engine::ContentCatalog fresh{d.rig.loop, d.folder.root, d.folder.storage};
    ASSERT_EQ(fresh.Initialize().kind, Engine::CatalogErrorKind::None);
    // This catalog took no part in the download, so a size of 0 means that it recognised the files
    // in the storage folder.
    EXPECT_EQ(fresh.GetDownloadSize(ContentDeliveryDirector::PreloadKey), 0);
    d.reports.clear();
    EXPECT_EQ(d.Run().first, R::Ok);
    EXPECT_EQ(d.reports, (std::vector<Report>{{"Init", ""}, {"CheckSpaceForDownload", "size: 0"}, {"DownloadCompleted", ""}}));
}

// The free megabytes must be greater than the download size in megabytes; being equal is not
// enough. So 3 free against 3 needed is refused and 4 passes, while an empty download still needs
// 1.
TEST(ContentDelivery, TheSpaceCheckIsStrict) {
    struct Case {
        int64_t freeMegabytes;
        bool downloadedBefore;
        R result;
    } cases[] = {
        {3, false, R::NotEnoughSpaceOnDisk}, // equal to the size in megabytes
        {4, false, R::Ok},
        {0, true, R::NotEnoughSpaceOnDisk},  // even an empty download
        {1, true, R::Ok},
    };
    for (const auto& c : cases) {
        DeliveryRig d(ThreeMegabytes());
        // The first run uses the rig's default of 1024 free megabytes and stores the files, which
        // brings the second run's size down to 0. The limit under test is set only afterwards.
        if (c.downloadedBefore) {
            ASSERT_EQ(d.Run().first, R::Ok);
        }
        d.reports.clear();
        d.freeMegabytes = c.freeMegabytes;
        EXPECT_EQ(d.Run().first, c.result) << c.freeMegabytes;
        if (c.result == R::NotEnoughSpaceOnDisk) {
            const std::string size = c.downloadedBefore ? "size: 0" : "size: 3145728";
            // A refused run stops at the check: no StartDownload is reported, and the final report
            // repeats the size.
            EXPECT_EQ(d.reports, (std::vector<Report>{{"Init", ""}, {"CheckSpaceForDownload", size}, {"NotEnoughSpaceOnDisk", size}}))
                << c.freeMegabytes;
        }
    }
}

TEST(ContentDelivery, FailedDownloadsAreClassified) {
    // Each entry breaks one condition. In the second, "12345" has 5 bytes while the index states
    // 9. An unreadable source counts as a missing connection, wrong content or a bad path as a
    // server fault, and a failed write as lack of space.
    struct Case {
        const char* name;
        ContentEntry broken;
        bool storageIsAFile;
        R result;
        const char* message;
    } cases[] = {
        {"missing file", {"X", "x.bin", {"preload"}, "", 10, false}, false, R::InternetNotAvailable,
         "Source:ContentCatalog Message:The file could not be read"},
        {"size differs", {"X", "x.bin", {"preload"}, "12345", 9}, false, R::ServerNotAvailable,
         "Source:ContentCatalog Message:Size 5 differs from the index's 9"},
        {"outside the folder", {"X", "../x.bin", {"preload"}, "", 3, false}, false, R::ServerNotAvailable,
         "Source:ContentCatalog Message:The entry's file name is not a path inside the content directory"},
        {"storage not writable", {"X", "x.bin", {"preload"}, "12345"}, true, R::NotEnoughSpaceOnDisk,
         "Source:ContentCatalog Message:The fetched file could not be stored on the device"},
    };
    for (const auto& c : cases) {
        // A good file stands beside the broken one, so the case also shows that one failing entry
        // decides the result of the whole label.
        DeliveryRig d({{"A", "a.bin", {"preload"}, "aaaa"}, c.broken});
        // Puts a plain file where the storage folder belongs. The rig has already initialised its
        // catalog, so the obstacle is met while the download is being stored.
        if (c.storageIsAFile) ContentFolder::Write(d.folder.storage, "not a folder");
        EXPECT_EQ(d.Run().first, c.result) << c.name;
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // reported.
        ASSERT_FALSE(d.reports.empty()) << c.name;
        EXPECT_EQ(d.reports.back(), (Report{"DownloadFailed: exception", c.message})) << c.name;
    }
}

// Checks the classification on handmade exception chains, without a download. Links are examined
// from front to back, and the first remote fetch with a recognisable cause settles the result;
// later links no longer count.
TEST(ContentDelivery, TheChainWalkStopsAtTheFirstRecognisedFetch) {
    using E = Engine::CatalogException;
    using W = Engine::WebRequestResult;
    const E operation{E::Kind::Operation, "ContentCatalog", "Downloading label 'preload' failed", {}, W::Success};
    // A remote fetch whose result is still "in progress" names no cause, so the walk goes on to
    // the next link.
    const E passedOver{E::Kind::RemoteFetch, "ContentCatalog", "still in progress", "", W::InProgress};
    // Its result kind alone would mean a missing connection. The write-failure text has to be
    // looked at first for the answer to become lack of disk space.
    const E writeFailure{E::Kind::RemoteFetch, "ContentCatalog", "stored", Engine::UnableToWriteData, W::ConnectionError};
    const E connection{E::Kind::RemoteFetch, "ContentCatalog", "offline", "Cannot resolve destination host", W::ConnectionError};
    const E protocol{E::Kind::RemoteFetch, "ContentCatalog", "404", "HTTP/1.1 404 Not Found", W::ProtocolError};
    const E data{E::Kind::RemoteFetch, "ContentCatalog", "crc", "CRC Mismatch", W::DataProcessingError};
    struct Case {
        std::vector<E> chain;
        R result;
        const char* decidedBy; // message of the deciding link, none for Unknown
    } cases[] = {
        {{operation, passedOver, writeFailure}, R::NotEnoughSpaceOnDisk, "stored"}, // text before its result kind
        {{operation, connection, writeFailure}, R::InternetNotAvailable, "offline"},
        {{operation, protocol}, R::ServerNotAvailable, "404"},
        {{data, connection}, R::ServerNotAvailable, "crc"},
        {{operation, passedOver}, R::Unknown, nullptr},
        {{operation}, R::Unknown, nullptr},
        {{}, R::Unknown, nullptr},
    };
    for (const auto& c : cases) {
        Engine::CatalogError error;
        // The overall kind is the same in each case while the results differ, so the chain must be
        // what decides. An empty chain gives Unknown even with this kind set.
        error.kind = Engine::CatalogErrorKind::Connection;
        error.exceptions = c.chain;
        // Reset for each case, so a link found in an earlier chain cannot satisfy this one; when
        // nothing is recognised it must still be null.
        const Engine::CatalogException* decided = nullptr;
        EXPECT_EQ(ContentDeliveryDirector::GetDownloadError(error, &decided), c.result) << c.chain.size();
        if (c.decidedBy) {
            ASSERT_NE(decided, nullptr);
            EXPECT_EQ(decided->message, c.decidedBy);
        } else {
            EXPECT_EQ(decided, nullptr);
        }
    }
}

// The token is cancelled before the second frame. That frame still finishes and sends its progress
// record, hence 2 frames and 3 records, and the run then ends as Unknown with a report of its own
// rather than as an exception.
TEST(ContentDelivery, CancellationEndsTheRunAfterTheCurrentFrame) {
    DeliveryRig d(ThreeMegabytes());
    Tasks::CancellationTokenSource source;
    const auto [result, frames] = d.Run(source.Token(), 1, &source);
    EXPECT_EQ(result, R::Unknown);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(d.reports.back(), (Report{"DownloadFailed", "IsCancellationRequested"}));
    EXPECT_EQ(d.progress.size(), 3u); // the opening record and two frames
}

TEST(ContentDelivery, WithoutRemoteContentTheStepIsSkipped) {
    DeliveryRig d(ThreeMegabytes());
    // The switch is static and shared by all directors, so it is put back right after the call and
    // before any assertion that could leave the test early.
    ContentDeliveryDirector::HasRemoteContent = false;
    auto task = d.director.DownloadBundles({});
    ContentDeliveryDirector::HasRemoteContent = true;
    // No frame has been run, so the skipped step has to finish within the call itself.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), R::Ok);
    EXPECT_TRUE(d.reports.empty());
    // The full size is still outstanding, which shows that Ok here does not mean that anything was
    // fetched.
    EXPECT_EQ(d.catalog.GetDownloadSize("preload"), 3 * MiB);
}

// Provokes a failure outside the catalog by leaving a signal undeclared, so it takes the general
// error path and not the classification of download errors.
TEST(ContentDelivery, AnUnexpectedFailureEndsAsUnknownWithItsReport) {
    Log::ScopedLogCapture log;
    ContentFolder folder(ThreeMegabytes());
    Testing::LoopRig rig;
    Engine::ContentCatalog catalog{rig.loop, folder.root, folder.storage};
    ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
    Signals::SignalHub hub{rig.loop, "StartScene"};
    hub.DeclareSignal<AnalyticSignal>(); // the progress record is not declared: firing it fails
    std::vector<Report> reports;
    auto sub = hub.Subscribe<AnalyticSignal>(std::function<void(const AnalyticSignal&)>(
        [&](const AnalyticSignal& s) { reports.push_back({s.Parameters.at("State"), s.Parameters.at("Message")}); }));
    ContentDeliveryDirector director{hub, rig.loop, catalog, [] { return int64_t{100}; }};
    auto task = director.DownloadBundles({});
    // The failure is caught inside the director: the task completes normally with Unknown as its
    // result, and no frame is needed.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), R::Unknown);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].state, "Init");
    EXPECT_EQ(reports[1].state, "DownloadFailed: exception");
    // Finding the text at position 0 makes this a prefix test. The rest depends on the failure's
    // own wording and on the stack trace, so only the fixed parts are checked.
    EXPECT_EQ(reports[1].message.rfind("Source: ContentDeliveryDirector Message: ", 0), 0u) << reports[1].message;
    EXPECT_NE(reports[1].message.find(" StackTrace: "), std::string::npos);
    size_t caught = 0;
    // Adds 1 for each error entry that begins with the fixed text; the failure must be logged
    // exactly once.
    for (const auto& e : log.Entries()) caught += e.level == Log::LogLevel::Error && e.text.rfind("exception caught: ", 0) == 0;
    EXPECT_EQ(caught, 1u);

    // With the analytics signal undeclared too, the report itself fails and so does the task.
    Signals::SignalHub bare{rig.loop, "Bare"};
    ContentDeliveryDirector unreported{bare, rig.loop, catalog, [] { return int64_t{100}; }};
    auto failing = unreported.DownloadBundles({});
    // Reporting is itself a signal, so with nothing declared there is no way left to deliver a
    // result, and the error stays in the task.
    EXPECT_TRUE(failing.IsFaulted());
}

// Runs the same download over HTTP in three situations: both files served, one missing, and the
// server gone. A 404 is an answer and counts as a server fault; getting no answer counts as a
// missing connection.
TEST(ContentDelivery, OverAWebHostTheRequestsResultDecides) {
    enum class Host { Answers, Missing, Gone };
    const std::pair<Host, R> cases[] = {{Host::Answers, R::Ok}, {Host::Missing, R::ServerNotAvailable}, {Host::Gone, R::InternetNotAvailable}};
    for (const auto& [host, expected] : cases) {
        Engine::Testing::HttpTestServer server;
        // The stated sizes have to equal the lengths of the bodies served below, 4 and 2 bytes,
        // because a difference is itself a download failure.
        server.Set("catalog.json", {200, R"({"entries": [{"key": "A", "file": "a.bin", "labels": ["preload"], "size": 4},
                                                          {"key": "B", "file": "b.bin", "labels": ["preload"], "size": 2}]})"});
        server.Set("a.bin", {200, "aaaa"});
        if (host != Host::Missing) server.Set("b.bin", {200, "bb"});
        // An empty content folder, used just for its storage path; the content comes from the
        // server.
        ContentFolder device({});
        Testing::LoopRig rig;
        Engine::ContentCatalog catalog{rig.loop, Engine::ContentCatalog::RemoteHost{server.BaseUrl()}, device.storage};
        ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
        // Stopped only after the catalog has read its index, so the failure falls on the file
        // requests and not on the initialisation.
        if (host == Host::Gone) server.Stop();
        Signals::SignalHub hub{rig.loop, "StartScene"};
        hub.DeclareSignal<AnalyticSignal>();
        hub.DeclareSignal<StartSceneLoadingDataSignal>().RunAsync();
        std::vector<Report> reports;
        auto sub = hub.Subscribe<AnalyticSignal>(std::function<void(const AnalyticSignal&)>(
            [&](const AnalyticSignal& a) { reports.push_back({a.Parameters.at("State"), a.Parameters.at("Message")}); }));
        ContentDeliveryDirector director{hub, rig.loop, catalog, [] { return int64_t{100}; }};
        auto task = director.DownloadBundles({});
        // Gives the requests up to ten frames; if the task is still open after that, the next line
        // fails instead of waiting forever.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) rig.Frame();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.GetResult(), expected);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().state, expected == R::Ok ? "DownloadCompleted" : "DownloadFailed: exception");
        if (host == Host::Missing) {
            EXPECT_EQ(reports.back().message, "Source:ContentCatalog Message:HTTP status 404");
        }
        if (expected == R::Ok) {
            // One request means that the file was neither fetched twice nor asked for separately
            // just to learn its size.
            EXPECT_EQ(server.Requests("b.bin"), 1);
        }
    }
}

} // namespace
} // namespace Halvrek::Client
