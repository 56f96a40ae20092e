// Battle locations mirrored from the meta model, the weighted choice of the next location, and what
// the battle button starts.
#include <gtest/gtest.h>

#include "client/room/GameEntryDirector.h"
#include "client/room/LocationsDirector.h"
#include "RoomTestKit.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Testing {
namespace {

using SharedLogic::Box;
using SharedLogic::MetaModels::MetaModel;
using SharedLogic::MetaModels::Battle::BattleLocationModel;

// Stands in for the location rules: a test changes the fields directly between calls, and the two
// non-const methods record what the director asks for.
struct RulesDouble : ILocationRules {
    bool specialEvent = false;
    std::vector<LocationWithProbability> available{{"A", 0.5f}, {"B", 0.3f}, {"C", 0.2f}};
    std::vector<std::string> arena{"A", "B", "C"};
    // The lopsided odds make a pick of Y telling. Resetting the optional stands for a mode without
    // a variant.
    std::optional<std::vector<LocationWithProbability>> byMode = std::vector<LocationWithProbability>{{"X", 0.9f}, {"Y", 0.1f}};
    std::vector<std::string> unlocks;
    int checks = 0;
    bool CurrentVariantIsSpecialEvent() const override { return specialEvent; }
    std::vector<LocationWithProbability> CurrentAvailableLocations() const override { return available; }
    std::vector<std::string> CurrentArenaLocations() const override { return arena; }
    std::optional<std::vector<LocationWithProbability>> FirstVariantLocations(Systems::BattleMode) const override { return byMode; }
    void FireUnlockBattleLocation(const std::string& code) override { unlocks.push_back(code); }
    void FireCheckStateBattleLocations() override { ++checks; }
};

BattleLocationModel Location(const std::string& code, bool unlocked) {
    BattleLocationModel m;
    m.Code = code;
    m.IsUnlocked = unlocked;
    return m;
}

class Locations : public ::testing::Test {
protected:
    World world;
    RulesDouble rules;
    RandomDouble random;
    MetaModel model;  // outlives the director, as the installed model does
    // Declared after the objects it is built from, so it is destroyed before them. Tests change
    // rules and random later and expect the next call to see it, so the director must not work on
    // copies.
    LocationsDirector director{world.signals, rules, random};
    std::vector<std::string> unlockedSignals;
    // Declared last, so it goes before the vector its handler writes to.
    Signals::SignalSubscription sub;

    void SetUp() override {
        world.signals.DeclareSignal<LocationUnlockedSignal>().OptionalSubscriber();
        sub = world.signals.Subscribe<LocationUnlockedSignal>(
            std::function<void(const LocationUnlockedSignal&)>([this](const LocationUnlockedSignal& s) { unlockedSignals.push_back(s.Code); }));
        // The model and its list are both dereferenced below, so each needs a value first.
        model.battleLocations = SharedLogic::MetaModels::Battle::BattleLocationsModel{};
        model.battleLocations->Locations = std::vector<Box<BattleLocationModel>>{};
        model.battleLocations->Locations->emplace_back(Location("A", true));
        model.battleLocations->Locations->emplace_back(Location("B", false));
        model.battleLocations->Locations->emplace_back(Location("C", true));
        // The single explicit update. Later additions and unlocks in the model must reach the
        // director without another call.
        director.OnMetaModelUpdated(model);
    }
};

TEST_F(Locations, WeightedChoiceSkipsLockedAndOffArenaLocations) {
    // A and C remain: factor 3/2, so A covers r up to 0.75.
    struct Case { float r; const char* code; };
    for (const Case c : {Case{0.0f, "A"}, Case{0.75f, "A"}, Case{0.76f, "C"}, Case{1.0f, "C"}}) {
        random.value = c.r;
        EXPECT_EQ(director.GetRandom(), c.code) << c.r;
    }
    // The draw is still 1.0 from the loop, so A here cannot come from a low draw.
    rules.arena = {"B"};  // nothing unlocked on the arena: the variant's first location
    EXPECT_EQ(director.GetRandom(), "A");
    // D is not in the variant, which leaves C. Even tripled, its 0.2 reaches just 0.6 while r is
    // still 1.0, so a draw past the last bound must give C, not the fall-back A.
    rules.arena = {"C", "D"};
    EXPECT_EQ(director.GetRandom(), "C");
    rules.specialEvent = true;  // every location counts, factor 1
    // A ends at 0.5 and B at 0.8, so 0.79 is B, although B is locked and off the arena set above.
    random.value = 0.79f;
    EXPECT_EQ(director.GetRandom(), "B");
}

TEST_F(Locations, MirrorsTheModelAndAnnouncesUnlocksOnce) {
    ASSERT_EQ(director.Locations().size(), 3u);
    EXPECT_EQ(rules.checks, 1);
    model.battleLocations->AddLocations({Box<BattleLocationModel>(Location("D", false))});
    ASSERT_EQ(director.Locations().size(), 4u);
    EXPECT_EQ(director.Locations()[3]->Code(), "D");
    (*model.battleLocations->Locations)[1]->Unlock();
    // A and C were already unlocked when mirrored, so neither may appear here.
    EXPECT_EQ(unlockedSignals, std::vector<std::string>{"B"});
    EXPECT_TRUE(director.Locations()[1]->IsUnlocked());
    director.OnGameRestarted();
    EXPECT_TRUE(director.Locations().empty());
    (*model.battleLocations->Locations)[3]->Unlock();
    // D is unlocked in a model that is still alive, so an unchanged count shows that the restart
    // cut the director off from it.
    EXPECT_EQ(unlockedSignals.size(), 1u);
}

TEST_F(Locations, ByModeIgnoresProbabilities) {
    random.ranges = {1};
    EXPECT_EQ(director.GetRandomLocationByBattleMode(Systems::BattleMode::WinPoints), "Y");
    // The upper bound is the entry count, one past the last index; the scripted 1 therefore picks
    // Y despite its 0.1.
    EXPECT_EQ(random.asked.back(), std::make_pair(0, 2));
    rules.byMode.reset();
    EXPECT_EQ(director.GetRandomLocationByBattleMode(Systems::BattleMode::WinPoints), "");
}

// Writes each start as text, so one vector comparison checks the kind, the argument and the number
// of starts.
struct StarterDouble : IGameStarter {
    std::vector<std::string> calls;
    void FindPVPFromCached() override { calls.push_back("pvp"); }
    void FindFakePVP() override { calls.push_back("fake"); }
    void FindFakePVPFromStaticLocation(const std::string& code) override { calls.push_back("fake@" + code); }
    void StartTutorial(std::string code) override { calls.push_back("tutorial " + code); }
    void StartTraining() override { calls.push_back("training"); }
};

struct EntryDouble : IGameEntryServices {
    ServerCommunicationResult result = ServerCommunicationResult::Ok;
    bool tutorial = false;
    std::optional<std::string> newLocation;
    int32_t battles = 5;
    // Finishes without waiting, which lets the battle button's task complete inside the call.
    Tasks::Task<ServerCommunicationResult> CheckServerAvailability() override { co_return result; }
    bool CanPressPlayStartBattle() const override { return tutorial; }
    std::string StartBattleTutorial() override { return "battle-tutorial"; }
    std::optional<std::string> TryGetNeedPlayOnNewLocation() const override { return newLocation; }
    int32_t TotalBattles() const override { return battles; }
};

TEST_F(Locations, BattleButtonPicksTheFirstRuleThatApplies) {
    struct Case {
        ServerCommunicationResult result;
        bool tutorial;
        std::optional<std::string> newLocation;
        int32_t battles;
        std::vector<std::string> expected;
    };
    // Rows keep later rules applicable too: the tutorial wins although C is new and no battle was
    // played. The last two rows fix the threshold: 1 battle still gives the computer opponent, 2
    // give a real search.
    const Case cases[] = {
        {ServerCommunicationResult::ServerNotAvailable, true, std::nullopt, 0, {}},
        {ServerCommunicationResult::Ok, true, std::string("C"), 0, {"tutorial battle-tutorial"}},
        {ServerCommunicationResult::Ok, false, std::string("C"), 0, {"fake@C"}},
        {ServerCommunicationResult::Ok, false, std::string("Z"), 0, {"fake"}},  // Z is not in the variant
        {ServerCommunicationResult::Ok, false, std::nullopt, 1, {"fake"}},
        {ServerCommunicationResult::Ok, false, std::nullopt, 2, {"pvp"}},
    };
    for (const Case& c : cases) {
        // Fresh doubles for each case, so calls from an earlier row cannot leak into the
        // comparison.
        StarterDouble starter;
        EntryDouble entry;
        entry.result = c.result;
        entry.tutorial = c.tutorial;
        entry.newLocation = c.newLocation;
        entry.battles = c.battles;
        GameEntryDirector game(starter, entry, director);
        auto task = game.FindPVP();
        // Nothing here runs a loop, so an unfinished task would leave the calls incomplete when
        // compared.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(starter.calls, c.expected) << c.battles;
    }
}

}  // namespace
}  // namespace Halvrek::Client::Testing
