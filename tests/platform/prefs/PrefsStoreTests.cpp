/*
 * Exercises the preferences store against real files: values by kind, deletions, damaged or
 * foreign files, file permissions and the sudden death of a writing process. Each test gets a new
 * temporary folder and mostly opens a store in an inner scope, lets it close, and opens a second
 * one on the same path. What the second store returns must therefore have come from the file and
 * not from memory. SQLite is also called directly to prepare files that the store did not write
 * itself.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log/EngineLog.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Prefs {
namespace {

namespace fs = std::filesystem;

struct PrefsStoreTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/halvrek-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    // Removes the whole folder, and with it side files and copies set aside next to the store.
    void TearDown() override { fs::remove_all(dir); }
    fs::path File() const { return dir / "prefs.db"; }
};

TEST_F(PrefsStoreTest, ValuesRoundTripThroughTheFileByKind) {
    {
        PrefsStore store(File());
        // The quote and semicolon would break a statement built by joining text, so this shows
        // that values reach the database as data.
        store.SetString("name", "O'Brien; DROP TABLE prefs; --");
        store.SetString("empty", "");
        store.SetInt("level", -7);
        store.SetFloat("volume", 0.1f);
        store.SetInt("switch", 1);
        store.SetString("switch", "now text"); // one value per key: the last kind wins
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PrefsStore store(File());
    EXPECT_EQ(store.GetString("name"), "O'Brien; DROP TABLE prefs; --");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "dflt"), "");
    EXPECT_EQ(store.GetInt("level"), -7);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f); // exactly
    EXPECT_EQ(store.KindOf("switch"), PrefKind::Text);
    EXPECT_EQ(store.GetInt("switch", 42), 42); // another kind: the default
    EXPECT_EQ(store.GetInt("level", 5), -7);
    // An integer is not converted for a float request: the default 2.5 comes back, not -7.
    EXPECT_EQ(store.GetFloat("level", 2.5f), 2.5f);
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetString("missing", "d"), "d");
}

TEST_F(PrefsStoreTest, DeletesAndClosingSaves) {
    {
        PrefsStore store(File());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.Save();
        store.DeleteKey("b");
        // Deleting a key that was never set is allowed and does not disturb the other changes.
        store.DeleteKey("never");
        EXPECT_FALSE(store.HasKey("b"));
        store.SetInt("d", 4); // saved when the store closes
    }
    {
        PrefsStore store(File());
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetInt("d"), 4);
        store.DeleteAll();
        // Set after DeleteAll but before the same Save: the wipe must remove the old keys and
        // leave this one.
        store.SetInt("e", 5);
        store.Save();
    }
    PrefsStore store(File());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("e"), 5);
}

TEST_F(PrefsStoreTest, AStoreThatCannotBeOpenedIsAnError) {
    // The store creates its file but not a missing parent folder.
    EXPECT_THROW(PrefsStore(dir / "no-such-folder" / "prefs.db"), PrefsStoreException);
}

TEST_F(PrefsStoreTest, ADamagedFileIsKeptAsideNamedAndTheStoreStartsEmpty) {
    const std::string damaged = "this is not a preferences store, it is a damaged file of some length";
    {
        std::ofstream out(File(), std::ios::binary);
        for (int i = 0; i < 100; ++i) out << damaged;
    }
    std::string logged;
    // Collects the log lines in a string owned by the test, which is declared earlier and so
    // outlives the sink.
    struct Sink final : Log::ILogSink {
        explicit Sink(std::string& text) : text(text) {}
        void Write(Log::LogLevel, std::string_view line) override { text += std::string(line) + "\n"; }
        std::string& text;
    } sink(logged);
    // The sink is shared by the whole process, so the earlier one is remembered and put back once
    // the store has closed.
    Log::ILogSink* before = Log::EngineLog::SetSink(&sink);
    {
        PrefsStore store(File());
        EXPECT_FALSE(store.HasKey("anything"));
        ASSERT_TRUE(store.KeptDamagedCopy());
        const fs::path copy = *store.KeptDamagedCopy();
        // The copy stays in the same folder, with the first free number added to the full file
        // name.
        EXPECT_EQ(copy, fs::path(File().string() + ".damaged-1"));
        std::ifstream kept(copy, std::ios::binary);
        std::string first(damaged.size(), '\0');
        kept.read(first.data(), static_cast<std::streamsize>(first.size()));
        // Only the first stretch of the file is compared, one length of the repeated text.
        EXPECT_EQ(first, damaged) << "the copy is the damaged file as it was";
        store.SetInt("level", 3);
    }
    Log::EngineLog::SetSink(before);
    EXPECT_NE(logged.find(File().string()), std::string::npos) << logged;
    EXPECT_NE(logged.find(".damaged-1"), std::string::npos) << logged;
    PrefsStore again(File());  // the new store is a good one
    EXPECT_EQ(again.GetInt("level"), 3);
    // The replacement file opens normally, so this second opening sets nothing aside.
    EXPECT_FALSE(again.KeptDamagedCopy());
}

// A file the store cannot use as its own (another program's tables, another layout of its table,
// another program's mark) is set aside like a damaged one; a store of an earlier version (its table,
// no mark) is kept with its values.
TEST_F(PrefsStoreTest, AFileOfAnotherProgramOrLayoutIsSetAsideAndAnEarlierStoreKept) {
    // Each entry pairs the SQL that builds a file with whether the store must set that file aside.
    // In order: other columns under the same table name, another table only, the right table
    // beside an extra one, the right table with a foreign application_id, and the right table
    // alone, which is kept.
    const std::pair<const char*, bool> cases[] = {
        {"CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('level', x'01');", true},
        {"CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES (1, 'someone');", true},
        {"CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "CREATE TABLE extra (x); INSERT INTO prefs VALUES ('level', 1, 7);", true},
        {"CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO prefs VALUES ('level', 1, 7); PRAGMA application_id = 12345;", true},
        {"CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO prefs VALUES ('level', 1, 7);", false},
    };
    for (const auto& [sql, foreign] : cases) {
        // Each case starts in an empty folder, so no store or copy from the case before can affect
        // it.
        fs::remove_all(dir);
        fs::create_directories(dir);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        // Closed before the size is taken and before the store opens the file, so the content is
        // complete and no other connection is using it.
        sqlite3_close(db);
        const auto size = fs::file_size(File());
        {
            PrefsStore store(File());
            EXPECT_EQ(store.KeptDamagedCopy().has_value(), foreign) << sql;
            // A file set aside leaves an empty store and so the default -1; the earlier store
            // still gives its 7.
            EXPECT_EQ(store.GetInt("level", -1), foreign ? -1 : 7) << sql;
            if (foreign && store.KeptDamagedCopy()) {
                EXPECT_EQ(fs::file_size(*store.KeptDamagedCopy()), size) << "kept as it was";
            }
            // Saved as the scope ends. Reopening below shows that both a fresh store and an
            // adopted one keep new values, and that neither is set aside on the next opening.
            store.SetInt("level", 3);
        }
        PrefsStore again(File());
        EXPECT_EQ(again.GetInt("level"), 3) << sql;
        EXPECT_FALSE(again.KeptDamagedCopy()) << sql;
    }
}

TEST_F(PrefsStoreTest, TheFileIsTheUsersAlone) {
    {
        PrefsStore store(File());
        store.SetString("GuestSecret", "x");
        store.Save();
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // The word struct is needed because a function of the same name hides the type.
        struct stat st {};
        const std::string file = File().string() + suffix;
        // The -wal and -shm side files need not exist once the store has closed, so a missing file
        // is passed over.
        if (::stat(file.c_str(), &st) != 0) continue;
        // The mask keeps only the permission bits: the owner may read and write, group and others
        // have no access.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }
}

// A child process writes and saves in a loop, reporting each finished save through a pipe; it is
// killed with SIGKILL in the middle of its loop. Every value it reported as saved must be there.
TEST_F(PrefsStoreTest, AKilledWriterLosesNoSavedValue) {
    // Saved either way: a commit that does not wait for the disk still survives the program's death.
    for (const bool synced : {true, false}) {
        SCOPED_TRACE(synced ? "Save" : "SaveUnsynced");
        // The second pass must not find values from the first, which would satisfy its checks
        // without any save of its own.
        fs::remove(File());
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(File().string() + suffix);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // The fork comes before this process opens a store, because an SQLite connection must not
        // be carried into a child.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            try {
                PrefsStore store(File());
                for (int32_t i = 0; i < 1'000'000; ++i) {
                    store.SetInt("count", i);
                    store.SetString("text" + std::to_string(i % 50), std::string(100 + i % 100, 'x') + std::to_string(i));
                    store.SetFloat("f" + std::to_string(i), static_cast<float>(i) * 0.5f);
                    if (synced) store.Save();
                    else store.SaveUnsynced();
                    // Reported only after the save has returned, so each number read by the parent
                    // stands for a finished save. When the pipe is full the write blocks, which
                    // holds the child back until the parent reads.
                    if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
                    store.SetInt("unsaved", i); // set but never saved before the next round
                }
            } catch (...) {
                // _exit ends the child at once, without running exit handlers or test reporting
                // inherited from the parent. The parent sees a normal exit and fails its check for
                // death by signal.
                _exit(2);
            }
            _exit(0);
        }
        // The parent has to close its own writing end, or the draining loop below would wait
        // forever instead of seeing the end of the pipe.
        close(pipeFds[1]);
        int32_t lastSaved = -1;
        // Waits for 300 reports, numbered 0 to 299, so the kill comes after real work; a child
        // that stops early ends the read and fails here.
        for (int n = 0; n < 300; ++n) ASSERT_EQ(read(pipeFds[0], &lastSaved, sizeof lastSaved), static_cast<ssize_t>(sizeof lastSaved));
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it is gone before the file is opened again.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        // Acknowledgements that were already in the pipe are saved values too.
        int32_t more;
        while (read(pipeFds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) lastSaved = more;
        close(pipeFds[0]);

        PrefsStore store(File());
        ASSERT_GE(lastSaved, 299);
        // The count may be higher than the last report, since the child can die between finishing
        // a save and reporting it.
        EXPECT_GE(store.GetInt("count", -1), lastSaved);
        // Every round writes a float key of its own, so a lost round shows even though count is
        // overwritten each time.
        for (int32_t i = 0; i <= lastSaved; ++i) {
            ASSERT_TRUE(store.HasKey("f" + std::to_string(i))) << i;
            EXPECT_EQ(store.GetFloat("f" + std::to_string(i)), static_cast<float>(i) * 0.5f);
        }
        // The newest saved round is whole: its text was written in the same transaction as its count.
        const int32_t i = store.GetInt("count");
        // The text keys repeat every 50 rounds, so the text must match the count found. For i =
        // 320 the key is text20 and the value is 120 x characters followed by 320; a half-saved
        // round would show the text of round 270.
        EXPECT_EQ(store.GetString("text" + std::to_string(i % 50)), std::string(100 + i % 100, 'x') + std::to_string(i));
    }
}

} // namespace
} // namespace Halvrek::Prefs
