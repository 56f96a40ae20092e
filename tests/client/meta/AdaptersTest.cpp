// The executor's saved queue on the real preferences store, and transport results reaching the
// frame loop's Update.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "client/hub/FrameLoopDispatcher.h"
#include "client/meta/PrefsKeyValueStore.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/tasks/FrameLoop.h"

namespace {

namespace fs = std::filesystem;

TEST(PrefsKeyValueStore, SavedTextsSurviveAReopenAndOtherKindsReadAsMissing) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("kv-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    {
        // Both objects live in an inner block, so the first store is closed before the file is
        // opened again and the values checked below come from disk.
        Halvrek::Prefs::PrefsStore prefs(file);
        Halvrek::Meta::PrefsKeyValueStore store(prefs);
        store.SetString("notApprovedTransactionsSavekey", "kA==");
        store.SetString("notApprovedTransactionsVersionSaveKey", "1.2");
        store.SetString("gone", "x");
        // Written past the adapter, straight into the preferences, to put a value that is not a
        // text under a key the adapter will be asked for.
        prefs.SetInt("count", 3);
        store.Save();
        // The key is already saved at this point, so the deletion has to reach the file with the
        // second Save for the reopened store to miss it.
        store.DeleteKey("gone");
        store.Save();
        store.SetString("unsaved", "lost on a crash, kept on a clean close");
    }
    Halvrek::Prefs::PrefsStore prefs(file);
    const Halvrek::Meta::PrefsKeyValueStore store(prefs);
    EXPECT_EQ(store.GetString("notApprovedTransactionsSavekey"), "kA==");
    EXPECT_EQ(store.GetString("notApprovedTransactionsVersionSaveKey"), "1.2");
    EXPECT_EQ(store.GetString("gone"), std::nullopt);
    EXPECT_EQ(store.GetString("count"), std::nullopt) << "an integer is not a text";
    EXPECT_EQ(store.GetString("missing"), std::nullopt);
    fs::remove_all(dir);
}

TEST(FrameLoopDispatcher, WorkPostedFromATransportThreadRunsAtTheNextUpdate) {
    Halvrek::Tasks::FrameLoop loop;
    Halvrek::SharedLogic::Hub::FrameLoopDispatcher dispatcher(loop);
    std::atomic<int> ran{0};
    // Needs no atomic: it is written inside RunFrame on the test's own thread and read there
    // afterwards.
    std::thread::id where;
    std::thread transport([&] {
        dispatcher.Post([&] {
            where = std::this_thread::get_id();
            ++ran;
        });
    });
    // After the join Post has certainly returned, so a count of zero shows that it queued the work
    // instead of running it.
    transport.join();
    EXPECT_EQ(ran, 0) << "nothing runs on the transport's thread";
    loop.RunFrame(0.016);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(where, std::this_thread::get_id());
    // A second frame shows that work is taken off the queue once it has run.
    loop.RunFrame(0.016);
    EXPECT_EQ(ran, 1);
}

}  // namespace
