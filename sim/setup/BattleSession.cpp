/*
 * Packs the start data's bytes and a set of callbacks into the game that the kit's session runs.
 * The context callback decodes those bytes when it is called and hands the result to
 * CreateContext, so a bad configuration shows up there and not in CreateGame.
 */
#include "sim/setup/BattleSession.h"

#include <string>
#include <utility>

#include "platform/simkit/FrameRandom.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalOnPlayerDataSet.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/CommandSetup.h"
#include "sim/setup/SystemSetup.h"

namespace Halvrek::Systems {

std::shared_ptr<SimKit::SimulationContext> BattleSession::CreateContext(
    const RuntimeConfig& config, std::shared_ptr<const SimKit::AssetDatabase> assets,
    const SimKit::SimulationConfig& simulationConfig) {
    RegisterBattleComponents();
    auto context = std::make_shared<SimKit::SimulationContext>(
        SystemSetup::CreateSystems(config, simulationConfig), simulationConfig);
    context->SetGlobals<FrameGlobals>();
    context->SetAssets(std::move(assets));
    // The context shares this copy, since the caller's object may be short-lived: in CreateGame it
    // is a local of the callback.
    auto shared = std::make_shared<const RuntimeConfig>(config);
    context->SetRuntimeConfig(shared);
    // Seed and map are captured by value for the same reason; a reference to config could dangle
    // by the time a frame is initialised.
    context->SetFrameInitializer([seed = config.Seed, map = config.Map](SimKit::Frame& frame) {
        FrameGlobals& globals = Globals(frame);
        globals.RngSession = SimKit::FrameRandom::FromSeed(seed);
        globals.Map = map;
    });
    return context;
}

SimKit::SessionGame BattleSession::CreateGame(std::vector<uint8_t> runtimeConfig,
                                              std::shared_ptr<const SimKit::AssetDatabase> assets,
                                              const SimKit::SimulationConfig& simulationConfig) {
    SimKit::SessionGame game;
    game.RuntimeConfig = std::move(runtimeConfig);
    game.CreateContext =
        [assets = std::move(assets),
         simulationConfig](const std::vector<uint8_t>& bytes) -> std::shared_ptr<SimKit::SimulationContext> {
        std::string error;
        std::optional<RuntimeConfig> config = RuntimeConfig::FromByteArray(bytes, &error);
        if (!config) {
            SimKit::SimLog::Error("Battle", "the battle does not start: {}", error);
            return nullptr;
        }
        // Passes a copy of the assets pointer, so the callback keeps its own and can build another
        // context.
        return CreateContext(*config, assets, simulationConfig);
    };
    CommandSetup::RegisterPlayerCommands(game.Commands);
    game.PlayerData = SimKit::PlayerDataReader::Of<RuntimePlayer>([](const std::vector<uint8_t>& bytes) {
        std::string error;
        std::optional<RuntimePlayer> player = RuntimePlayer::FromByteArray(bytes, &error);
        // Turns the nullopt back into an exception carrying the reason, so the player returned
        // below holds a value.
        if (!player) throw SimKit::BitBufferError(error);
        return player;
    });
    // Only the player index goes with the signal, not the data.
    game.OnPlayerDataSet = [](SimKit::Frame& frame, int32_t player) {
        frame.Signals().Raise(&ISignalOnPlayerDataSet::OnPlayerDataSet, player);
    };
    return game;
}

}  // namespace Halvrek::Systems
