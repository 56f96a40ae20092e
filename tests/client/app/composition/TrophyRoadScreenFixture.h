#pragma once
// The trophy road screen tests' standing, compiled apart from the tests: the rig's two arenas, the first
// with two gold rewards (at 50 and 150 trophies), and a player at 100 trophies who has not seen the
// road yet.
#include <gtest/gtest.h>

#include <cstdint>

namespace Halvrek::Client::Testing {

struct CompositionRig;
struct LobbyFrameTest;

struct TrophyRoadStanding {
    static constexpr int32_t Trophies = 100;
    static constexpr int32_t Gold = 40;
    static constexpr int32_t FirstRewardTrophies = 50, FirstRewardGold = 25;
    static constexpr int32_t SecondRewardTrophies = 150, SecondRewardGold = 60;
};

// The settings go to the settings provider; the hub serves the model.
void ServeTrophyRoadStanding(CompositionRig& rig);
// The returning player's lobby loaded and warmed, then the road opened and drawn once; a failure names its step.
::testing::AssertionResult OpenTrophyRoadOfTheReturningPlayer(LobbyFrameTest& rig);

} // namespace Halvrek::Client::Testing
