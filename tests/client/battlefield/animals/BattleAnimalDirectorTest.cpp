// The animal director: which animals appear, when waves fall due, the start animals that wait for the
// battle, and one animal's movement along its parts.
#include <gtest/gtest.h>

#include <set>

#include "tests/client/battlefield/animals/AnimalsRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Mathf::Vector3;

// Each part adds 0.75 s of waiting to its duration, 0.5 before and 0.25 after, and the timings in
// the tests below count on these numbers.
PartPath Part(std::vector<Vector3> points, float duration, std::string key = "run") {
    PartPath part;
    part._points = std::move(points);
    part.pathType = AnimalPathType::Linear;
    part.moveDuration = duration;
    part.startDelay = 0.5f;
    part.finishDelay = 0.25f;
    part.startAnimationKey = std::move(key);
    part.animationSpeed = 1.5f;
    return part;
}

struct Director : AnimalsRig {
    // The whole seconds of battle time, from 0 to the last, at which waves fell due.
    std::vector<int32_t> DueSeconds(int32_t last, int32_t pauseAt = -1) {
        // Counts through DueWaves and not through spawned animals, so a wave that falls due during
        // a pause is recorded too. The default pauseAt of -1 matches no second, since t starts at
        // 0; a value within the range pauses that single second and the next pass lifts it.
        std::vector<int32_t> due;
        for (int32_t t = 0; t <= last; ++t) {
            SetBattleTime(t);
            SetPaused(t == pauseAt);
            const int32_t before = director->DueWaves();
            director->Tick();
            if (director->DueWaves() != before) due.push_back(t);
        }
        return due;
    }
};

// A frequency of 0.125 means one wave in 8 seconds. The two ignored waves use up 16, and 17 is the
// first whole second past that; the next wave counts from 17, so it comes just past 25, at 26. A
// third would come after 34, beyond the 30 seconds played.
TEST_F(Director, WavesComeAfterTheIgnoredWavesAndThenAtTheDrawnRate) {
    MapShowingAnimalSettings& map = Map();
    map.countFirstIgnoredWaves = 2;
    map.minFrequency = map.maxFrequency = 0.125f;
    map.appearanceAnimalProbability = 100;
    MakeDirector();
    EXPECT_EQ(DueSeconds(30), (std::vector<int32_t>{17, 26}));
}

TEST_F(Director, AWaveDueDuringAPauseIsSkippedAndTheNextIsScheduledFromIt) {
    MapShowingAnimalSettings& map = Map();
    map.countFirstIgnoredWaves = 2;
    map.minFrequency = map.maxFrequency = 0.125f;
    map.appearanceAnimalProbability = 100;
    map.animals = {Fox()};
    map.animals[0].linerPath.ignoredInBattle = false;
    map.animals[0].linerPath._finishPoint1 = map.animals[0].linerPath._finishPoint2 = {{5, 0, 5}, 0};
    map.animals[0].pathSamplingPoints._pathSamplingPoints = {{{{{1, 0, 1}, 0}}}, {{{{4, 0, 1}, 0}}}};
    map.animals[0].partPaths = {Part({{0, 0, 0}, {1, 0, 0}}, 1)};
    MakeDirector();
    const size_t standing = Animals().size();  // the start animal
    // Pausing at 17 leaves the schedule as in the test above: that wave is counted and the next is
    // reckoned from it, yet it puts no animal on the field.
    EXPECT_EQ(DueSeconds(30, 17), (std::vector<int32_t>{17, 26}));
    EXPECT_EQ(director->DueWaves(), 2);
    EXPECT_EQ(Animals().size(), standing + 1);  // only the second wave's animal
    EXPECT_EQ(director->GameSequenceCount(), 1u);
}

TEST_F(Director, NoWavesWhileTheBattleIsNotRunningOrNotAllowedOrWithoutMapSettings) {
    MapShowingAnimalSettings& map = Map();
    map.minFrequency = map.maxFrequency = 1;
    MakeDirector();
    run.running = false;
    EXPECT_TRUE(DueSeconds(10).empty());
    run.running = true;
    frames.frame = nullptr;
    EXPECT_TRUE(DueSeconds(10).empty());
    // The frame is put back so that the foreign map code alone has to explain the missing waves in
    // the third case.
    frames.frame = frame.get();
    settings.mapAnimalSettings[0].mapCode = "another map";
    // Made anew after the map code changed; this director finds no settings, and its queries have
    // to answer empty or false instead of failing.
    MakeDirector();
    EXPECT_EQ(director->MapSettings(), nullptr);
    EXPECT_TRUE(DueSeconds(10).empty());
    EXPECT_TRUE(director->ChooseAnimals().empty());
    EXPECT_FALSE(director->StartInitialAnimation());
}

TEST_F(Director, AnAppearanceHappensByItsChanceAndHasAtMostTwoAnimals) {
    MapShowingAnimalSettings& map = Map();
    map.animals = {Fox(100), Fox(100), Fox(100), Fox(100)};
    MakeDirector();
    struct Case {
        float chance;
        int32_t draw;
        bool appears;
    };
    // Equality counts as a hit: a chance of 40 passes a draw of 40 and fails one of 41, and a
    // chance of 0 still passes a draw of 0.
    for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{100, 99, true}, Case{40, 40, true}, Case{40, 41, false}}) {
        settings.mapAnimalSettings[0].appearanceAnimalProbability = c.chance;
        random.ranges = {c.draw};
        EXPECT_EQ(director->ChooseAnimals().size(), c.appears ? 2u : 0u) << c.chance << " " << c.draw;
    }
    settings.mapAnimalSettings[0].appearanceAnimalProbability = 100;
    // Holds addresses into the settings' animal list, so it is counted before that list is
    // replaced further down.
    std::set<const AnimalMoveSettings*> seen;
    for (int i = 0; i < 100; ++i) {
        const auto chosen = director->ChooseAnimals();
        ASSERT_EQ(chosen.size(), 2u);
        EXPECT_NE(chosen[0], chosen[1]);
        seen.insert(chosen.begin(), chosen.end());
    }
    EXPECT_EQ(seen.size(), 4u);  // the shuffle lets every animal take part
    // Each animal takes part unless its chance is below its draw.
    settings.mapAnimalSettings[0].animals = {Fox(30), Fox(30)};
    // The draws are used in order: 0 lets the appearance happen, 31 is above the first fox's 30
    // and drops it, 30 equals the second fox's chance and keeps it.
    random.ranges = {0, 31, 30};
    const auto one = director->ChooseAnimals();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], &settings.mapAnimalSettings[0].animals[1]);
}

TEST_F(Director, StartAnimalsWaitAtTheirStartThenRunTheirPartsBackToBack) {
    MapShowingAnimalSettings& map = Map();
    map.appearanceAnimalProbability = 100;
    AnimalMoveSettings fox = Fox();
    fox.destroyOnFinish = true;
    // The waits add up to 1.5 s and two moves of 1 s follow, so the run ends 3.5 s after
    // StartInitialAnimation.
    fox.partPaths = {Part({{2, 0, 0}, {6, 0, 0}}, 1, "walk"), Part({{6, 0, 0}, {6, 0, 2}}, 1, "run")};
    fox.partPaths[0].ignoredInBattle = true;  // the start looks past this
    map.animals = {fox};
    MakeDirector();
    ASSERT_EQ(director->StartedSequenceCount(), 1u);
    ASSERT_EQ(Animals().size(), 1u);
    Engine::GameObject* animal = Animals()[0];
    const Engine::Ref<Engine::GameObject> alive(animal);  // the object's memory goes with the frame it is destroyed in
    auto* animator = animal->GetComponentInChildren<Engine::Animator>();
    Run(1);
    EXPECT_EQ(animal->transform().position(), (Vector3{2, 0, 0}));  // stands at its start until the battle starts
    EXPECT_TRUE(director->StartInitialAnimation());
    Run(1.45);  // all four waits (0.5 + 0.25 per part) come first
    EXPECT_EQ(animal->transform().position(), (Vector3{2, 0, 0}));
    // Now 2.05 s after the start, so 0.55 s into the move from x 2 to 6: about 4.2, inside the
    // tolerance of 0.25 around 4.
    Run(0.6);  // about halfway along the first part
    EXPECT_NEAR(animal->transform().position().x, 4, 0.25f);
    EXPECT_TRUE(animator->GetBool("walk"));
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_NEAR(animal->transform().eulerAngles().y, 90, 0.5f);  // facing along +X
    // At 3.05 s the second part, which began at 2.5, has set its own flag and the first part's
    // flag is cleared.
    Run(1);
    EXPECT_FALSE(animator->GetBool("walk"));
    EXPECT_TRUE(animator->GetBool("run"));
    Run(0.5);
    EXPECT_TRUE(alive.IsDestroyed());
    EXPECT_EQ(director->StartedSequenceCount(), 0u);
}

TEST_F(Director, AnAnimalWithoutTemplateOrAnimatorOrPartsDoesNotAppear) {
    MapShowingAnimalSettings& map = Map();
    map.appearanceAnimalProbability = 100;
    AnimalMoveSettings missing = Fox(), stone = Fox(), noParts = Fox();
    missing.animalKey = "Animals/Missing";
    stone.animalKey = "Animals/Stone";
    // These two get a valid part, so their template alone can keep them away.
    missing.partPaths = stone.partPaths = {Part({{0, 0, 0}, {1, 0, 0}}, 1)};
    for (const AnimalMoveSettings& animal : {missing, stone, noParts}) {
        map.animals = {animal};
        MakeDirector();
        EXPECT_EQ(director->StartedSequenceCount(), 0u) << animal.animalKey;
        EXPECT_FALSE(director->StartInitialAnimation());
    }
    EXPECT_TRUE(Animals().empty());
}

TEST_F(Director, DisposingKillsEverySequence) {
    MapShowingAnimalSettings& map = Map();
    map.appearanceAnimalProbability = 100;
    AnimalMoveSettings fox = Fox();
    fox.destroyOnFinish = true;
    fox.partPaths = {Part({{0, 0, 0}, {4, 0, 0}}, 1)};
    map.animals = {fox};
    MakeDirector();
    director->StartInitialAnimation();
    director->Dispose();
    EXPECT_EQ(director->StartedSequenceCount(), 0u);
    // Three seconds exceed the 1.75 s that the part needs. With destroyOnFinish set, an animal
    // that had finished would be gone, so its presence shows that the finish did not run.
    Run(3);
    ASSERT_EQ(Animals().size(), 1u);  // killed before its end: it stays where it stood
    EXPECT_EQ(Animals()[0]->transform().position(), (Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
