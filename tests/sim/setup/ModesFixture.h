#pragma once
// Battles for the mode, flag and defeat rules: the full system list with extra assets, a recorder of
// the signals these rules raise, and the map objects created directly on the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"
#include "sim/schema/frame/signals/ISignalOnFlagCaptured.h"
#include "sim/schema/frame/signals/ISignalOnFlagsSpawned.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByFlagCapture.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"

namespace Halvrek::Systems::Test {

struct Recorded {
    std::vector<int32_t> captured;  // OnFlagCaptured owners
    int32_t flagsSpawned = 0;       // OnFlagsSpawned
    struct Credit {
        int32_t team;
        int64_t card;
        int64_t shareRaw;
    };
    std::vector<Credit> credits;
    struct Aura {
        int32_t team;
        int64_t card;
        SimKit::FixedVector3 position;
        std::string code;
        int32_t grade;
        int64_t durationRaw;
        bool isStatic;
    };
    std::vector<Aura> auras;  // SpawnAuraScene
};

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
        rec->auras.push_back({playerIndex, card.Id.Value, position, code, idGrade, duration.RawValue, isStatic});
    }
    void OnFlagCaptured(SimKit::Frame&, int32_t idOwner) override { rec->captured.push_back(idOwner); }
    void ReportCardEfficiencyByFlagCapture(SimKit::Frame&, int32_t playerIndex, AssetRefCardSettings settingsRef,
                                           SimKit::FixedPoint value) override {
        rec->credits.push_back({playerIndex, settingsRef.Id.Value, value.RawValue});
    }
    std::shared_ptr<Recorded> rec;
};

struct ModesOptions {
    BattleOptions battle;
    std::function<void(BattleSettings&)> battleSettings;
    std::function<void(MapSettings&)> map;
    std::function<void(SimKit::AssetDatabase&)> assets;
};

class ModesRun {
public:
    explicit ModesRun(const ModesOptions& o) : rec(std::make_shared<Recorded>()), frame(Make(o, rec)) {}

    void Tick() {
        frame.SetVerified(true);
        frame.SetInput(&input);
        frame.Simulate();
        frame.SetInput(nullptr);
        for (const auto& e : frame.EventList().Events()) {
            events.push_back({e->Tick, e->Id});
            if (e->Id == EventOnBattleEnded::ID) ended.push_back(*static_cast<const EventOnBattleEnded*>(e.get()));
        }
        frame.EventList().Clear();
    }
    void Ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) Tick();
    }
    // Both clients ready, through the countdown, up to the first running tick.
    void Start() {
        for (int32_t p = 0; p < frame.PlayerCount(); ++p) frame.Signals().Raise(&ISignalOnClientReady::OnClientReady, p);
        for (int32_t i = 0; i < 1000 && C().State == BattleState::Waiting; ++i) Tick();
    }
    [[nodiscard]] BattleController& C() { return Globals(frame).BattleController; }
    [[nodiscard]] bool Enabled(SystemId id) const { return SystemIsEnabled(frame, id); }
    [[nodiscard]] int32_t Count(int32_t eventId) const {
        int32_t n = 0;
        for (const auto& e : events) n += e.id == eventId ? 1 : 0;
        return n;
    }

    // ---- map objects ----
    SimKit::EntityHandle AddArmy(int32_t team, SimKit::FixedPoint winPoints, SimKit::FixedPoint target, int32_t slots = 0) {
        const SimKit::EntityHandle e = frame.Create();
        Army army;
        army.WinPoints = winPoints;
        army.TargetWinPoints = target;
        SimKit::FrameList<ArmySlot> list = frame.AllocateList<ArmySlot>(8);
        for (int32_t i = 0; i < slots; ++i) list.Add(ArmySlot{});
        army.SlotsPtr = list.Ptr();
        frame.Add(e, army);
        frame.Add(e, Team{team, 0, SimKit::FrameBool(false)});
        return e;
    }
    Army& ArmyOf(SimKit::EntityHandle e) { return *frame.GetPointer<Army>(e); }

    // A test that places its own portals and towers keeps the map's endless-deck buildings out.
    SimKit::EntityHandle AddBuilding(int32_t team, SimKit::FixedPoint health, bool portal, int32_t grade = 8) {
        SystemDisable(frame, SystemId::BattleObjectsSpawnSystem);
        const SimKit::EntityHandle e = frame.Create();
        if (portal) {
            frame.Add(e, Portal{});
        } else {
            frame.Add(e, Tower{});
        }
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

    SimKit::EntityHandle AddFlag(SimKit::FixedVector3 at, SimKit::FixedPoint radius, SimKit::FixedPoint capture,
                                 SimKit::FixedPoint cooling) {
        const SimKit::EntityHandle e = frame.Create();
        Flag flag;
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
    Flag& FlagOf(SimKit::EntityHandle e) { return *frame.GetPointer<Flag>(e); }

    // A squad troop of the team with its units standing at the given places; returns the squad.
    SimKit::EntityHandle AddSquad(int32_t team, int64_t card, const std::vector<SimKit::FixedVector3>& units, bool berserk = false,
                                  bool combat = true) {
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
            frame.Add(unit, Team{team, squad.Index, SimKit::FrameBool(berserk)});
            Body body;
            body.CurrentHealth = SimKit::FixedPoint::FromInt(10);
            body.MaxHealth = body.CurrentHealth;
            frame.Add(unit, body);
            frame.Add(unit, SimKit::EntityTransform{at, {}});
        }
        return squad;
    }

    std::shared_ptr<Recorded> rec;
    SimKit::Frame frame;
    PresentInput input;
    std::vector<RaisedEvent> events;
    std::vector<EventOnBattleEnded> ended;

private:
    static std::shared_ptr<SimKit::SimulationContext> Make(const ModesOptions& o, const std::shared_ptr<Recorded>& rec) {
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> extra;
        extra.push_back(std::make_unique<RecorderSystem>(rec));
        auto base = MakeContext(o.battle);
        // The same assets with the test's changes: battle and map settings copied, extras added.
        auto assets = std::make_shared<SimKit::AssetDatabase>();
        auto battle = std::make_unique<BattleSettings>(*base->Assets()->Find<BattleSettings>(BattleSettingsId));
        if (o.battleSettings) o.battleSettings(*battle);
        assets->Add(std::move(battle));
        auto map = std::make_unique<MapSettings>(*base->Assets()->Find<MapSettings>(MapSettingsId));
        if (o.map) o.map(*map);
        assets->Add(std::move(map));
        if (o.assets) o.assets(*assets);
        RuntimeConfig config = *base->RuntimeConfig<RuntimeConfig>();
        SimKit::SimulationConfig sim = base->Config();
        auto systems = SystemSetup::CreateSystems(config, sim);
        for (auto& e : extra) systems.push_back(std::move(e));
        auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
        ctx->SetGlobals<FrameGlobals>();
        ctx->SetAssets(assets);
        ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
        return ctx;
    }
};

}  // namespace Halvrek::Systems::Test
