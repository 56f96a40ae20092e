#pragma once
// The trophy road: trophies, the best count reached (which selects the arena), the arenas with
// their reward states, and the endless rewards past the last arena.
#include <cstdint>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/progression/ArenaModel.h"
#include "meta/model/progression/EndlessModel.h"
#include "meta/model/resources/BaseResourceModel.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel {

class TrophyRoadModel {
public:
    using BaseResourceModel = ResourceModel::BaseResourceModel;

    Event<int32_t, int32_t> OnTrophyRoadRewardForBattleAdded;  // trophies, gold
    Event<int32_t> OnLevelUp;                                  // arena level
    Event<int32_t> OnInvokeTrophyRoadStepReached;              // step number
    Event<int32_t, int32_t> OnRewardUnlocked;                  // arena level, reward index
    Event<int32_t, int32_t, bool> OnChangeEndlessRewards;      // index, count obtained, has reward

    // Wire members, in order.
    Box<BaseResourceModel> Trophies;
    Box<BaseResourceModel> MaximumAchievedTrophies;
    Box<GameProgressionModel::EndlessModel> EndlessModel;
    RecordArray<ArenaModel> ArenaModels;
    int32_t CurrentTrophyRoadVersion = 0;
    Wire::DateTime DateMaximumTrophies;

    // Sets nothing: the form the wire reader fills.
    TrophyRoadModel() = default;

    // A new road from the trophy-road settings (members TrophyRoadVersion and Arenas, each arena
    // with Level and Rewards): zero trophies, one arena model per arena, one reward state per
    // arena reward, all flags false. The date of the maximum is the current local time.
    template <class TrophyRoadSettings>
        requires(!std::is_same_v<TrophyRoadSettings, TrophyRoadModel>)
    explicit TrophyRoadModel(const TrophyRoadSettings& settings)
        : Trophies(BaseResourceModel(0)),
          MaximumAchievedTrophies(BaseResourceModel(0)),
          EndlessModel(GameProgressionModel::EndlessModel{}) {
        InitArenas(settings);
        CurrentTrophyRoadVersion = settings.TrophyRoadVersion;
        DateMaximumTrophies = Wire::DateTime::Now();
    }

    template <class TrophyRoadSettings>
    void InitArenas(const TrophyRoadSettings& settings) {
        std::vector<Box<ArenaModel>> arenas;
        for (const auto& entry : Detail::Deref(settings.Arenas)) {
            const auto& arena = Detail::Deref(entry);
            ArenaModel model;
            model.Level = arena.Level;
            model.rewardModels.emplace();
            const int32_t rewards = Detail::CountOf(arena.Rewards);
            for (int32_t i = 0; i < rewards; ++i) model.rewardModels->emplace_back(TrophyRoadRewardModel{});
            arenas.emplace_back(std::move(model));
        }
        ArenaModels = std::move(arenas);
    }

    // The first arena with that level, or none.
    [[nodiscard]] ArenaModel* GetArenaModel(int32_t level) {
        if (!ArenaModels) throw NullReferenceError("null arena array");
        for (auto& a : *ArenaModels)
            if (a->Level == level) return a.Get();
        return nullptr;
    }

    // Notifications only; each queues its event with the values given.
    void InvokeOnLevelUp(int32_t level, IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this, level] { OnLevelUp.Invoke(level); });
    }
    void InvokeOnRewardUnlocked(int32_t arenaLevel, int32_t rewardIndex, IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this, arenaLevel, rewardIndex] { OnRewardUnlocked.Invoke(arenaLevel, rewardIndex); });
    }
    // The step number comes from the trophy-road settings' CalculateTrophyRoadStepReached.
    template <class TrophyRoadSettings>
    void InvokeTrophyRoadStepReached(int32_t arenaLevel, int32_t rewardIndex, const TrophyRoadSettings& settings,
                                     IPostExecutionEvents& events) {
        const int32_t step = Detail::Deref(settings).CalculateTrophyRoadStepReached(arenaLevel, rewardIndex);
        events.AddPostExecutionEvents([this, step] { OnInvokeTrophyRoadStepReached.Invoke(step); });
    }
    void InvokeOnTrophyRoadRewardForBattleAdded(int32_t trophies, int32_t gold, IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this, trophies, gold] { OnTrophyRoadRewardForBattleAdded.Invoke(trophies, gold); });
    }
    void InvokeOnChangeEndlessRewards(int32_t endlessReward, int32_t countObtained, bool hasEndlessReward,
                                      IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this, endlessReward, countObtained, hasEndlessReward] {
            OnChangeEndlessRewards.Invoke(endlessReward, countObtained, hasEndlessReward);
        });
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Trophies">(&TrophyRoadModel::Trophies),
                         Key<"MaximumAchievedTrophies">(&TrophyRoadModel::MaximumAchievedTrophies),
                         Key<"EndlessModel">(&TrophyRoadModel::EndlessModel),
                         Key<"ArenaModels">(&TrophyRoadModel::ArenaModels),
                         Key<"CurrentTrophyRoadVersion">(&TrophyRoadModel::CurrentTrophyRoadVersion),
                         Key<"DateMaximumTrophies">(&TrophyRoadModel::DateMaximumTrophies));
    }

    friend bool operator==(const TrophyRoadModel&, const TrophyRoadModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel
