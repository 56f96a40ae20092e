// The local server's approvals: clients on their own threads, each with its own account, send one AddGold
// transaction a call (as a player's client does after each command) straight to the meta service, which
// replays it, checks its hash and stores the model with a full sync before it answers. The database is a
// real file under the build folder's temporary folder (HALVREK_BENCH_DB_DIR picks another disk).
// The counter approvals_per_s is the whole run's approvals over its wall time; the goal is for 16 clients.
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
        for (auto _ : state) {
            // The transactions are made first: the figure is the server's alone.
            std::vector<std::vector<std::vector<uint8_t>>> sent(static_cast<size_t>(clients));
            for (int i = 0; i < clients; ++i)
                for (int k = 0; k < perClient; ++k) sent[static_cast<size_t>(i)].push_back(players[static_cast<size_t>(i)]->NextTransaction());
            std::atomic<int64_t> ok{0};
            std::atomic<bool> go{false};
            std::vector<std::thread> threads;
            for (int i = 0; i < clients; ++i)
                threads.emplace_back([&, i] {
                    while (!go.load()) std::this_thread::yield();
                    Player& p = *players[static_cast<size_t>(i)];
                    for (const auto& t : sent[static_cast<size_t>(i)]) {
                        std::string reason;
                        if (service.ApproveCommands(p.session, t, true, reason) == Server::MetaService::Approval::Approved) ++ok;
                        else std::fprintf(stderr, "refused: %s\n", reason.c_str());
                    }
                });
            const auto start = std::chrono::steady_clock::now();
            go = true;
            for (auto& t : threads) t.join();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            seconds += took.count();
            approved += ok.load();
            if (ok.load() != static_cast<int64_t>(clients) * perClient) state.SkipWithError("an approval was refused");
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    state.counters["approvals_per_s"] = static_cast<double>(approved) / seconds;
    if (clients == 16) state.SetLabel("goal approvals_per_s >= 10000");
}

BENCHMARK(BM_Approvals)->ArgNames({"clients", "each"})->Args({1, 400})->Args({16, 200})->Args({64, 60})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
