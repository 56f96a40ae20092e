/*
 * Checks the lookups and counts on a trophy road: which arena a trophy count reaches, which cards
 * and reward steps belong to it, and what state a reward is in. Small builders make arenas, cards
 * and progress models, and the tests lay them out in list order. Settings and player progress are
 * separate: rewards come from the arena settings, while a model holds obtained flags that match
 * them by index. Lookups return pointers into the settings or the card table, so those must
 * outlive the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/settings/progression/TrophyRoadSettings.h"

using namespace Halvrek::SharedLogic;
using GameSettingsModels::ArenaSettings;
using GameSettingsModels::ProgressRewardState;
using GameSettingsModels::TrophyRoadRewardSettings;
using GameSettingsModels::TrophyRoadSettings;
using MetaModels::GameProgressionModel::ArenaModel;
using MetaModels::GameProgressionModel::TrophyRoadRewardModel;
using Source::GameSettings::CardsSettings::CardSettings;
using Source::GameSettings::CardsSettings::Rarity;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

namespace {

TrophyRoadRewardSettings Step(int32_t minTrophies, RewardType type) {
    TrophyRoadRewardSettings step;
    step.MinTrophies = minTrophies;
    step.Reward = BaseReward(type, 10);
    return step;
}

ArenaSettings Arena(int32_t level, int32_t minTrophies, std::vector<std::string> cards,
                    std::vector<TrophyRoadRewardSettings> rewards = {}) {
    ArenaSettings arena;
    arena.Level = level;
    arena.MinTrophies = minTrophies;
    arena.AvailableCards.emplace(cards.begin(), cards.end());
    arena.Rewards.emplace();
    for (auto& r : rewards) arena.Rewards->emplace_back(r);
    return arena;
}

TrophyRoadSettings Road(std::vector<ArenaSettings> arenas) {
    TrophyRoadSettings road;
    road.Arenas.emplace();
    for (auto& a : arenas) road.Arenas->emplace_back(a);
    return road;
}

CardSettings Card(std::string code, Rarity rarity) {
    CardSettings card;
    card.Code = std::move(code);
    card.Rarity = rarity;
    return card;
}

// obtained[i] belongs to the reward at index i of the arena the model is used with, so the flags
// must be listed in the order of the rewards.
ArenaModel ArenaStates(int32_t level, std::vector<bool> obtained) {
    ArenaModel model;
    model.Level = level;
    model.rewardModels.emplace();
    for (bool o : obtained) {
        TrophyRoadRewardModel state;
        state.IsObtained = o;
        model.rewardModels->emplace_back(state);
    }
    return model;
}

}  // namespace

TEST(TrophyRoadSettingsTest, ArenaByTrophiesAtTheThreshold) {
    const TrophyRoadSettings road = Road({Arena(0, 0, {}), Arena(1, 400, {})});
    struct Case {
        int32_t trophies, arena, next;
    };
    // A threshold is inclusive: 399 is still arena 0 and 400 is arena 1. Below the first threshold
    // the current arena is clamped to the first one, and that is also the next to reach. In the
    // last arena the next arena is the last itself, not null.
    for (const Case c :
         {Case{-10, 0, 0}, Case{0, 0, 1}, Case{399, 0, 1}, Case{400, 1, 1}, Case{100'000, 1, 1}}) {
        SCOPED_TRACE(c.trophies);
        EXPECT_EQ(road.GetArenaByTrophies(c.trophies)->Level, c.arena);
        EXPECT_EQ(road.GetNextArena(c.trophies)->Level, c.next);
    }
    EXPECT_EQ(TrophyRoadSettings::GetMaxTrophies(), 2147483647);
}

TEST(TrophyRoadSettingsTest, ArenaByLevelTakesTheFirstMatch) {
    TrophyRoadSettings road = Road({Arena(0, 0, {"a"}), Arena(1, 400, {"b"}), Arena(1, 800, {"c"})});
    EXPECT_EQ(road.GetArenaByLevel(1)->MinTrophies, 400);
    // Unlike the trophy lookup, an unknown level gives null and is not clamped.
    EXPECT_EQ(road.GetArenaByLevel(2), nullptr);
    EXPECT_EQ(road.GetArenaByLevel(-1), nullptr);
    road.GetArenaByLevel(0)->GoldRewardMax = 77;  // settings stay writable through the lookup
    EXPECT_EQ((*road.Arenas)[0]->GoldRewardMax, 77);
}

TEST(TrophyRoadSettingsTest, AvailableCardsAreClampedAndKeepDuplicates) {
    const TrophyRoadSettings road =
        Road({Arena(0, 0, {"a", "b"}), Arena(1, 400, {"c", "a"}), Arena(2, 800, {"d"})});
    using Codes = std::vector<NullableString>;
    // Cards accumulate from the first arena up to the level, which is clamped to the road: -3 acts
    // as 0 and 99 as the last arena, 2.
    EXPECT_EQ(road.GetAvailableCardsByArenaLevel(-3), (Codes{"a", "b"}));
    EXPECT_EQ(road.GetAvailableCardsByArenaLevel(0), (Codes{"a", "b"}));
    EXPECT_EQ(road.GetAvailableCardsByArenaLevel(1), (Codes{"a", "b", "c", "a"}));
    EXPECT_EQ(road.GetAvailableCardsByArenaLevel(99), (Codes{"a", "b", "c", "a", "d"}));
}

TEST(TrophyRoadSettingsTest, AvailableCardsWithRarityTakeTheFirstCardOfCodeAndRarity) {
    const TrophyRoadSettings road = Road({Arena(0, 0, {"a", "b"}), Arena(1, 400, {"c", "a", "x"})});
    RecordArray<CardSettings> cards{std::vector<Box<CardSettings>>{}};
    cards->emplace_back(Card("a", Rarity::Common));
    cards->emplace_back(Card("b", Rarity::Rare));
    cards->emplace_back(nullptr);
    cards->emplace_back(Card("c", Rarity::Common));
    cards->emplace_back(Card("a", Rarity::Common));  // a later duplicate is never chosen

    // The codes up to level 1 are a, b, c, a, x. b is skipped as Rare and x because no card has
    // that code; the rest give cards 0, 3 and 0 again. The null entry at index 2 is passed over.
    const auto found = road.GetAvailableCardsWithRarity(1, cards, Rarity::Common);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], (*cards)[0].Get());
    EXPECT_EQ(found[1], (*cards)[3].Get());
    EXPECT_EQ(found[2], (*cards)[0].Get());  // "a" listed by two arenas comes twice
    EXPECT_TRUE(road.GetAvailableCardsWithRarity(1, cards, Rarity::Hero).empty());
    EXPECT_TRUE(road.GetAvailableCardsWithRarity(1, RecordArray<CardSettings>{}, Rarity::Common).empty());
}

TEST(TrophyRoadSettingsTest, StepNumbersCountOneStepPerArenaAndPerReward) {
    const auto r = Step(0, RewardType::Gold);
    const TrophyRoadSettings road =
        Road({Arena(0, 0, {}, {r, r, r}), Arena(1, 400, {}, {r, r}), Arena(2, 800, {})});
    // The number is level + 1 arena steps, plus the rewards of earlier arenas, plus the reward
    // index + 1. For (1, 0) that is 2 + 3 + 1 = 6, and for (2, 0) it is 3 + 5 + 1 = 9. The index
    // is not checked against the arena: arena 2 holds no rewards.
    EXPECT_EQ(road.CalculateTrophyRoadStepReached(0, 0), 2);
    EXPECT_EQ(road.CalculateTrophyRoadStepReached(0, 2), 4);
    EXPECT_EQ(road.CalculateTrophyRoadStepReached(1, 0), 6);
    EXPECT_EQ(road.CalculateTrophyRoadStepReached(2, 0), 9);
    EXPECT_EQ(road.CalculateTrophyRoadStepReached(-1, 0), 1);
}

TEST(TrophyRoadSettingsTest, RewardStateObtainedThenAvailableThenLocked) {
    const ArenaSettings arena = Arena(0, 0, {}, {Step(100, RewardType::Gold), Step(200, RewardType::Gem)});
    const ArenaModel states = ArenaStates(0, {true, false});
    // The obtained flag wins over the trophy count: 0 trophies are below the 100 the step asks
    // for.
    EXPECT_EQ(TrophyRoadSettings::GetRewardState(0, &states, arena, 0), ProgressRewardState::Obtained);
    EXPECT_EQ(TrophyRoadSettings::GetRewardState(200, &states, arena, 1), ProgressRewardState::Available);
    EXPECT_EQ(TrophyRoadSettings::GetRewardState(199, &states, arena, 1), ProgressRewardState::Locked);
    // No model, or a reward the settings do not hold.
    EXPECT_EQ(TrophyRoadSettings::GetRewardState(150, nullptr, arena, 0), ProgressRewardState::Available);
    // An index outside the reward list is Locked, even with far more trophies than the last step
    // needs.
    EXPECT_EQ(TrophyRoadSettings::GetRewardState(10'000, &states, arena, 2), ProgressRewardState::Locked);
    EXPECT_EQ(TrophyRoadSettings::GetRewardState(10'000, &states, arena, -1), ProgressRewardState::Locked);
}

TEST(TrophyRoadSettingsTest, ObtainedRewardsNeverCountEmptySteps) {
    const TrophyRoadSettings road = Road(
        {Arena(0, 0, {}, {Step(0, RewardType::Gold), Step(10, RewardType::None), Step(20, RewardType::Card)}),
         Arena(1, 400, {}, {Step(400, RewardType::None), Step(450, RewardType::Chest)})});
    RecordArray<ArenaModel> models{std::vector<Box<ArenaModel>>{}};
    models->emplace_back(ArenaStates(0, {true, true, false}));  // the obtained None step is not counted
    models->emplace_back(ArenaStates(1, {true, true}));

    int32_t obtained = -1, all = -1;
    road.GetObtainedRewards(10'000, models, obtained, all);
    EXPECT_EQ(all, 3);
    // Gold in arena 0 and Chest in arena 1 count; Card is not obtained, and the two None steps are
    // left out of both numbers.
    EXPECT_EQ(obtained, 2);

    // Without models nothing is obtained, but every reward still counts.
    road.GetObtainedRewards(10'000, RecordArray<ArenaModel>{}, obtained, all);
    EXPECT_EQ(all, 3);
    EXPECT_EQ(obtained, 0);
}

TEST(TrophyRoadSettingsTest, MissingOrEmptyArenaTablesFindNothing) {
    const TrophyRoadSettings missing;
    const TrophyRoadSettings empty = Road({});
    for (const TrophyRoadSettings* road : {&missing, &empty}) {
        EXPECT_EQ(road->GetArenaByTrophies(100), nullptr);
        EXPECT_EQ(road->GetNextArena(100), nullptr);
        EXPECT_EQ(road->GetArenaByLevel(0), nullptr);
        EXPECT_TRUE(road->GetAvailableCardsByArenaLevel(3).empty());
        // No arena is needed for this sum: 3 arena steps, no earlier rewards and index 1 + 1 give
        // 5.
        EXPECT_EQ(road->CalculateTrophyRoadStepReached(2, 1), 5);
        int32_t obtained = -1, all = -1;
        road->GetObtainedRewards(0, RecordArray<ArenaModel>{}, obtained, all);
        EXPECT_EQ(obtained, 0);
        EXPECT_EQ(all, 0);
    }
}
