// The local server's approvals: clients on their own threads, each with its own account, send one AddGold
// transaction a call (as a player's client does after each command) straight to the meta service, which
// replays it, checks its hash and stores the model with a full sync before it answers. The database is a
// real file under the build folder's temporary folder (HALVREK_BENCH_DB_DIR picks another disk).
// The counter approvals_per_s is the whole run's approvals over its wall time; the goal is for 16 clients.
// commit_ms and saves_per_commit say what bounds it: the time of one group commit, and how many saves it held.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/quests/QuestStateTypes.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "server/MetaService.h"
#include "server/ServerStore.h"

namespace {

using namespace Halvrek;
using namespace Halvrek::SharedLogic;
using MetaModels::MetaModel;

GameSettingsModels::GameSettings Settings() {
    static const GameSettingsModels::GameSettings settings = [] {
        if (!MessagePackInit::IsInitialized()) {
            Quests::QuestStateTypes::AddToSerializerSetUp();
            GameSettingsModels::ChestSettingsTypes::AddToSerializerSetUp();
            GameSettingsModels::Quest::QuestSettingsTypes::AddToSerializerSetUp();
            MessagePackInit::Initialize();
        }
        auto result = Settings::BuiltInGameSettings::Load();
        if (!result.Settings) std::abort();
        return std::move(*result.Settings);
    }();
    return settings;
}

std::filesystem::path FreshFolder() {
    std::random_device seed;
    const char* base = std::getenv("HALVREK_BENCH_DB_DIR");
    const std::filesystem::path root = base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    auto folder = root / ("halvrek-approvals-bench-" + std::to_string(seed()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Enough approvals to take a new database's log past its first checkpoint (a thousand pages).
constexpr int WarmApprovals = 1600;

// One player's client: its copy of the model, made the way the client makes it, and the server's
// session of its hub connection.
struct Player {
    GameSettingsModels::GameSettings settings = Settings();
    Server::ModelSession session;
    MetaModel model;
    std::unique_ptr<MetaModels::CommandsFactory> factory;  // its generator starts from the delivered model's

    Player(Server::MetaService& service, std::string userId) : session(std::move(userId)) {
        model = Wire::MessagePackSerializer::Deserialize<MetaModel>(service.LoadMetaModel(session));
        factory = std::make_unique<MetaModels::CommandsFactory>(model, &settings, MetaModels::MetaCommandTable());
    }
    // The next command's transaction as the client sends it.
    std::vector<uint8_t> NextTransaction() {
        MetaModels::Commands::AddGoldCommand command(1, MetaModels::Commands::RewardSource::Shop);
        MetaModels::PostExecuteActions queue;
        MetaModels::CommandExecutionerProvider provider(*factory, queue);
        factory->ExecuteCommand(command, provider);
        command.InvokePostExecutionEvents();
        const auto t = command.CreateTransaction();
        return MetaModels::CommandTransaction(t->GetCommandType(), t->GetArgs(), t->GetResultHash()).Serialize();
    }
};

// Every client sends `each` transactions at once, each client on its own thread; the approvals that came
// back approved and the wall time they took.
std::pair<int64_t, double> Approve(Server::MetaService& service, std::vector<std::unique_ptr<Player>>& players, int each) {
    // The transactions are made first: the figure is the server's alone.
    std::vector<std::vector<std::vector<uint8_t>>> sent(players.size());
    for (size_t i = 0; i < players.size(); ++i)
        for (int k = 0; k < each; ++k) sent[i].push_back(players[i]->NextTransaction());
    std::atomic<int64_t> ok{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (size_t i = 0; i < players.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            Player& p = *players[i];
            for (const auto& t : sent[i]) {
                std::string reason;
                if (service.ApproveCommands(p.session, t, true, reason) == Server::MetaService::Approval::Approved) ++ok;
                else std::fprintf(stderr, "refused: %s\n", reason.c_str());
            }
        });
    const auto start = std::chrono::steady_clock::now();
    go = true;
    for (auto& t : threads) t.join();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {ok.load(), took.count()};
}

void BM_Approvals(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const int perClient = static_cast<int>(state.range(1));
    const auto folder = FreshFolder();
    int64_t approved = 0;
    double seconds = 0;
    {
        Server::ServerStore store(folder / "server.db");
        Server::MetaService service(store, Settings(), Server::MetaServiceOptions{}, [](const std::string&) {});
        std::vector<std::unique_ptr<Player>> players;
        for (int i = 0; i < clients; ++i) players.push_back(std::make_unique<Player>(service, "u-bench-" + std::to_string(i)));
        // A running server's log file has grown and is written over from its start after each checkpoint; a
        // new one grows with every commit, and each growth is a change of the file's size that its sync must
        // also make lasting. The untimed first approvals take the log past its first checkpoint.
        const auto warm = Approve(service, players, (WarmApprovals + clients - 1) / clients);
        if (warm.first != static_cast<int64_t>(clients) * ((WarmApprovals + clients - 1) / clients))
            state.SkipWithError("an approval was refused");
        const Server::SaveCommits before = store.SaveCommitTimes();
        for (auto _ : state) {
            const auto [ok, took] = Approve(service, players, perClient);
            state.SetIterationTime(took);
            seconds += took;
            approved += ok;
            if (ok != static_cast<int64_t>(clients) * perClient) state.SkipWithError("an approval was refused");
        }
        // Every client waits for the commit that holds its save: approvals_per_s is about saves_per_commit
        // over commit_ms, and a commit's time is mostly its sync.
        const Server::SaveCommits after = store.SaveCommitTimes();
        const double commits = static_cast<double>(after.commits - before.commits);
        if (commits > 0) {
            state.counters["commit_ms"] = static_cast<double>((after.took - before.took).count()) / 1000.0 / commits;
            state.counters["saves_per_commit"] = static_cast<double>(after.saves - before.saves) / commits;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    state.counters["approvals_per_s"] = static_cast<double>(approved) / seconds;
    if (clients == 16) state.SetLabel("goal approvals_per_s >= 10000");
}

BENCHMARK(BM_Approvals)->ArgNames({"clients", "each"})->Args({1, 400})->Args({16, 200})->Args({64, 60})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
