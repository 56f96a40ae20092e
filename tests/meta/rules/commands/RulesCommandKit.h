#pragma once
// A small world for running rules commands: game settings built in code, a new player's model with a
// fixed generator seed, the command table of the commands under test, and the runner of one
// outermost command. Commands of other areas that the reward commands run by name are replaced by
// stand-ins that only record their arguments.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/commands/FrameworkCommandEntries.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/commands/chests/ChestCommandEntries.h"
#include "meta/rules/commands/resources/ResourceCommandEntries.h"
#include "meta/rules/commands/rewards/RewardCommandEntries.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/meta/rules/commands/NewPlayerModel.h"

namespace Halvrek::SharedLogic::RulesTesting {

using GameSettingsModels::GameSettings;
using MetaModels::BaseMetaCommand;
using MetaModels::CommandTable;
using MetaModels::MetaModel;
using MetaModels::PostExecuteActions;

// What the stand-ins were asked to do, in order: "Class(arg, arg)".
std::vector<std::string>& StandInCalls();

// The commands under test and the stand-ins; compiled once, in RulesCommandKit.cpp.
CommandTable TestTable();

// Two arenas (0 from 0 trophies, 1 from 100), three player levels (0, 100, 300 points), one emoji
// deck; no cards and no chests until a test adds them.
GameSettings BaseSettings();

// A model, its settings and a runner. Settings may be changed before the first Run.
class World {
public:
    static constexpr int32_t Seed = 20261227;

    explicit World(GameSettings gameSettings = BaseSettings());
    ~World();

    // Runs one outermost command; the queue runs afterwards unless told not to. Returns the queue.
    PostExecuteActions& Run(BaseMetaCommand& command, bool runQueue = true);
    template <class Command, class... Args>
    PostExecuteActions& Run(Args&&... args) {
        commands.push_back(std::unique_ptr<BaseMetaCommand>(new Command(std::forward<Args>(args)...)));
        return Run(*commands.back());
    }

    [[nodiscard]] std::string Hash() const;
    // The generator as the runner holds it now.
    [[nodiscard]] MetaRandom Generator() const;

    GameSettings settings;
    MetaModel model;
    CommandTable table = TestTable();
    std::unique_ptr<MetaModels::CommandsFactory> factory;
    std::vector<std::unique_ptr<BaseMetaCommand>> commands;
    std::deque<PostExecuteActions> queues;
};

}  // namespace Halvrek::SharedLogic::RulesTesting
