// The server killed with SIGKILL (no shutdown at all) and started again on the same database: no
// approved transaction is lost, and the client's saved transactions are applied once.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "server/ServerStore.h"
#include "tests/server/ServerTestRig.h"

extern char** environ;

namespace Halvrek::Testing {
namespace {

// This test program run again as a server process (see ChildServer.cpp).
class ChildServer {
public:
    ChildServer(const std::filesystem::path& dataFile, const std::filesystem::path& info) {
        std::filesystem::remove(info);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back("HALVREK_SERVER_CHILD_DATA=" + dataFile.string());
        env.push_back("HALVREK_SERVER_CHILD_INFO=" + info.string());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
        char* argv[] = {exe.data(), nullptr};
        if (posix_spawn(&pid_, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) pid_ = -1;
        const auto deadline = std::chrono::steady_clock::now() + TestTimeout;
        while (pid_ > 0 && !std::filesystem::exists(info) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(info);
        std::string ca;
        std::getline(in, webBase);
        std::getline(in, hubTarget);
        std::getline(in, ca);
        caPath = ca;
    }
    ~ChildServer() { Kill(); }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    [[nodiscard]] bool Started() const { return pid_ > 0 && !webBase.empty() && !hubTarget.empty(); }

    std::string webBase;
    std::string hubTarget;
    std::filesystem::path caPath;

private:
    pid_t pid_ = -1;
};

class KilledServerTest : public ServerFixture {};

TEST_F(KilledServerTest, NoApprovedTransactionIsLostAndTheSavedOnesApplyOnce) {
    const auto info = folder / "child.txt";
    std::filesystem::create_directories(folder);
    auto first = std::make_unique<ChildServer>(options.dataFile, info);
    ASSERT_TRUE(first->Started());
    TestClient& c = NewClient("device-a");
    c.Use(first->webBase, first->hubTarget, first->caPath);
    ASSERT_TRUE(c.SignIn());
    ASSERT_TRUE(c.DownloadSettings());
    ASSERT_EQ(c.ConnectHub(), std::nullopt);
    ASSERT_TRUE(c.LoadModel());
    c.StartExecutor();
    c.executor->OnSignal(AddGoldSignal(30));
    ASSERT_TRUE(c.RunUntil([&] { return c.SavedTransactions() == 0; }));

    first->Kill();
    // Made while the server is gone: the send waits for the channel, the transaction stays saved.
    c.executor->OnSignal(AddGoldSignal(7));
    for (int i = 0; i < 200; ++i) c.Frame();
    EXPECT_EQ(c.SavedTransactions(), 1u);
    // The client program starts again: what its preferences store flushed is all it keeps.
    c.executor.reset();
    c.DisconnectHub();
    c.preferences.Restart();

    ChildServer second(options.dataFile, info);
    ASSERT_TRUE(second.Started());
    c.Use(second.webBase, second.hubTarget, second.caPath);
    ASSERT_TRUE(c.SignIn());
    ASSERT_EQ(c.ConnectHub(), std::nullopt);
    c.StartExecutor();
    ASSERT_TRUE(c.LoadModel());  // the killed server's approval is there; the saved one is replayed on it
    EXPECT_EQ(c.Gold(), 37);
    ASSERT_TRUE(c.RunUntil([&] { return c.SavedTransactions() == 0; }));
    EXPECT_EQ(c.connection.restarts, 0);
    c.executor.reset();
    ASSERT_TRUE(c.LoadModel());
    EXPECT_EQ(c.Gold(), 37);
}


// The server stores a batch and dies before its answer is read: the client, started again, still has
// the batch saved, and the model it loads already holds it. The replay must not apply it twice.
TEST_F(KilledServerTest, ABatchStoredButNeverAnsweredIsNotAppliedAgain) {
    const auto info = folder / "child.txt";
    std::filesystem::create_directories(folder);
    auto first = std::make_unique<ChildServer>(options.dataFile, info);
    ASSERT_TRUE(first->Started());
    TestClient& c = NewClient("device-a");
    c.Use(first->webBase, first->hubTarget, first->caPath);
    ASSERT_TRUE(c.SignIn());
    ASSERT_TRUE(c.DownloadSettings());
    ASSERT_EQ(c.ConnectHub(), std::nullopt);
    ASSERT_TRUE(c.LoadModel());
    c.StartExecutor();
    c.executor->OnSignal(AddGoldSignal(30));
    c.executor->OnSignal(AddGoldSignal(12));
    // Opened once: a store's opening takes the database's write lock, which the server's own write of the
    // batch would wait on; its reads take none.
    Server::ServerStore other(options.dataFile);
    const auto stored = [&] {
        const auto m = other.LoadModel(c.UserId());
        return m ? m->approvedTransactions : 0;
    };
    // Frames only until the server has stored the batch; its answer is then never read. The executor's
    // send loop sends it after some seconds of the client's timers (about a hundred frames), and nothing
    // can be answered before: those frames come one after the other. From the frame that sent it on,
    // each frame waits for the server to store it first. (A wait after every frame took 100 frames of
    // 100 ms and more, which under load ran past the deadline.)
    const auto deadline = std::chrono::steady_clock::now() + TestTimeout;
    while (stored() < 2 && std::chrono::steady_clock::now() < deadline) {
        c.Frame();
        if (!c.executor->IsSendState()) continue;
        for (int i = 0; i < 200 && stored() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(stored(), 2);
    ASSERT_EQ(c.SavedTransactions(), 2u) << "the answer was read after all";
    first->Kill();
    c.executor.reset();
    c.DisconnectHub();
    c.preferences.Restart();

    ChildServer second(options.dataFile, info);
    ASSERT_TRUE(second.Started());
    c.Use(second.webBase, second.hubTarget, second.caPath);
    ASSERT_TRUE(c.SignIn());
    ASSERT_EQ(c.ConnectHub(), std::nullopt);
    c.StartExecutor();
    ASSERT_TRUE(c.LoadModel());
    EXPECT_EQ(c.Gold(), 42);
    EXPECT_EQ(c.SavedTransactions(), 0u);
    // A new command is still approved on top of it, and the stored model agrees.
    c.executor->OnSignal(AddGoldSignal(1));
    ASSERT_TRUE(c.RunUntil([&] { return c.SavedTransactions() == 0; }));
    EXPECT_EQ(c.connection.restarts, 0);
    c.executor.reset();
    ASSERT_TRUE(c.LoadModel());
    EXPECT_EQ(c.Gold(), 43);
    EXPECT_EQ(stored(), 3);
}

}  // namespace
}  // namespace Halvrek::Testing
