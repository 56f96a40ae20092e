/*
 * Runs the catalog against real files in a temporary directory and against a local HTTP server.
 * The rig writes an index together with files that match it, differ from it, are missing or lie
 * outside the content directory, and each test opens a catalog over them and calls Initialize
 * before loading. Handles complete either when the rig runs a frame or when WaitForCompletion is
 * called, and the tests use both ways. Failures are checked by their kind and by the chain of
 * exceptions that led to them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/engine/ContentCatalog.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/HttpTestServer.h"

namespace Halvrek::Engine {
namespace {

namespace fs = std::filesystem;
// The SHA-256 of the five bytes "hello". The index gives it for both the intact and the damaged
// file, so only the intact one can pass.
constexpr const char* HelloSha = "2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824";

void Write(const fs::path& path, const std::string& bytes) {
    // An ofstream does not create directories, so they have to exist before the file is opened.
    fs::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the bytes are written
    // out when the function returns. An existing file is replaced, which the tests use to damage
    // the index and stored copies.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The content directory sits one level below a directory with a random name. This leaves room for
// a file outside the content that is still removed with the rest, and keeps separate runs apart.
struct CatalogRig : Testing::Rig {
    fs::path root;
    fs::path outside;
    CatalogRig() {
        std::random_device rd;
        const fs::path base = fs::temp_directory_path() / ("halvrek-catalog-" + std::to_string(rd()));
        root = base / "content";
        outside = base;
        Write(root / "bundles/hello.bin", "hello");
        Write(root / "bundles/world.bin", "world!");
        // Five bytes, just like "hello", so the size check passes and only the hash can expose it.
        Write(root / "bundles/damaged.bin", "hellO");
        // Three bytes where the index says five, and its entry has no hash, so the size alone has
        // to expose it.
        Write(root / "bundles/short.bin", "hel");
        Write(outside / "secret.txt", "do not serve");
        // With an error code the calls report a failure through it instead of throwing from the
        // constructor.
        std::error_code ignored;
        fs::create_symlink(outside / "secret.txt", root / "bundles/link.txt", ignored);
        // A relative link is resolved from the directory that holds it: two steps up from
        // content/bundles is the base directory, where secret.txt lies.
        fs::create_symlink("../../secret.txt", root / "bundles/up.txt", ignored);
        fs::create_symlink("hello.bin", root / "bundles/inner.txt", ignored);
        fs::create_symlink(root / "bundles/hello.bin", root / "bundles/inner-absolute.txt", ignored);
        // The raw string is closed and reopened around each hash to insert the constant. The last
        // entry has a number for its key, and Initialize is still expected to succeed with it in
        // the index.
        Write(root / "catalog.json", R"({"entries": [
            {"key": "Hello", "file": "bundles/hello.bin", "labels": ["preload"], "size": 5, "sha256": ")" +
                                        std::string(HelloSha) + R"("},
            {"key": "World", "file": "bundles/world.bin", "labels": ["preload", "lobby"], "size": 6},
            {"key": "Loc_1", "file": "bundles/missing.bin", "labels": ["battle"], "size": 10},
            {"key": "Damaged", "file": "bundles/damaged.bin", "labels": ["broken"], "size": 5, "sha256": ")" +
                                        std::string(HelloSha) + R"("},
            {"key": "Short", "file": "bundles/short.bin", "size": 5},
            {"key": "Escaping", "file": "../secret.txt", "size": 12},
            {"key": "Absolute", "file": "/etc/hostname", "size": 1},
            {"key": "Linked", "file": "bundles/link.txt", "size": 12},
            {"key": "LinkedUp", "file": "bundles/up.txt", "size": 12},
            {"key": "Inner", "file": "bundles/inner.txt", "size": 5},
            {"key": "InnerAbsolute", "file": "bundles/inner-absolute.txt", "size": 5},
            {"key": 42, "file": "bundles/hello.bin"}
        ]})");
    }
    ~CatalogRig() {
        std::error_code ignored;
        // Removes the whole base directory, the content and any storage a test put beside it; an
        // error is ignored because a destructor should not throw.
        fs::remove_all(outside, ignored);
    }
};

TEST(ContentCatalog, LooksUpKeysAndLabelsInTheIndex) {
    CatalogRig rig;
    ContentCatalog catalog(rig.loop, rig.root);
    ASSERT_EQ(catalog.Initialize().kind, CatalogErrorKind::None);
    ASSERT_NE(catalog.Locate("Hello"), nullptr);
    EXPECT_EQ(catalog.Locate("Hello")->file, "bundles/hello.bin");
    EXPECT_EQ(catalog.Locate("bundles/hello.bin"), nullptr); // a file name is not a key
    EXPECT_EQ(catalog.WithLabel("preload").size(), 2u);
    // The sizes come from the index: 5 for Hello and 6 for World.
    EXPECT_EQ(catalog.GetDownloadSize("preload"), 11);
    // A label that no entry carries is not an error and has nothing to download.
    EXPECT_EQ(catalog.GetDownloadSize("nothing"), 0);
}

TEST(ContentCatalog, AsyncLoadCompletesOnTheFrameLoop) {
    CatalogRig rig;
    ContentCatalog catalog(rig.loop, rig.root);
    ASSERT_EQ(catalog.Initialize().kind, CatalogErrorKind::None);
    CatalogHandle h = catalog.LoadAssetAsync("Hello");
    std::string seen;
    h.Completed([&](const CatalogHandle& done) { seen = done.Result(); });
    EXPECT_TRUE(h.IsValid());
    // The load does not finish inside the call, which leaves time to register a callback before
    // the frame completes it.
    EXPECT_FALSE(h.IsDone());
    rig.Frame();
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(h.Status(), HandleStatus::Succeeded);
    EXPECT_EQ(h.Result(), "hello");
    EXPECT_EQ(seen, "hello");
    int late = 0;
    h.Completed([&](const CatalogHandle&) { ++late; }); // already done: at once
    EXPECT_EQ(late, 1);

    CatalogHandle blocking = catalog.LoadAssetAsync("World");
    // Finishes the load on the spot, without a frame being run.
    blocking.WaitForCompletion();
    EXPECT_EQ(blocking.Result(), "world!");
    blocking.Release();
    EXPECT_FALSE(blocking.IsValid());
    // A released handle can still be asked; it answers with no status and an empty result.
    EXPECT_EQ(blocking.Status(), HandleStatus::None);
    EXPECT_EQ(blocking.Result(), "");
}

TEST(ContentCatalog, FailuresAreClassified) {
    CatalogRig rig;
    ContentCatalog catalog(rig.loop, rig.root);
    ASSERT_EQ(catalog.Initialize().kind, CatalogErrorKind::None);
    // Pairs each key with the kind of failure expected. The path "../content/bundles/hello.bin"
    // would lead to a file that exists, but it is refused all the same, because a key has to match
    // an entry of the index and is not treated as a path.
    const std::pair<const char*, CatalogErrorKind> cases[] = {
        {"Loc_1", CatalogErrorKind::Connection},        // the index names a file that is not there
        {"Damaged", CatalogErrorKind::DataProcessing},  // hash differs
        {"Short", CatalogErrorKind::DataProcessing},    // size differs
        {"Escaping", CatalogErrorKind::Protocol},       // the index points outside the directory
        {"Absolute", CatalogErrorKind::Protocol},
        {"Linked", CatalogErrorKind::Protocol},         // a link out of the directory
        {"LinkedUp", CatalogErrorKind::Protocol},
        {"../secret.txt", CatalogErrorKind::Protocol},  // outside keys are only looked up
        {"../content/bundles/hello.bin", CatalogErrorKind::Protocol},
        {"bundles/hello.bin", CatalogErrorKind::Protocol},
        {"", CatalogErrorKind::Protocol},
    };
    for (const auto& [key, kind] : cases) {
        CatalogHandle h = catalog.LoadAssetAsync(key);
        h.WaitForCompletion();
        EXPECT_EQ(h.Status(), HandleStatus::Failed) << key;
        EXPECT_EQ(h.Error().kind, kind) << key;
        EXPECT_FALSE(h.Error().chain.empty()) << key;
        // The bytes of a file that failed its size or hash check are not handed out.
        EXPECT_TRUE(h.Result().empty()) << key;
    }
    // Links that stay inside the directory are followed, relative or absolute.
    for (const char* key : {"Inner", "InnerAbsolute"}) {
        CatalogHandle h = catalog.LoadAssetAsync(key);
        h.WaitForCompletion();
        EXPECT_EQ(h.Status(), HandleStatus::Succeeded) << key;
        EXPECT_EQ(h.Result(), "hello") << key;
    }
    // The same through the frame loop.
    CatalogHandle viaLoop = catalog.LoadAssetAsync("Damaged");
    // No WaitForCompletion here, so the frame has to carry the failure to the handle.
    rig.Frame();
    EXPECT_EQ(viaLoop.Error().kind, CatalogErrorKind::DataProcessing);
}

TEST(ContentCatalog, DownloadingALabelReportsProgressAndCaches) {
    CatalogRig rig;
    ContentCatalog catalog(rig.loop, rig.root);
    ASSERT_EQ(catalog.Initialize().kind, CatalogErrorKind::None);
    CatalogHandle d = catalog.DownloadDependenciesAsync("preload");
    // The total is known from the index before anything has been fetched.
    EXPECT_EQ(d.GetDownloadStatus().totalBytes, 11);
    EXPECT_EQ(d.GetDownloadStatus().downloadedBytes, 0);
    rig.Frame();
    EXPECT_FALSE(d.IsDone());
    // The first frame fetched one file, Hello with 5 bytes, so progress is 5 of 11, about 0.45.
    // The second frame adds the 6 bytes of World and completes the handle.
    EXPECT_EQ(d.GetDownloadStatus().downloadedBytes, 5);
    EXPECT_NEAR(d.GetDownloadStatus().percent(), 5.0f / 11.0f, 1e-6f);
    rig.Frame();
    EXPECT_TRUE(d.IsDone());
    EXPECT_EQ(d.Status(), HandleStatus::Succeeded);
    EXPECT_EQ(d.GetDownloadStatus().percent(), 1.0f);
    // The download size counts what is still to be fetched, so it drops to zero once the files are
    // cached.
    EXPECT_EQ(catalog.GetDownloadSize("preload"), 0);
    EXPECT_EQ(catalog.GetDownloadSize("lobby"), 0); // World came with the preload label

    CatalogHandle broken = catalog.DownloadDependenciesAsync("battle");
    rig.Frame();
    EXPECT_EQ(broken.Status(), HandleStatus::Failed);
    EXPECT_EQ(broken.Error().kind, CatalogErrorKind::Connection);
    // The chain starts with the label that was being downloaded, and the cause comes after it.
    ASSERT_GE(broken.Error().chain.size(), 2u);
    EXPECT_EQ(broken.Error().chain[0], "Downloading label 'battle' failed");
    // The failed file still counts with its full 10 bytes.
    EXPECT_EQ(catalog.GetDownloadSize("battle"), 10);
}

TEST(ContentCatalog, LoadEveryAssetOfALabel) {
    CatalogRig rig;
    ContentCatalog catalog(rig.loop, rig.root);
    ASSERT_EQ(catalog.Initialize().kind, CatalogErrorKind::None);
    std::vector<std::string> got;
    // The callback gets the key along with the bytes, so one function can serve every asset of the
    // label.
    auto handles = catalog.LoadAssetsAsync("preload", [&](const std::string& key, const std::string& bytes) {
        got.push_back(key + "=" + bytes);
    });
    EXPECT_EQ(handles.size(), 2u);
    rig.Frame();
    // One frame delivers both assets, in the order of the index, whereas the download of the same
    // label took a frame for each file.
    EXPECT_EQ(got, (std::vector<std::string>{"Hello=hello", "World=world!"}));
}

TEST(ContentCatalog, AMissingOrMalformedIndex) {
    CatalogRig rig;
    {
        ContentCatalog catalog(rig.loop, rig.root / "nowhere");
        // A missing index counts as a connection failure, while an index that is there but cannot
        // be used counts as a protocol failure.
        EXPECT_EQ(catalog.Initialize().kind, CatalogErrorKind::Connection);
        CatalogHandle h = catalog.LoadAssetAsync("Hello");
        rig.Frame();
        // Loading from a catalog that failed to initialize gives a failed handle, not an
        // exception.
        EXPECT_EQ(h.Error().kind, CatalogErrorKind::Protocol);
    }
    // Broken JSON, an array instead of an object, entries that are not a list, and an empty file.
    const char* bad[] = {"{not json", "[]", R"({"entries": 3})", ""};
    for (const char* index : bad) {
        Write(rig.root / "catalog.json", index);
        ContentCatalog catalog(rig.loop, rig.root);
        EXPECT_EQ(catalog.Initialize().kind, CatalogErrorKind::Protocol) << index;
        // A rejected index must leave the catalog uninitialized.
        EXPECT_FALSE(catalog.initialized());
    }
}

TEST(ContentCatalog, FetchedFilesStayInStorageAndFailuresCarryTheirFetch) {
    CatalogRig rig;
    // Beside the content directory rather than in it, so the source files can be removed while the
    // stored ones stay.
    const fs::path storage = rig.outside / "device";
    {
        ContentCatalog catalog(rig.loop, rig.root, storage);
        ASSERT_EQ(catalog.Initialize().kind, CatalogErrorKind::None);
        CatalogHandle d = catalog.DownloadDependenciesAsync("preload");
        d.WaitForCompletion();
        ASSERT_EQ(d.Status(), HandleStatus::Succeeded);
        EXPECT_TRUE(fs::exists(storage / "bundles/hello.bin"));
        // No partial file is left next to the finished one after a successful download.
        EXPECT_FALSE(fs::exists(storage / "bundles/hello.bin.part"));
    }
    // A later catalog over the same storage finds the files there, even with the source gone.
    fs::remove(rig.root / "bundles/hello.bin");
    ContentCatalog later(rig.loop, rig.root, storage);
    ASSERT_EQ(later.Initialize().kind, CatalogErrorKind::None);
    // Nothing is left to fetch: this catalog has downloaded nothing itself and counts the files
    // kept by the first one.
    EXPECT_EQ(later.GetDownloadSize("preload"), 0);
    CatalogHandle hello = later.LoadAssetAsync("Hello");
    hello.WaitForCompletion();
    EXPECT_EQ(hello.Result(), "hello");

    // Each failed fetch names its web request result; a download puts its own link in front.
    const std::pair<const char*, WebRequestResult> fetches[] = {
        {"Loc_1", WebRequestResult::ConnectionError},
        {"Damaged", WebRequestResult::DataProcessingError},
        {"Escaping", WebRequestResult::ProtocolError},
    };
    for (const auto& [key, result] : fetches) {
        CatalogHandle h = later.LoadAssetAsync(key);
        h.WaitForCompletion();
        // The load operation comes first and the fetch that caused the failure second.
        ASSERT_EQ(h.Error().exceptions.size(), 2u) << key;
        EXPECT_EQ(h.Error().exceptions[0].kind, CatalogException::Kind::Operation) << key;
        EXPECT_EQ(h.Error().exceptions[1].kind, CatalogException::Kind::RemoteFetch) << key;
        EXPECT_EQ(h.Error().exceptions[1].webRequestResult, result) << key;
    }
    CatalogHandle unknown = later.LoadAssetAsync("NoSuchKey");
    unknown.WaitForCompletion();
    // The key is not in the index, so no fetch was started and no link of that kind may appear.
    for (const auto& link : unknown.Error().exceptions) EXPECT_EQ(link.kind, CatalogException::Kind::Operation);

    // Storage that cannot take the file: the fetch reports that it could not write its data.
    ContentCatalog blocked(rig.loop, rig.root, rig.outside / "secret.txt");
    // The storage path is an ordinary file, so no directory can be created below it. Initialize
    // succeeds all the same, and the problem shows once a file has to be stored.
    ASSERT_EQ(blocked.Initialize().kind, CatalogErrorKind::None);
    CatalogHandle d = blocked.DownloadDependenciesAsync("lobby");
    d.WaitForCompletion();
    ASSERT_EQ(d.Status(), HandleStatus::Failed);
    EXPECT_EQ(d.Error().kind, CatalogErrorKind::Storage);
    // The three links are the label download, the load operation within it and the fetch that
    // could not write.
    ASSERT_EQ(d.Error().exceptions.size(), 3u);
    EXPECT_EQ(d.Error().exceptions[0].message, "Downloading label 'lobby' failed");
    EXPECT_EQ(d.Error().exceptions[2].webRequestError, UnableToWriteData);
    // World was not kept, so its 6 bytes are still to be fetched.
    EXPECT_EQ(blocked.GetDownloadSize("lobby"), 6);
}

TEST(ContentCatalog, AKeptCopyOfTheSameSizeButAnotherHashIsFetchedAgainAndReplaced) {
    CatalogRig rig;
    const fs::path storage = rig.outside / "device";
    Write(storage / "bundles/hello.bin", "hellO");  // an older version the index no longer names
    ContentCatalog catalog(rig.loop, rig.root, storage);
    ASSERT_EQ(catalog.Initialize().kind, CatalogErrorKind::None);
    CatalogHandle hello = catalog.LoadAssetAsync("Hello");
    hello.WaitForCompletion();
    ASSERT_EQ(hello.Status(), HandleStatus::Succeeded);
    // The stored copy has the right size of 5 bytes, so only comparing the hash reveals that it
    // must be fetched again.
    EXPECT_EQ(hello.Result(), "hello");
    std::ifstream kept(storage / "bundles/hello.bin", std::ios::binary);
    // Reads the file in storage itself, because a correct result alone would not show that the old
    // copy was replaced.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "hello");
    // Without the source the stale copy is not passed off as the content.
    Write(storage / "bundles/hello.bin", "hellO");
    fs::remove(rig.root / "bundles/hello.bin");
    // A new catalog, so nothing that the first one holds in memory can answer the load.
    ContentCatalog later(rig.loop, rig.root, storage);
    ASSERT_EQ(later.Initialize().kind, CatalogErrorKind::None);
    CatalogHandle again = later.LoadAssetAsync("Hello");
    again.WaitForCompletion();
    // With a stale copy and no source left, failing is the expected outcome, not the old bytes.
    EXPECT_EQ(again.Status(), HandleStatus::Failed);
}

TEST(ContentCatalog, FetchesFromARemoteHostIntoStorage) {
    CatalogRig rig;
    Testing::HttpTestServer server;
    // The file name in the index contains a space, which the catalog has to encode in the request;
    // the server therefore offers it as "hello%20bin" below.
    server.Set("catalog.json", {200, R"({"entries": [
        {"key": "Hello", "file": "bundles/hello bin", "labels": ["preload"], "size": 5, "sha256": ")" + std::string(HelloSha) + R"("},
        {"key": "World", "file": "bundles/world.bin", "labels": ["preload"], "size": 6},
        {"key": "Gone", "file": "bundles/gone.bin", "size": 4},
        {"key": "Short", "file": "bundles/short.bin", "size": 5}
    ]})"});
    server.Set("bundles/hello%20bin", {200, "hello"});
    server.Set("bundles/world.bin", {200, "world!"});
    server.Set("bundles/short.bin", {200, "hel"});
    const fs::path storage = rig.outside / "device";
    ContentCatalog catalog(rig.loop, ContentCatalog::RemoteHost{server.BaseUrl()}, storage);
    ASSERT_EQ(catalog.Initialize().kind, CatalogErrorKind::None);
    EXPECT_EQ(catalog.GetDownloadSize("preload"), 11);
    CatalogHandle d = catalog.DownloadDependenciesAsync("preload");
    rig.Frame();
    // Progress advances one file per frame here as well, 5 of 11 bytes after the first.
    EXPECT_EQ(d.GetDownloadStatus().downloadedBytes, 5);
    rig.Frame();
    ASSERT_EQ(d.Status(), HandleStatus::Succeeded);
    EXPECT_EQ(catalog.GetDownloadSize("preload"), 0);
    CatalogHandle hello = catalog.LoadAssetAsync("Hello");
    hello.WaitForCompletion();
    EXPECT_EQ(hello.Result(), "hello");
    // Counted at the server, since the returned bytes alone would not tell whether they were
    // fetched a second time.
    EXPECT_EQ(server.Requests("bundles/hello%20bin"), 1); // the second load came from storage

    // A file missing from the host is a protocol failure because the server did answer, with a
    // 404; in a local directory the same gap is a connection failure. Short arrives with 3 of its
    // 5 bytes and fails the size check.
    const std::pair<const char*, CatalogErrorKind> failures[] = {{"Gone", CatalogErrorKind::Protocol}, {"Short", CatalogErrorKind::DataProcessing}};
    for (const auto& [key, kind] : failures) {
        CatalogHandle h = catalog.LoadAssetAsync(key);
        h.WaitForCompletion();
        EXPECT_EQ(h.Error().kind, kind) << key;
    }
    CatalogHandle gone = catalog.LoadAssetAsync("Gone");
    gone.WaitForCompletion();
    ASSERT_EQ(gone.Error().exceptions.size(), 2u);
    EXPECT_EQ(gone.Error().exceptions[1].webRequestResult, WebRequestResult::ProtocolError);
    // The error text carries the status line of the answer.
    EXPECT_EQ(gone.Error().exceptions[1].webRequestError, "HTTP/1.1 404");

    // The host goes away: a fetch fails on the connection, and so does a new catalog's index.
    server.Stop();
    // Gets a storage directory of its own, so nothing kept by the first catalog can help it.
    ContentCatalog offline(rig.loop, ContentCatalog::RemoteHost{server.BaseUrl()}, rig.outside / "other");
    const CatalogError index = offline.Initialize();
    EXPECT_EQ(index.kind, CatalogErrorKind::Connection);
    // Short failed its check earlier and was not kept, so this load has to go to the host again.
    // The same key that gave a data failure before now gives a connection failure.
    CatalogHandle unreachable = catalog.LoadAssetAsync("Short");
    unreachable.WaitForCompletion();
    EXPECT_EQ(unreachable.Error().kind, CatalogErrorKind::Connection);
    ASSERT_EQ(unreachable.Error().exceptions.size(), 2u);
    EXPECT_EQ(unreachable.Error().exceptions[1].webRequestResult, WebRequestResult::ConnectionError);
    // The text of a connection error is only required to be present; its wording is not checked.
    EXPECT_FALSE(unreachable.Error().exceptions[1].webRequestError.empty());
}

} // namespace
} // namespace Halvrek::Engine
