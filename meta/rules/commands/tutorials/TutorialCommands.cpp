/*
 * Runs the tutorial commands on the player's tutorials model, guided by the game settings. States
 * and settings entries are joined by code, and the completing commands do nothing for a code that
 * lacks either, so the state check has to create the states first. Gold is added directly to the
 * resources, while gems and the consolation prize are paid by further commands given to the
 * executioner.
 */
#include <memory>
#include <string_view>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/common/RewardSource.h"
#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/rules/commands/tutorials/AddRewardForBattleTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CheckStateTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteBattleTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteLobbyTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/ReceiveRewardConsolationPrizeMetaCommand.h"
#include "meta/rules/commands/tutorials/ReceiveRewardForCompleteTutorialMetaCommand.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::SharedLogic::Commands::Tutorials {

namespace {

using MetaModels::Commands::RewardSource;
using MetaModels::Tutorials::TutorialModel;
using MetaModels::Tutorials::TutorialsModel;

// The reward command is run by name: the table decides which class answers.
constexpr std::string_view ApplyRewardCommandName =
    "Halvrek.SharedLogic.MetaModels.Commands.ApplyRewardCommand";
constexpr int32_t GoldForTutorialWin = 50;

// A new state for every settings entry whose code has none, appended in settings order.
template <class Settings>
void CreateMissing(MetaModels::BaseMetaCommand& command, TutorialsModel& tutorials, RecordArray<TutorialModel>& states,
                   const RecordArray<Settings>& settings, auto&& hasState) {
    if (!settings) return;
    // Collected first and added in one call, so the model is not touched when nothing is missing.
    // With entries A, B, C and a state for B only, A and C are appended in that order.
    std::vector<Box<TutorialModel>> created;
    for (const auto& entry : *settings) {
        if (!entry || hasState(states, entry->Code)) continue;
        TutorialModel state;
        state.Code = entry->Code;
        state.IsCompleted = false;
        created.emplace_back(std::move(state));
    }
    if (!created.empty()) tutorials.AddTutorials(states, std::move(created), command);
}

}  // namespace

void CompleteLobbyTutorialMetaCommand::Execute() {
    auto& tutorials = *metaModel().tutorials;
    const auto& settings = gameSettings().Tutorial;
    TutorialModel* state = nullptr;
    int32_t index = 0;
    // Both lookups must succeed before anything changes: the state is what gets completed, the
    // settings index is what the notification carries.
    if (!settings || !TryGetModel(tutorials.LobbyTutorials, Code, state) ||
        !TryGetIndex(settings->LobbyTutorials, Code, index))
        return;
    state->Complete(*this);
    tutorials.InvokeOnTutorialCompleted(index, *this);
}

void CompleteBattleTutorialMetaCommand::Execute() {
    auto& tutorials = *metaModel().tutorials;
    const auto& settings = gameSettings().Tutorial;
    TutorialModel* state = nullptr;
    int32_t index = 0;
    // As for the lobby, but on the battle lists. IsCompleted is not tested here, which is why a
    // repeated command notifies again.
    if (!settings || !TryGetModel(tutorials.BattleTutorials, Code, state) ||
        !TryGetIndex(settings->BattleTutorials, Code, index))
        return;
    state->Complete(*this);
    tutorials.InvokeOnTutorialCompleted(index, *this);
}

void CheckStateTutorialMetaCommand::Execute() {
    auto& tutorials = *metaModel().tutorials;
    const auto& settings = gameSettings().Tutorial;
    if (!settings) return;
    // TryGetModel is a protected member of the base, so the free function CreateMissing can reach
    // it only through this lambda.
    const auto hasState = [](RecordArray<TutorialModel>& states, const NullableString& code) {
        TutorialModel* found = nullptr;
        return TryGetModel(states, code, found);
    };
    // Runs before the IsEnabled test, so that with tutorials switched off the new states exist and
    // are completed below as well.
    CreateMissing(*this, tutorials, tutorials.LobbyTutorials, settings->LobbyTutorials, hasState);
    CreateMissing(*this, tutorials, tutorials.BattleTutorials, settings->BattleTutorials, hasState);
    if (settings->IsEnabled) return;

    // Tutorials switched off: everything the settings know counts as done.
    const auto completeAll = [&](RecordArray<TutorialModel>& states, const auto& entries) {
        if (!states) return;
        for (auto& state : *states) {
            int32_t index = 0;
            // Completed states are skipped, so running the check again sends no second
            // notification. A state whose code is no longer in the settings has no index to report
            // and stays as it is.
            if (!state || state->IsCompleted || !TryGetIndex(entries, state->Code, index)) continue;
            state->Complete(*this);
            tutorials.InvokeOnTutorialCompleted(index, *this);
        }
    };
    completeAll(tutorials.LobbyTutorials, settings->LobbyTutorials);
    completeAll(tutorials.BattleTutorials, settings->BattleTutorials);
    // ReceiveRewardForCompleteTutorialMetaCommand returns early on this flag.
    tutorials.RewardForCompleteReceived = true;
}

void AddRewardForBattleTutorialMetaCommand::Execute() {
    // A missing or empty list counts as all completed, so no gold is paid before the battle states
    // exist. With one of two states open, result 0 adds 50 and result 1 adds 0.
    if (IsAllCompleted(metaModel().tutorials->BattleTutorials)) return;
    metaModel().gameResources->Gold->Add(BattleResult == 0 ? GoldForTutorialWin : 0, *this);
}

void ReceiveRewardForCompleteTutorialMetaCommand::Execute() {
    auto& tutorials = *metaModel().tutorials;
    const auto& settings = gameSettings().Tutorial;
    if (tutorials.RewardForCompleteReceived || !settings) return;
    // The flag is set only after the gems command has returned; until then the reward still counts
    // as not received.
    executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::AddGemsCommand>(
        settings->RewardGemsForComplete, RewardSource::CompleteTutorial));
    tutorials.RewardForCompleteReceived = true;
}

void ReceiveRewardConsolationPrizeMetaCommand::Execute() {
    const auto& rewards = gameSettings().battleRewardSettings;
    // Without a prize to pay the offer stays as it is.
    if (!rewards || !rewards->_consolationPrize) return;
    auto& tutorials = *metaModel().tutorials;
    // The offer is withdrawn before the reward command runs, so that command already sees it as
    // received.
    tutorials.ConsolationPrizeReceived = true;
    tutorials.HasConsolationPrize = false;
    // The arguments are the reward, a visual id and the source, the order in which reward commands
    // take them.
    executioner().ExecuteCommand(ApplyRewardCommandName,
                                 MetaModels::CommandArguments::Args(*rewards->_consolationPrize, int32_t{-1},
                                                                    RewardSource::ConsolationPrize));
}

}  // namespace Halvrek::SharedLogic::Commands::Tutorials
