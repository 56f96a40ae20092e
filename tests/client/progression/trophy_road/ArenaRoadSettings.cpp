// The arena widgets fixture's road and model.
#include "tests/client/progression/trophy_road/ArenaRoadSettings.h"

#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing::ArenaWidgets {
namespace {

using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
namespace Settings = SharedLogic::GameSettingsModels;

// Builds one arena of the test road. The card list and the reward list are emplaced but left
// empty, so code that reads them finds a list with nothing in it. Location codes come from the
// level: level 1 gives "field1", "cave1" and "field_end1", and the two "field" codes are the ones
// the Locations double recognises.
Settings::ArenaSettings Arena(int32_t level, int32_t min, BaseReward unlock) {
    Settings::ArenaSettings a;
    a.Level = level;
    a.MinTrophies = min;
    a.RewardForArenaUnlock = unlock;
    a.AvailableCards.emplace();
    a.Locations = std::vector<SharedLogic::NullableString>{"field" + std::to_string(level), "cave" + std::to_string(level),
                                                            "field_end" + std::to_string(level)};
    a.GoldRewardMin = 10;
    a.GoldRewardMax = 20;
    a.Rewards.emplace();
    return a;
}

}  // namespace

// Records the unlock command, then marks that arena's reward as obtained straight in the model, so
// a widget reading the model after a click sees it claimed. Every other signal goes to the base
// rig.
void Rig::FireMetaSignal(std::string_view name, SharedLogic::MetaModels::CommandArgs args) {
    if (name == "IssueRewardForArenaUnlockSignal") {
        fired.push_back({std::string(name), args});
        // The level doubles as the index into ArenaModels. An argument that does not convert to an
        // integer falls back to arena 0.
        const int32_t level = SharedLogic::MetaModels::CommandArguments::FromArg<int32_t>(args.at(0)).value_or(0);
        (*model->gameProgression->TrophyRoadModel->ArenaModels)[static_cast<size_t>(level)]->IsRewardForArenaUnlockObtained = true;
        return;
    }
    MetaServicesRig::FireMetaSignal(name, std::move(args));
}

// Call it before Install, as both fixtures do with their roads. Arenas are added in level order
// because the tests index the list by level.
void PrepareRoad(MetaServicesRig& rig) {
    Settings::TrophyRoadSettings road;
    road.Arenas.emplace();
    road.Arenas->emplace_back(Arena(0, 0, BaseReward(RewardType::Chest, std::string("woodChest"), 1)));
    road.Arenas->emplace_back(Arena(1, 200, BaseReward(RewardType::Gold, 50)));
    Settings::EndlessSettings endless;
    endless.MinTrophies = 3000;
    endless.RewardStep = 30;
    endless.Rewards.emplace();
    road.Endless = endless;
    rig.settings.TrophyRoadSettings = road;
}

// Only stores an edit, replacing an earlier one; the current model stays as it is until Install
// runs again. The lambda copies maximum because it outlives this call.
void SetReached(MetaServicesRig& rig, int32_t maximum) {
    rig.edit = [=](SharedLogic::MetaModels::MetaModel& m) {
        m.gameProgression->TrophyRoadModel->Trophies->Value = maximum;
        m.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = maximum;
    };
}

}  // namespace Halvrek::Testing::ArenaWidgets
