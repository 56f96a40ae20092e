/*
 * Prepares battles for the game mode tests and places armies, buildings, flags and squads straight
 * into the frame, without going through the spawn rules. Make builds a base context from the
 * battle options, lets the test change copies of its settings, and assembles a second context with
 * a recording system at the end. Start brings that battle out of its waiting state, and Tick
 * advances it. Signals raised by the rules land in a Recorded object, while events are collected
 * by SimulateTick.
 */
#include "tests/sim/setup/ModesFixture.h"

#include "sim/schema/frame/signals/ISignalOnFlagCaptured.h"
#include "sim/schema/frame/signals/ISignalOnFlagsSpawned.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByFlagCapture.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"
#include "sim/setup/SystemSetup.h"

namespace Halvrek::Systems::Test {
namespace {

// Appended after the battle's systems: records what the rules raise (kept outside the frame).
class RecorderSystem : public SimKit::SignalOnlySystem,
                       public ISignalOnFlagCaptured,
                       public ISignalReportCardEfficiencyByFlagCapture,
                       public ISignalOnFlagsSpawned,
                       public ISignalSpawnAuraScene {
public:
    explicit RecorderSystem(std::shared_ptr<Recorded> r) : rec(std::move(r)) {}
    void OnFlagsSpawned(SimKit::Frame&) override { ++rec->flagsSpawned; }
    void SpawnAuraScene(SimKit::Frame&, int32_t playerIndex, AssetRefCardSettings card, SimKit::FixedVector3 position,
                        const std::string& code, int32_t idGrade, SimKit::FixedPoint duration,
                        SimKit::FrameBool isStatic) override {
        // Card ids and durations are stored as plain raw values, so a test compares exact integers
        // and needs no fixed-point rounding.
        rec->auras.push_back({playerIndex, card.Id.Value, position, code, idGrade, duration.RawValue, isStatic});
    }
    void OnFlagCaptured(SimKit::Frame&, int32_t idOwner) override { rec->captured.push_back(idOwner); }
    void ReportCardEfficiencyByFlagCapture(SimKit::Frame&, int32_t playerIndex, AssetRefCardSettings settingsRef,
                                           SimKit::FixedPoint value) override {
        rec->credits.push_back({playerIndex, settingsRef.Id.Value, value.RawValue});
    }
    // Shared with the code that made the context, since the context owns this system and the
    // records must be readable from outside it.
    std::shared_ptr<Recorded> rec;
};

}  // namespace

// Mode runs tick as verified each time, whereas BattleRun::Tick leaves that choice to the caller.
void ModesRun::Tick() { SimulateTick(frame, input, true, events, ended); }

// Reports each player as ready, then ticks until the battle leaves Waiting. The limit of 1000
// ticks keeps a battle that does not start from hanging the test; in that case the method returns
// with the state still Waiting.
void ModesRun::Start() {
    for (int32_t p = 0; p < frame.PlayerCount(); ++p) frame.Signals().Raise(&ISignalOnClientReady::OnClientReady, p);
    for (int32_t i = 0; i < 1000 && C().State == BattleState::Waiting; ++i) Tick();
}

SimKit::EntityHandle ModesRun::AddArmy(int32_t team, SimKit::FixedPoint winPoints, SimKit::FixedPoint target, int32_t slots) {
    const SimKit::EntityHandle e = frame.Create();
    Army army;
    army.WinPoints = winPoints;
    army.TargetWinPoints = target;
    // The slots live in a list of this frame and the army stores just its pointer, so the list has
    // to come from the same frame as the army. With slots at 0 the army gets an empty list, not a
    // null pointer.
    SimKit::FrameList<ArmySlot> list = frame.AllocateList<ArmySlot>(8);
    for (int32_t i = 0; i < slots; ++i) list.Add(ArmySlot{});
    army.SlotsPtr = list.Ptr();
    frame.Add(e, army);
    frame.Add(e, Team{team, 0, SimKit::FrameBool(false)});
    return e;
}

SimKit::EntityHandle ModesRun::AddBuilding(int32_t team, SimKit::FixedPoint health, bool portal, int32_t grade) {
    // A side effect to know about: placing one building disables this system for the frame, so a
    // test that needs it must enable it again afterwards.
    SystemDisable(frame, SystemId::BattleObjectsSpawnSystem);
    const SimKit::EntityHandle e = frame.Create();
    if (portal) {
        frame.Add(e, Portal{});
    } else {
        frame.Add(e, Tower{});
    }
    // The second Team value is the building's own entity index. Armies get 0 there, and units get
    // the index of their squad.
    frame.Add(e, Team{team, e.Index, SimKit::FrameBool(false)});
    Body body;
    body.CurrentHealth = health;
    body.MaxHealth = health;
    frame.Add(e, body);
    Troop troop;
    troop.IdGrade = grade;
    troop.Type = TroopType::Single;
    frame.Add(e, troop);
    return e;
}

SimKit::EntityHandle ModesRun::AddFlag(SimKit::FixedVector3 at, SimKit::FixedPoint radius, SimKit::FixedPoint capture,
                                       SimKit::FixedPoint cooling) {
    const SimKit::EntityHandle e = frame.Create();
    Flag flag;
    // The three ids start at -1 because 0 is a real player index, as the loop in Start shows. A
    // flag with 0 here would look as if it belonged to player 0.
    flag.IdInvader = -1;
    flag.IdOwner = -1;
    flag.IdOwnerProgress = -1;
    flag.Radius = radius;
    flag.CaptureVelocity = capture;
    flag.CoolingVelocity = cooling;
    frame.Add(e, flag);
    frame.Add(e, SimKit::EntityTransform{at, {}});
    return e;
}

// Makes one squad entity and one entity for each position. The link runs from unit to squad
// through SquadOwner; the squad entity gets no Squad component, body or transform, so code that
// starts at the squad cannot list its units from it. An empty position list gives a squad without
// units.
SimKit::EntityHandle ModesRun::AddSquad(int32_t team, int64_t card, const std::vector<SimKit::FixedVector3>& units, bool berserk,
                                        bool combat) {
    const SimKit::EntityHandle squad = frame.Create();
    Troop troop;
    troop.Type = TroopType::Group;
    troop.IsCombat = combat;
    troop.Settings.Id = SimKit::SimAssetId{card};
    frame.Add(squad, troop);
    frame.Add(squad, Team{team, squad.Index, SimKit::FrameBool(berserk)});
    for (const SimKit::FixedVector3& at : units) {
        const SimKit::EntityHandle unit = frame.Create();
        Unit u;
        u.SquadOwner = squad;
        frame.Add(unit, u);
        // Units carry the index of their squad and not their own, so members of one squad share
        // the value and two squads of the same team differ.
        frame.Add(unit, Team{team, squad.Index, SimKit::FrameBool(berserk)});
        Body body;
        body.CurrentHealth = SimKit::FixedPoint::FromInt(10);
        body.MaxHealth = body.CurrentHealth;
        frame.Add(unit, body);
        frame.Add(unit, SimKit::EntityTransform{at, {}});
    }
    return squad;
}

std::shared_ptr<SimKit::SimulationContext> ModesRun::Make(const ModesOptions& o, const std::shared_ptr<Recorded>& rec) {
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> extra;
    extra.push_back(std::make_unique<RecorderSystem>(rec));
    // This context serves as a source of assets and configs. Its systems never run.
    auto base = MakeContext(o.battle);
    // The same assets with the test's changes: battle and map settings copied, extras added.
    auto assets = std::make_shared<SimKit::AssetDatabase>();
    auto battle = std::make_unique<BattleSettings>(*base->Assets()->Find<BattleSettings>(BattleSettingsId));
    if (o.battleSettings) o.battleSettings(*battle);
    assets->Add(std::move(battle));
    auto map = std::make_unique<MapSettings>(*base->Assets()->Find<MapSettings>(MapSettingsId));
    if (o.map) o.map(*map);
    assets->Add(std::move(map));
    // Runs after the battle and map settings were added, so the hook can find both in the database
    // as well as add its own assets.
    if (o.assets) o.assets(*assets);
    // Both configs come from the base context, so the battle options are translated in one place,
    // MakeContext.
    RuntimeConfig config = *base->RuntimeConfig<RuntimeConfig>();
    SimKit::SimulationConfig sim = base->Config();
    // The base context took ownership of its systems, so a new set is needed here.
    auto systems = SystemSetup::CreateSystems(config, sim);
    for (auto& e : extra) systems.push_back(std::move(e));
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(assets);
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    return ctx;
}

}  // namespace Halvrek::Systems::Test
