// One AddGold command with its result hash against SHA-1 over the model's bytes, for a new player's
// model (about 3 KB) and the same model grown with triggers or with cards to about 15 KB and 50 KB.
//   BM_Sha1ModelBytes: SHA-1 of the model's serialised bytes (the baseline).
//   BM_ModelHash:      the model hash of a model seen for the first time (serialise + SHA-1 + Base64): no
//                      bytes kept, no goal; a command's hash keeps the bytes of what it left unchanged.
//   BM_AddGoldClient:  execute, run the notices, build the transaction (which hashes the model).
//   BM_AddGoldServer:  rebuild the command from a transaction, execute, hash.
// The counter x_sha1 is the iteration's time divided by SHA-1's time over the same bytes, measured
// in the same process just before the loop.
#include <openssl/sha.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace {

using namespace Halvrek;
using namespace Halvrek::SharedLogic;
using MetaModels::MetaModel;

GameSettingsModels::GameSettings NewPlayerSettings() {
    GameSettingsModels::GameSettings settings;
    GameSettingsModels::TrophyRoadSettings road;
    road.Arenas.emplace();
    settings.TrophyRoadSettings = road;
    SharedLogics::EmojiSystemSettings emoji;
    emoji.DeckSettings = SharedLogics::EmojiDeckSettings{1, 2};
    settings.emojiSystemSettings = emoji;
    return settings;
}

// What a grown model is full of.
enum class Shape { Triggers = 0, Cards = 1 };

// Settings and a model of at least `targetBytes` (a new player's when 0), grown with triggers or cards.
struct World {
    GameSettingsModels::GameSettings settings = NewPlayerSettings();
    MetaModel model{settings};

    explicit World(size_t targetBytes, Shape shape = Shape::Triggers) {
        model.lastRandomState = RandomExtensions::GetState(MetaRandom(77));
        if (shape == Shape::Cards) {
            auto& cards = *model.collection->Cards;
            for (int i = 0; Bytes().size() < targetBytes;) {
                for (int k = 0; k < 16; ++k, ++i) {
                    MetaModels::CardsModel::CollectionModel::CardModel c;
                    c.Code = "card_" + std::to_string(i) + "_infantry";
                    c.Copies = i * 37 % 5000;
                    c.Grade = i % 12;
                    c.Experience = i * 1000;
                    c.Glory = i * 3;
                    c.PerkSlots = std::vector<int32_t>{i % 5, 1, 3};
                    c.Rank = i % 7;
                    cards.emplace_back(std::move(c));
                }
            }
            return;
        }
        auto& triggers = *model.metaGameTriggers->values;
        for (int i = 0; Bytes().size() < targetBytes; ++i) {
            for (int k = 0; k < 16; ++k, ++i) {
                Common::GameTrigger t;
                t.triggerId = Common::GameTrigger::GetNotBoughtProductTrigger("offer_" + std::to_string(i));
                t.activationDate = Wire::DateTime(2024, 1, 1).AddSeconds(i * 61.25);
                triggers.emplace_back(std::move(t));
            }
        }
    }
    [[nodiscard]] std::vector<uint8_t> Bytes() const { return Wire::MessagePackSerializer::Serialize(model); }
};

// Seconds per SHA-1 of the model's current bytes.
double Sha1Seconds(const std::vector<uint8_t>& bytes) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    const int reps = static_cast<int>(20'000'000 / (bytes.size() + 64)) + 50;
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < reps; ++i) {
            SHA1(bytes.data(), bytes.size(), digest);
            benchmark::DoNotOptimize(digest[0]);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / reps);
    }
    return best;
}

// Every command and hash is held to 1.3x SHA-1 over the same bytes (the label, beside x_sha1);
// SHA-1 itself has no goal.
void Report(benchmark::State& state, const World& world, double sha1Seconds, bool held = true) {
    const double bytes = static_cast<double>(world.Bytes().size());
    state.counters["model_bytes"] = bytes;
    state.counters["x_sha1"] = benchmark::Counter(sha1Seconds * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (held) state.SetLabel("goal x_sha1 <= 1.3");
}

void BM_Sha1ModelBytes(benchmark::State& state) {
    const World world(static_cast<size_t>(state.range(0)), static_cast<Shape>(state.range(1)));
    const auto bytes = world.Bytes();
    unsigned char digest[SHA_DIGEST_LENGTH];
    for (auto _ : state) {
        SHA1(bytes.data(), bytes.size(), digest);
        benchmark::DoNotOptimize(digest[0]);
    }
    Report(state, world, Sha1Seconds(bytes), false);
}

void BM_ModelHash(benchmark::State& state) {
    const World world(static_cast<size_t>(state.range(0)), static_cast<Shape>(state.range(1)));
    const double sha1 = Sha1Seconds(world.Bytes());
    for (auto _ : state) {
        std::string h = Hashing::GenerateHash(world.model);
        benchmark::DoNotOptimize(h.data());
    }
    Report(state, world, sha1, false);
}

void BM_AddGoldClient(benchmark::State& state) {
    World world(static_cast<size_t>(state.range(0)), static_cast<Shape>(state.range(1)));
    const double sha1 = Sha1Seconds(world.Bytes());
    MetaModels::CommandsFactory factory(world.model, &world.settings, MetaModels::MetaCommandTable());
    for (auto _ : state) {
        MetaModels::Commands::AddGoldCommand command(1, MetaModels::Commands::RewardSource::Shop);
        MetaModels::PostExecuteActions queue;
        MetaModels::CommandExecutionerProvider provider(factory, queue);
        factory.ExecuteCommand(command, provider);
        command.InvokePostExecutionEvents();
        auto transaction = command.CreateTransaction();
        benchmark::DoNotOptimize(transaction->GetResultHash()->data());
    }
    Report(state, world, sha1);
}

void BM_AddGoldServer(benchmark::State& state) {
    World world(static_cast<size_t>(state.range(0)), static_cast<Shape>(state.range(1)));
    const double sha1 = Sha1Seconds(world.Bytes());
    MetaModels::CommandsFactory factory(world.model, &world.settings, MetaModels::MetaCommandTable());
    const MetaModels::CommandTransaction sent(
        std::string(MetaModels::Commands::AddGoldCommand::CommandTypeName),
        MetaModels::CommandArgs{MetaModels::CommandArguments::ToArg(MetaModels::Commands::RewardSource::Shop),
                                MetaModels::CommandArguments::ToArg(int32_t{1})},
        std::nullopt);
    for (auto _ : state) {
        auto hash = factory.ExecuteCommand(sent, false);
        benchmark::DoNotOptimize(hash->data());
    }
    Report(state, world, sha1);
}

// A new player's model, then 15 KB and 50 KB grown with triggers (shape 0) or cards (shape 1).
#define MODEL_SIZES ArgNames({"bytes", "shape"})->Args({0, 0})->ArgsProduct({{15'000, 50'000}, {0, 1}})
BENCHMARK(BM_Sha1ModelBytes)->MODEL_SIZES;
BENCHMARK(BM_ModelHash)->MODEL_SIZES;
BENCHMARK(BM_AddGoldClient)->MODEL_SIZES;
BENCHMARK(BM_AddGoldServer)->MODEL_SIZES;

}  // namespace
