#pragma once
// The executor's world in a test: a model with its generator, a hub that answers when told, the
// connection services recording what they are asked, a manual UTC clock that moves with the frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/meta/ExecutorServices.h"
#include "client/meta/FrameTimers.h"
#include "client/meta/InMemoryKeyValueStore.h"
#include "client/meta/NotApprovedTransactionStore.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "meta/model/MetaModel.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/RecordingLog.h"
#include "tests/client/meta/ManualClock.h"

namespace Halvrek::Testing {

using SharedLogic::MetaModels::CommandTransaction;

// Only the settings a new player's model reads: an empty trophy road and one emoji deck.
inline SharedLogic::GameSettingsModels::GameSettings NewPlayerSettings() {
    SharedLogic::GameSettingsModels::GameSettings settings;
    SharedLogic::GameSettingsModels::TrophyRoadSettings road;
    road.Arenas.emplace();
    settings.TrophyRoadSettings = road;
    SharedLogics::EmojiSystemSettings emoji;
    emoji.DeckSettings = SharedLogics::EmojiDeckSettings{1, 2};
    settings.emojiSystemSettings = emoji;
    return settings;
}

// Gold for the player: bound to AddGoldCommand (amount, reward source).
struct AddGoldSignal final : Meta::IMetaSignal {
    explicit AddGoldSignal(int32_t amount) : amount(amount) {}
    int32_t amount;
    [[nodiscard]] SharedLogic::MetaModels::CommandArgs GetArgs() const override {
        return SharedLogic::MetaModels::CommandArguments::Args(
            amount, SharedLogic::MetaModels::Commands::RewardSource::Shop);
    }
};

class TestModels final : public Meta::IMetaModelAccess {
public:
    // Out of line: the model's and the settings' construction and destruction are compiled once.
    TestModels();
    ~TestModels() override;
    SharedLogic::MetaModels::MetaModel& MetaModel() override { return model; }
    SharedLogic::MetaRandom& Random() override { return random; }
    SharedLogic::GameSettingsModels::GameSettings* GameSettings() override { return &settings; }
    [[nodiscard]] int32_t Gold() const { return model.gameResources->Gold->Value; }

    SharedLogic::GameSettingsModels::GameSettings settings;
    SharedLogic::MetaModels::MetaModel model;
    SharedLogic::MetaRandom random;
};

class RecordingConnection final : public Meta::IConnectionEvents {
public:
    void RestartGameAfterModelDesync() override { ++restarts; }
    void SendProblemInfo(Meta::ConnectionProblem problem, const std::string& text) override {
        problems.emplace_back(problem, text);
    }
    void CommandsApprovedRequestProblem() override { ++requestProblemSignals; }
    [[nodiscard]] int Count(Meta::ConnectionProblem p) const {
        int n = 0;
        for (const auto& [q, t] : problems) n += q == p;
        return n;
    }
    int restarts = 0;
    int requestProblemSignals = 0;
    std::vector<std::pair<Meta::ConnectionProblem, std::string>> problems;
};

static_assert(std::is_same_v<decltype(std::declval<ManualClock&>().Function()), Meta::SignalCommandsExecutioner::Clock>);

[[nodiscard]] inline std::vector<CommandTransaction> SavedList(
    const Meta::InMemoryKeyValueStore& store, const Meta::SignalCommandsExecutioner& executor) {
    Meta::InMemoryKeyValueStore copy = store;
    copy.Restart();
    return Meta::NotApprovedTransactionStore::LoadList(copy, executor.ReadOptions());
}

}  // namespace Halvrek::Testing
