// The placement controllers through the scene UI manager: the default marker that follows the pointer,
// and the building-zone marker that sits at the spawn point with a preview arrow to the pointer.
#include <gtest/gtest.h>

#include "client/battlefield/sceneui/BuildingZoneBattleSceneUIController.h"
#include "client/battlefield/sceneui/DefaultBattleSceneUIController.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/battlefield/buildings/TrapViews.h"
#include "client/battlefield/sceneui/BuildingZoneView.h"
#include "tests/client/battlefield/sceneui/SceneUIRig.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Systems::BuildingZone;
using Systems::SquadSpawnType;

// Takes whole units and keeps the borders in the order given, without sorting, so a test can also
// build a zone whose first border is the larger one.
BuildingZone Zone(int32_t x1, int32_t x2, int32_t z1, int32_t z2) {
    BuildingZone zone;
    zone.XBorder = {SimKit::FixedPoint::FromInt(x1), SimKit::FixedPoint::FromInt(x2)};
    zone.ZBorder = {SimKit::FixedPoint::FromInt(z1), SimKit::FixedPoint::FromInt(z2)};
    return zone;
}

struct Placement : SceneUIRig {
    void SetUp() override {
        SceneUIRig::SetUp();
        container.Hub()->DeclareSignal<FinishBattleSignal>();
    }
    // The frame has to be in place before Tick, because that is when the manager picks its
    // controller from the spawn type. Tests can therefore use the controller as soon as this
    // returns.
    BattleSceneUIManager& Start(SquadSpawnType type) {
        frames.frame = &BattleFrame(type);
        BattleSceneUIManager& ui = MakeManager();
        ui.Tick();
        return ui;
    }
    // The local portal with two building zones and its view (with the spawn holder view) registered.
    FakeTroopView& Portal(std::vector<BuildingZone> zones) {
        // Writes into the rig's current frame, so tests call Start beforehand.
        const SimKit::EntityHandle e = frame->Create();
        Systems::Team team;
        team.ID = 0;
        frame->Add<Systems::Team>(e, team);
        frame->Add<Systems::Portal>(e);
        Systems::SpawnHolder holder;
        holder.ZonesPtr = Systems::SchemaTest::MakeList(*frame, std::move(zones));
        frame->Add<Systems::SpawnHolder>(e, holder);
        Engine::GameObject& object = Spawn("Views/Portal", e);
        // The view gets its zones by a direct update from the frame, as no running session drives
        // it here.
        object.GetComponent<SpawnHolderView>()->UpdateFromFrame(*frame);
        auto& view = *object.GetComponent<FakeTroopView>();
        troops.list.push_back(std::make_shared<Troops::TroopData>(view, "portal", 0, 0, 0));
        return view;
    }
    std::vector<BuildingZoneView*> ShownZones() const {
        std::vector<BuildingZoneView*> out;
        // Looks at activity in the hierarchy, so a zone view whose parent is switched off does not
        // count as shown.
        for (Engine::GameObject* o : world.Objects())
            if (auto* zone = o->GetComponent<BuildingZoneView>(); zone != nullptr && o->activeInHierarchy()) out.push_back(zone);
        return out;
    }
    // Gives the place the arrow points to, as opposed to the arrow object's own position, which is
    // where it starts.
    static Mathf::Vector3 ArrowEnd(const Effects::OrderProjectileTrajectory& arrow) {
        return arrow._targetPositionMarkerTransform.Resolve(arrow.gameObject())->position();
    }
};

TEST_F(Placement, TheDefaultMarkerFollowsThePointerAndHidesOverATroopOrTheHand) {
    BattleSceneUIManager& ui = Start(SquadSpawnType::SinglePoint);
    auto* controller = dynamic_cast<DefaultBattleSceneUIController*>(ui.Controller());
    ASSERT_NE(controller, nullptr);
    ReserveTargetPoint* marker = controller->Marker();
    ASSERT_NE(marker, nullptr);
    auto enemy = AddTroop("orc", 1, {6, 0, 6});
    ui.ShowMapBorder(true, false, false);
    // The two overloads read their flags differently. With a card's name, the first flag tells a
    // spell from a squad and the second shows or hides the marker. With a troop pointer, the first
    // flag shows it and the second says that the pointer is over the hand.
    ui.ShowReserveTargetPoint(false, true, "Knight", 3, 0, 4);
    EXPECT_TRUE(controller->MapBorder()->gameObject().activeSelf());
    EXPECT_TRUE(marker->gameObject().activeSelf());
    struct Step {
        Mathf::Vector3 pointer;
        bool overHand;
        std::shared_ptr<Troops::TroopData> troop;
        bool shown;
    };
    // The steps alternate between shown and hidden, so the third also proves that the marker comes
    // back after being hidden over a troop.
    for (const Step& s : {Step{{1, 0, 2}, false, nullptr, true}, Step{{6, 0, 6}, false, enemy, false},
                          Step{{2, 0, 3}, false, nullptr, true}, Step{{0, 0, -9}, true, nullptr, false}}) {
        ui.ShowReserveTargetPoint(s.troop == nullptr && !s.overHand, s.overHand, s.troop.get());
        ui.SetPositionReserveTargetPoint(s.pointer);
        EXPECT_EQ(marker->gameObject().activeSelf(), s.shown) << s.pointer.x;
        // A hidden marker's position does not matter, so it is compared only while shown. It
        // follows the pointer within the call, without a Tick.
        if (s.shown) {
            EXPECT_EQ(marker->transform().position(), s.pointer);
        }
    }
    ui.ShowMapBorder(false, false, false);
    ui.ShowReserveTargetPoint(false, false, "Knight", 3, 0, 4);
    EXPECT_FALSE(controller->MapBorder()->gameObject().activeSelf());
    EXPECT_FALSE(marker->gameObject().activeSelf());
}

TEST_F(Placement, TheBuildingZoneMarkerSitsInTheNearestZoneWithAnArrowToThePointerOrTheEnemy) {
    BattleSceneUIManager& ui = Start(SquadSpawnType::AtPointBuildingZone);
    // The portal is registered before the enemy, which leaves the enemy last in the troop list for
    // the removal further down.
    Portal({Zone(0, 2, 0, 2), Zone(10, 12, 0, 2)});
    auto enemy = AddTroop("orc", 1, {20, 0, 9});
    auto* controller = dynamic_cast<BuildingZoneBattleSceneUIController*>(ui.Controller());
    ASSERT_NE(controller, nullptr);
    ReserveTargetPoint* marker = controller->Marker();
    Effects::OrderProjectileTrajectory* arrow = controller->PreviewArrow();
    ASSERT_TRUE(marker != nullptr && arrow != nullptr);
    const uint64_t checksum = frame->CalculateChecksum();

    ui.ShowMapBorder(true, false, false);
    ui.ShowReserveTargetPoint(false, true, "Knight", 1, 0, 3);
    EXPECT_EQ(ShownZones().size(), 2u);
    struct Step {
        Mathf::Vector3 pointer;
        std::shared_ptr<Troops::TroopData> troop;
        Mathf::Vector3 spawn, arrowEnd;
    };
    // The marker goes to the point of the zones nearest to the pointer. For (15, 0, 5) that is the
    // corner (12, 0, 2) of the second zone, since the first reaches only to x = 2. For (-3, 0, 1)
    // it is (0, 0, 1) on the first zone's edge. In the last step the arrow ends at the enemy's
    // (20, 0, 9), not at the pointer's (19, 0, 9).
    for (const Step& s : {Step{{15, 0, 5}, nullptr, {12, 0, 2}, {15, 0, 5}}, Step{{-3, 0, 1}, nullptr, {0, 0, 1}, {-3, 0, 1}},
                          Step{{19, 0, 9}, enemy, {12, 0, 2}, {20, 0, 9}}}) {
        ui.ShowReserveTargetPoint(s.troop == nullptr, false, s.troop.get());
        ui.SetPositionReserveTargetPoint(s.pointer);
        // Positions are checked after a Tick, so the marker and arrow may be placed there instead
        // of in the calls above.
        ui.Tick();
        EXPECT_TRUE(marker->gameObject().activeSelf());
        EXPECT_TRUE(arrow->gameObject().activeSelf());
        EXPECT_EQ(marker->transform().position(), s.spawn) << s.pointer.x;
        EXPECT_EQ(arrow->transform().position(), s.spawn) << s.pointer.x;
        EXPECT_EQ(ArrowEnd(*arrow), s.arrowEnd) << s.pointer.x;
    }
    troops.list.pop_back();  // the enemy's view goes: the arrow aims at the pointer again
    ui.Tick();
    // The last pointer position was kept while the arrow aimed at the enemy, so it can fall back
    // to it without a new call.
    EXPECT_EQ(ArrowEnd(*arrow), (Mathf::Vector3{19, 0, 9}));

    ui.ShowReserveTargetPoint(false, true, nullptr);  // back over the hand
    ui.Tick();
    EXPECT_FALSE(marker->gameObject().activeSelf());
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    EXPECT_EQ(frame->CalculateChecksum(), checksum);  // the preview never writes to the frame
}

TEST_F(Placement, BuildingZonesShowOnlyForSquadCardsAndHideWithTheBorder) {
    BattleSceneUIManager& ui = Start(SquadSpawnType::AtPointBuildingZone);
    Portal({Zone(0, 2, 0, 2)});
    auto* controller = dynamic_cast<BuildingZoneBattleSceneUIController*>(ui.Controller());
    ASSERT_NE(controller, nullptr);
    // The second flag stands for a spell card and the third for an order. Either one shows the
    // border alone; zones appear only when both are off, because they mark where squads can be
    // placed.
    ui.ShowMapBorder(true, true, false);
    EXPECT_TRUE(controller->MapBorder()->gameObject().activeSelf());
    EXPECT_TRUE(ShownZones().empty());
    ui.ShowMapBorder(true, false, true);  // an order: the border only
    EXPECT_TRUE(ShownZones().empty());
    ui.ShowMapBorder(true, false, false);
    EXPECT_EQ(ShownZones().size(), 1u);
    // The zones were visible just before this call, so it has to hide them along with the border
    // even though it comes with the spell flag set.
    ui.ShowMapBorder(false, true, false);
    EXPECT_FALSE(controller->MapBorder()->gameObject().activeSelf());
    EXPECT_TRUE(ShownZones().empty());
}

TEST_F(Placement, WithoutAnOwnPortalASquadsMarkerStandsAtTheOrigin) {
    BattleSceneUIManager& ui = Start(SquadSpawnType::AtPointBuildingZone);
    auto* controller = dynamic_cast<BuildingZoneBattleSceneUIController*>(ui.Controller());
    ASSERT_NE(controller, nullptr);
    ui.ShowMapBorder(true, false, false);
    EXPECT_TRUE(ShownZones().empty());
    ui.ShowReserveTargetPoint(false, true, "Knight", 1, 0, 3);
    ui.SetPositionReserveTargetPoint({5, 0, 5});
    ui.Tick();
    // A squad's marker depends on the zones of the player's own portal. With no portal there is no
    // zone to move to, so it stands at zero although the pointer is at (5, 0, 5).
    EXPECT_EQ(controller->Marker()->transform().position(), Mathf::Vector3{});
    ui.ShowReserveTargetPoint(true, true, "Bolt", 1, 2, 3);  // a spell stays at the pointer
    // Reports the pointer as off the hand before the position is set. The expected point is now
    // the pointer itself, as spells do not depend on zones.
    ui.ShowReserveTargetPoint(true, false, nullptr);
    ui.SetPositionReserveTargetPoint({5, 0, 5});
    ui.Tick();
    EXPECT_EQ(controller->Marker()->transform().position(), (Mathf::Vector3{5, 0, 5}));
}

TEST_F(Placement, TheMarkerShowsTheCardAndItsManaWarning) {
    // The table is shared, not owned by the rig, and the label must be in it before a card's text
    // is built. The text is the name, a line break, then the label and level, as in "Bolt" over
    // "Lv 2".
    LocalizationTable::Current().SetText(ReserveTargetPoint::LevelShortKey, "Lv");
    BattleSceneUIManager& ui = Start(SquadSpawnType::SinglePoint);
    auto* controller = dynamic_cast<DefaultBattleSceneUIController*>(ui.Controller());
    ReserveTargetPoint* marker = controller->Marker();
    // These helpers resolve the reference on every call, so each expectation reads the marker's
    // present state.
    const auto text = [&](const ChildRef<Halvrek::UI::Text>& ref) { return ref.Resolve(marker->gameObject())->text; };
    const auto warning = [&] { return marker->_notEnoughManaCanvasGroup.Resolve(marker->gameObject())->alpha; };
    const auto active = [&](const ChildRef<Engine::Transform>& ref) { return ref.Resolve(marker->gameObject())->gameObject().activeSelf(); };

    ui.ShowReserveTargetPoint(true, true, "Bolt", 2, 1.5f, 5);
    EXPECT_EQ(text(marker->_nameText), "Bolt\nLv 2");
    EXPECT_EQ(text(marker->_targetManaText), "5");
    EXPECT_TRUE(active(marker->_spellObjects[0]));
    EXPECT_FALSE(active(marker->_squadObjects[0]));
    EXPECT_TRUE(marker->IsFadeNotEnoughManaPlaying());  // the first set-up fades the warning out
    Run(ReserveTargetPoint::FadeNotEnoughManaSeconds + 0.1);
    EXPECT_FLOAT_EQ(warning(), 0.0f);

    ui.ShowNotEnoughManaReserveTargetPoint(true, 3);  // mana below the cost: shown at once
    // No time passes between the call and this check: the warning appears at full strength at
    // once, and only its disappearance is gradual.
    EXPECT_FLOAT_EQ(warning(), 1.0f);
    EXPECT_EQ(text(marker->_currentManaText), "3");
    ui.ShowNotEnoughManaReserveTargetPoint(true, 4);
    EXPECT_EQ(text(marker->_currentManaText), "4");
    ui.ShowNotEnoughManaReserveTargetPoint(false, 5);  // enough: fades over 0.75 s
    // After 0.4 s of the 0.75 s fade the alpha must lie strictly between the ends. Another 0.4 s
    // makes 0.8 s, past the end.
    Run(0.4);
    EXPECT_GT(warning(), 0.0f);
    EXPECT_LT(warning(), 1.0f);
    Run(0.4);
    EXPECT_FLOAT_EQ(warning(), 0.0f);
    EXPECT_EQ(text(marker->_currentManaText), "5");

    ui.ShowReserveTargetPoint(false, true, "Knight", 1, 0, 2);
    EXPECT_FALSE(active(marker->_spellObjects[0]));
    EXPECT_TRUE(active(marker->_squadObjects[0]));
    ui.ShowReserveTargetPoint(false, false, nullptr);  // switched off while hidden, the warning stays hidden
    ui.ShowReserveTargetPoint(true, false, nullptr);
    // After being hidden and shown again, the marker must still react to a lack of mana with the
    // full warning.
    ui.ShowNotEnoughManaReserveTargetPoint(true, 1);
    EXPECT_FLOAT_EQ(warning(), 1.0f);
}

TEST(BuildingZoneViewTest, AZoneViewIsCentredOverItsZoneAndSizedToIt) {
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::GameObject& object = world.CreateGameObject("zone");
    auto& view = object.AddComponent<BuildingZoneView>();
    Engine::GameObject& canvas = world.CreateUIObject("canvas");
    canvas.transform().SetParent(&object.transform());
    view._canvasRectTransform = ChildRef<Engine::RectTransform>::To(object, static_cast<Engine::RectTransform&>(canvas.transform()));
    // The x borders are deliberately reversed. The centre is (4 - 2) / 2 = 1 by (1 + 7) / 2 = 4,
    // with the second argument as height. The size is 6 by 6, so the width is a distance and does
    // not turn negative when the borders are swapped.
    view.Setup(Zone(4, -2, 1, 7), 0.25f);
    EXPECT_EQ(object.transform().position(), (Mathf::Vector3{1, 0.25f, 4}));
    EXPECT_EQ(static_cast<Engine::RectTransform&>(canvas.transform()).sizeDelta, (Mathf::Vector2{6, 6}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
