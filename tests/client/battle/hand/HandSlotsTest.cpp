// The hand's display slots: the visible row, the next queue, grouping and the places of surviving cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/battle/hand/HandController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "tests/client/battle/scene/BattleTestKit.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

struct HandRig {
    HandRig() { DeclareBattleSignals(hub); }
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "battle"};
    ScriptedGame game;
    RunnerSession session{nullptr};
    ScriptedMeta meta;
    ScriptedStatistics statistics;
    ScriptedCues cues;
    FrameWarmer warmer{loop};
    TempPrefs prefs;
    BattleInfoStore store{*prefs.store};
    BattleManager manager{{loop, hub, game, session, meta, statistics, cues, warmer, store}};
    Engine::World world{loop};
    BattleField field{world, std::nullopt};
    FakeFactory factory;
    FakeView view;
    NoPointers pointers;
    NoMarks marks;
    RecordedSceneUI sceneUI;
    // A knight counters riders (3); a rider is of type 3; a bowman (2) counters knights (1).
    OrderEfficiencyManager efficiency{std::make_shared<TableCardTypes>(std::map<std::string, SquadCardTypes>{
        {"knight", {1, {3}}}, {"orc", {3, {}}}, {"troll", {2, {1}}}, {"ogre", {0, {}}}})};
    HandController hand{{hub, session, manager, field, factory, pointers, marks, sceneUI, 1.5f, nullptr, &efficiency}};
};

std::vector<ArmyViewSlot> Army(std::initializer_list<std::pair<int32_t, const char*>> slots) {
    std::vector<ArmyViewSlot> out;
    for (const auto& [id, code] : slots) out.push_back({id, code, 1});
    return out;
}

// "id,id|code" per row slot in display order, then " / " and the queue.
std::string Describe(const HandController& hand) {
    const auto list = [](const std::vector<HandSlotData>& slots) {
        std::string text;
        for (const HandSlotData& s : slots) {
            if (!text.empty()) text += " ";
            for (size_t i = 0; i < s.Indices.size(); ++i) text += (i ? "," : "") + std::to_string(s.Indices[i]);
            text += "|" + s.CardCode;
        }
        return text;
    };
    return list(hand.VisibleSlots()) + " / " + list(hand.NextSlots());
}

TEST(HandSlotsTest, TheRowAndTheQueueFollowTheArmy) {
    struct Case {
        HandSettings settings;
        std::vector<std::vector<ArmyViewSlot>> updates;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // four in the row, one in the queue
        {{4, false, true}, {Army({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}})}, "1|a 2|b 3|c 4|d / 5|e"},
        // playing the second card: the queue card takes its place
        {{4, false, true}, {Army({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}}), Army({{1, "a"}, {3, "c"}, {4, "d"}, {5, "e"}})},
         "1|a 5|e 3|c 4|d / "},
        // without a queue card the row closes up
        {{4, false, true}, {Army({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}), Army({{1, "a"}, {3, "c"}, {4, "d"}})}, "1|a 3|c 4|d / "},
        // grouped copies share a slot; a queue copy of a row card joins it
        {{2, true, true}, {Army({{1, "a"}, {2, "a"}, {3, "b"}, {4, "a"}, {5, "c"}})}, "1,2,4|a 3|b / 5|c"},
        // no visible slots: everything queues
        {{0, false, true}, {Army({{1, "a"}, {2, "b"}})}, " / 1|a 2|b"},
        // a card the factory cannot make is left out
        {{3, false, false}, {Army({{1, "broken"}, {2, "b"}})}, "2|b / "},
    };
    for (const Case& c : cases) {
        HandRig rig;
        rig.hand.Initialize(rig.view, c.settings);
        for (const auto& update : c.updates) rig.hand.UpdateSlots(update);
        EXPECT_EQ(Describe(rig.hand), c.expected);
        EXPECT_EQ(rig.view.placeholders, static_cast<int32_t>(rig.hand.VisibleSlots().size()));
    }
}

TEST(HandSlotsTest, DroppedSlotsLoseTheirViewAndSurvivorsKeepTheirs) {
    HandRig rig;
    rig.hand.Initialize(rig.view, {3, false, true});
    rig.hand.UpdateSlots(Army({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}));
    ASSERT_EQ(rig.factory.made.size(), 4u);
    rig.hand.UpdateSlots(Army({{1, "a"}, {3, "c"}, {4, "d"}}));
    EXPECT_EQ(rig.factory.made.size(), 4u);  // nothing new made
    EXPECT_TRUE(rig.factory.made[1]->destroyed);
    EXPECT_FALSE(rig.factory.made[3]->destroyed);
    EXPECT_EQ(rig.hand.VisibleSlots()[1].CardUI, rig.factory.made[3]);
    EXPECT_FALSE(rig.hand.VisibleSlots()[1].SetPositionHard);  // the queue is shown: it glides
    EXPECT_EQ(rig.view.cleared, 1u);
    rig.hand.PlayCardAnimation(2);
    rig.hand.PlayCardAnimation(7);
    EXPECT_EQ(rig.factory.made[2]->appeared, 1);
}

TEST(HandPlayTest, ReleasingOverTheCardsReturnsTheCardAndATapOnTheSelectedCardDeselectsIt) {
    HandRig rig;
    rig.hand.Initialize(rig.view, {4, true, true});
    rig.hand.UpdateSlots(Army({{1, "a"}, {2, "a"}, {3, "b"}}));
    const HandCardPrototype a{"a", 3, false, 0, {}};
    rig.hand.SelectSlot(2, 0, a, 1);
    rig.hand.DragSlot(2);
    EXPECT_EQ(rig.factory.made[0]->copies, 1);  // the dragged copy leaves one in the slot
    rig.hand.UnselectSlot(2);
    EXPECT_EQ(rig.factory.made[0]->copies, 2);  // not played: restored
    int32_t id = 0;
    EXPECT_FALSE(rig.hand.TryGetCurrentSlotID(id));

    rig.hand.SelectSlot(3, 0, {"b", 2, false, 0, {}}, 1);
    rig.hand.UnselectSlot(3);  // a plain tap: stays selected, waiting for the battlefield
    EXPECT_TRUE(rig.hand.TryGetCurrentSlotID(id));
    EXPECT_EQ(id, 3);
    rig.hand.SelectSlot(3, 0, {"b", 2, false, 0, {}}, 1);
    rig.hand.UnselectSlot(3);  // the tap on the selected card deselects it
    EXPECT_FALSE(rig.hand.TryGetCurrentSlotID(id));
    EXPECT_EQ(rig.view.selections.back(), (std::pair<int32_t, bool>{3, false}));
}

TEST(HandPlayTest, DraggingACardShowsItsMarkerAndBorderAndReleasingHidesThem) {
    HandRig rig;
    rig.hand.Initialize(rig.view, {4, false, true});
    rig.hand.UpdateSlots(Army({{1, "fireball"}}));
    HandCardPrototype spell{"fireball", 4, true, 2.5f, {}};
    spell.Name = "Fireball";
    spell.Picture = "cards/fireball";
    rig.hand.SelectSlot(1, 0, spell, 2);
    rig.hand.DragSlot(1);  // no camera: the aim misses the ground and the marker stays where it is
    rig.hand.UnselectSlot(1);
    EXPECT_EQ(rig.sceneUI.journal, (std::vector<std::string>{"border 1 spell 1 order 0", "card 1 spell 1 Fireball 3 2.5 4",
                                                             "border 0 spell 1 order 0", "card 0 spell 1 Fireball 3 2.5 4"}));
    // The marker shows the card's picture while it is shown.
    EXPECT_EQ(rig.sceneUI.pictures, std::vector<std::string>{"cards/fireball"});
}

// A ground under a camera that looks straight down at the origin.
void AddGroundAndCamera(HandRig& rig) {
    rig.world.screen.SetResolution(1000, 1000, true);
    Engine::GameObject& ground = rig.world.CreateGameObject("Ground");
    ground.layer = Engine::Physics::NameToLayer(BattleField::GroundLayer);
    ground.transform().SetLocalPosition({0, -0.5f, 0});
    ground.AddComponent<Engine::BoxCollider>().size = {200, 1, 200};
    Engine::GameObject& camera = rig.world.CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Engine::Camera>().fieldOfView = 60;
    camera.transform().SetLocalPosition({0, 30, 0});
    camera.transform().SetLocalEulerAngles({90, 0, 0});
}

TEST(HandPlayTest, ATutorialDropBesideItsPointIsRememberedForTheSquadsArrow) {
    HandRig rig;
    AddGroundAndCamera(rig);
    rig.hand.Initialize(rig.view, {4, false, true});
    rig.hand.UpdateSlots(Army({{1, "knight"}}));
    rig.hand.StartTutorial(true);
    struct Case {
        Mathf::Vector3 drop;
        bool remembered;
    };
    for (const Case& c : {Case{{3, 0, 5}, true}, Case{{5, 0, 14}, false}}) {  // beside the point; too far: refused
        rig.hand.SetTutorialTargetCard(1, {5, 0, 5});
        rig.sceneUI.journal.clear();
        rig.hand.SelectSlot(1, 0, {"knight", 2, false, 0, {}}, 0);
        rig.pointers.position = rig.world.MainCamera()->WorldToScreenPoint(c.drop);
        rig.hand.DragSlot(1);
        rig.hand.UnselectSlot(1);  // no battle runs: nothing is sent
        const bool stored = std::find(rig.sceneUI.journal.begin(), rig.sceneUI.journal.end(),
                                      "spawn knight " + RecordedSceneUI::Point(c.drop)) != rig.sceneUI.journal.end();
        EXPECT_EQ(stored, c.remembered) << c.drop.x << " " << c.drop.z;
    }
}

TEST(HandPlayTest, EachAimStepMovesTheMarkerAndTellsTheTroopUnderThePointerAndTheMana) {
    HandRig rig;
    AddGroundAndCamera(rig);
    rig.manager.SetLocalTeam(0);
    FakeTroopView orc(Troops::TroopType::Squad, {6, 0, 0});
    rig.manager.AddTroop(orc, "orc", 1, 1);
    rig.hand.Initialize(rig.view, {4, false, true});
    rig.hand.UpdateSlots(Army({{1, "knight"}}));
    rig.hand.SelectSlot(1, 0, {"knight", 12, false, 0, "Knight"}, 0);
    rig.pointers.position = rig.world.MainCamera()->WorldToScreenPoint({0, 0, 0});
    rig.hand.DragSlot(1);  // open ground
    rig.pointers.position = rig.world.MainCamera()->WorldToScreenPoint({6, 0, 0});
    rig.hand.DragSlot(1);  // over the enemy squad
    rig.pointers.position = {500, 50, 0};
    rig.hand.DragSlot(1);  // back over the hand
    const std::vector<std::string>& journal = rig.sceneUI.journal;
    ASSERT_EQ(journal.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 10),
              (std::vector<std::string>{"border 1 spell 0 order 0", "card 1 spell 0 Knight 1 0.0 12",
                                        "border 1 spell 0 order 0", "point 1 return 0 troop -", "at 0.0 0.0 0.0", "mana 1 10",
                                        "border 1 spell 0 order 0", "point 0 return 0 troop orc", "at 6.0 0.0 0.0", "mana 1 10"}));
    EXPECT_EQ(journal[10], "border 0 spell 0 order 0");
    EXPECT_EQ(journal[11], "point 0 return 1 troop -");
    EXPECT_EQ(journal[13], "mana 1 10");
}

// The enemy troop under an aimed squad card is selected as its target while the pointer stays over it,
// cleared when the pointer leaves it for another troop or the hand, and cleared when the card goes.
TEST(HandPlayTest, TheTroopUnderAnAimedCardIsSelectedAsItsTargetUntilThePointerLeavesIt) {
    HandRig rig;
    AddGroundAndCamera(rig);
    rig.manager.SetLocalTeam(0);
    FakeTroopView orc(Troops::TroopType::Squad, {6, 0, 0});
    FakeTroopView troll(Troops::TroopType::Squad, {-6, 0, 0});
    rig.manager.AddTroop(orc, "orc", 1, 1);
    rig.manager.AddTroop(troll, "troll", 1, 1);
    rig.hand.Initialize(rig.view, {4, false, true});
    rig.hand.UpdateSlots(Army({{1, "knight"}}));
    const auto aimAt = [&](Mathf::Vector3 ground) {
        rig.pointers.position = rig.world.MainCamera()->WorldToScreenPoint(ground);
        rig.hand.DragSlot(1);
    };
    rig.hand.SelectSlot(1, 0, {"knight", 12, false, 0, "Knight"}, 0);
    aimAt({0, 0, 0});   // open ground
    aimAt({6, 0, 0});   // the orc
    aimAt({6.5f, 0, 0});  // still the orc: no new selection
    aimAt({-6, 0, 0});  // the troll
    rig.pointers.position = {500, 50, 0};
    rig.hand.DragSlot(1);  // over the hand
    aimAt({6, 0, 0});   // the orc again, then the card is let go there
    rig.hand.UnselectSlot(1);
    EXPECT_EQ(rig.marks.targets, (std::vector<std::string>{"+orc", "-orc", "+troll", "-troll", "+orc", "-orc"}));
    EXPECT_EQ(rig.hand.TargetTroop(), nullptr);
}

TEST(HandPlayTest, AnAimedSquadCardShowsHowItFaresAgainstTheTroopUnderItUntilItLeaves) {
    HandRig rig;
    AddGroundAndCamera(rig);
    rig.manager.SetLocalTeam(0);
    FakeTroopView orc(Troops::TroopType::Squad, {6, 0, 0});
    FakeTroopView troll(Troops::TroopType::Squad, {-6, 0, 0});
    FakeTroopView ogre(Troops::TroopType::Squad, {0, 0, 8});
    FakeTroopView tower(Troops::TroopType::Tower, {0, 0, -8});
    rig.manager.AddTroop(orc, "orc", 1, 1);
    rig.manager.AddTroop(troll, "troll", 1, 1);
    rig.manager.AddTroop(ogre, "ogre", 1, 1);
    rig.manager.AddTroop(tower, "knight", 1, 1);  // a tower whose code is a squad card's is still no squad
    rig.hand.Initialize(rig.view, {4, false, true});
    rig.hand.UpdateSlots(Army({{1, "knight"}, {2, "fireball"}}));
    const auto aimAt = [&](int32_t slot, Mathf::Vector3 ground) {
        rig.pointers.position = rig.world.MainCamera()->WorldToScreenPoint(ground);
        rig.hand.DragSlot(slot);
    };
    rig.hand.SelectSlot(1, 0, {"knight", 1, false, 0, "Knight"}, 0);
    for (const Mathf::Vector3 at : {Mathf::Vector3{6, 0, 0}, {-6, 0, 0}, {0, 0, 8}, {0, 0, -8}}) aimAt(1, at);
    rig.pointers.position = {500, 50, 0};  // back over the hand: the card returns
    rig.hand.DragSlot(1);
    rig.hand.UnselectSlot(1);
    EXPECT_EQ(orc.efficiencyMarks, (std::vector<std::string>{"+1", "-"}));    // the knight counters it
    EXPECT_EQ(troll.efficiencyMarks, (std::vector<std::string>{"+0", "-"}));  // it counters the knight
    EXPECT_EQ(ogre.efficiencyMarks, (std::vector<std::string>{"+2", "-"}));   // neither
    EXPECT_EQ(tower.efficiencyMarks, (std::vector<std::string>{"+2", "-"}));
}

TEST(HandPlayTest, TheTutorialAllowsOnlyItsCardNearItsPoint) {
    HandRig rig;
    rig.hand.Initialize(rig.view, {4, false, true});
    rig.hand.UpdateSlots(Army({{1, "a"}, {2, "b"}}));
    rig.hand.StartTutorial(true);
    EXPECT_TRUE(rig.hand.IsLocked(1));
    rig.hand.SetTutorialTargetCard(2, {5, 0, 5});
    EXPECT_TRUE(rig.hand.IsLocked(1));
    EXPECT_FALSE(rig.hand.IsLocked(2));
    struct Case {
        Mathf::Vector3 drop;
        bool allowed;
    };
    for (const Case& c : {Case{{5, 0, 12.9f}, true}, Case{{5, 0, 13}, false}, Case{{0, 0, 0}, true}}) {
        Mathf::Vector3 target;
        EXPECT_EQ(rig.hand.CanApplyCardToPoint(c.drop, target), c.allowed) << c.drop.z;
        EXPECT_EQ(target.x, 5);
        EXPECT_EQ(target.z, 5);
    }
    rig.hand.ClearTutorialTargetCard();
    Mathf::Vector3 target;
    EXPECT_FALSE(rig.hand.CanApplyCardToPoint({5, 0, 5}, target));
    rig.hand.StartTutorial(false);
    EXPECT_TRUE(rig.hand.CanApplyCardToPoint({1, 2, 3}, target));
    EXPECT_EQ(target.z, 3);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
