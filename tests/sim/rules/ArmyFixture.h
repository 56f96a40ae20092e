#pragma once
// A frame with the army-spawn and hand systems and a recorder of the signals they raise, over a small
// hand-made content: squad cards A, B (and C, D, E, F for hands), a spell, a map with spawn points.
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/armies/EndlessHandSystem.h"
#include "sim/rules/armies/LimitedHandSystem.h"
#include "sim/rules/armies/ManaSystem.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"
#include "sim/schema/frame/signals/ISignalOnCardApplied.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "tests/sim/rules/RulesFixture.h"

namespace Halvrek::Systems::Test {

struct OrderSeen {
    int32_t player = 0;
    SimKit::EntityHandle squad;
    int32_t order = 0;
    SimKit::FixedVector3 target;
};

// Records the signals the hand and spawn rules send to other systems.
class SignalRecorder : public SimKit::SignalOnlySystem, public ISignalSquadSetOrder, public ISignalApplySpell,
                       public ISignalOnCardApplied {
public:
    std::vector<OrderSeen>* orders = nullptr;
    std::vector<std::string>* applied = nullptr;
    int32_t* spells = nullptr;
    void SquadSetOrder(SimKit::Frame&, int32_t playerIndex, SimKit::EntityHandle squad, int32_t idOrder,
                       SimKit::FixedVector3 target, SimKit::EntityHandle) override {
        orders->push_back({playerIndex, squad, idOrder, target});
    }
    void ApplySpell(SimKit::Frame&, int32_t, HandCard, SimKit::FixedVector3) override { ++*spells; }
    void OnCardApplied(SimKit::Frame&, int32_t, const std::string& code) override { applied->push_back(code); }
};

inline constexpr int64_t CardsId = 100;
inline constexpr int64_t BattleId = 101;
inline constexpr int64_t MapId = 102;
inline constexpr int64_t CardA = 1;  // 6 units, mana 3
inline constexpr int64_t CardB = 2;  // 1 unit, mana 5
inline constexpr int64_t Spell = 9;  // mana 2

struct ArmyWorld {
    std::shared_ptr<SimKit::AssetDatabase> db = std::make_shared<SimKit::AssetDatabase>();
    BattleSettings* battle = nullptr;
    MapSettings* map = nullptr;
    SquadCardSettings* a = nullptr;
    SquadCardSettings* b = nullptr;
    RuntimeConfig config;
    std::vector<OrderSeen> orders;
    std::vector<std::string> applied;
    int32_t spells = 0;

    ArmyWorld() {
        RegisterBattleComponents();
        auto* group = AddAsset<CardsGroupAsset>(*db, CardsId);
        auto addSquad = [&](int64_t id, const std::string& code, int32_t mana, int32_t units) {
            auto* c = AddAsset<SquadCardSettings>(*db, id);
            c->Code = code;
            c->Mana = mana;
            c->Health = SimKit::FixedPoint::FromInt(100);
            c->Armor = SimKit::FixedPoint::FromInt(2);
            c->MoveSpeed = SimKit::FixedPoint::FromRaw(163840);  // 2.5
            c->RotationSpeed = SimKit::FixedPoint::FromInt(180);
            for (int32_t i = 0; i < units; ++i) {
                c->FormationPositions.push_back({SimKit::FixedPoint::FromInt(i), SimKit::FixedPoint::FromInt(-1)});
            }
            group->Cards.push_back(AssetRefCardSettings{c->Id});
            return c;
        };
        a = addSquad(CardA, "A", 3, 6);
        b = addSquad(CardB, "B", 5, 1);
        addSquad(3, "C", 1, 1);
        addSquad(4, "D", 1, 1);
        addSquad(5, "E", 1, 1);
        addSquad(6, "F", 1, 1);
        auto* spell = AddAsset<FireballSpellCardSettings>(*db, Spell);
        spell->Code = "bolt";
        spell->Mana = 2;
        spell->CardType = CardType::Spell;
        group->Cards.push_back(AssetRefCardSettings{spell->Id});

        battle = AddAsset<BattleSettings>(*db, BattleId);
        battle->Container.Hand.ManaOnStart = 5;
        battle->Container.Hand.MaxMana = 10;
        battle->Container.Hand.NumberDisplayedSlots = 4;
        battle->Container.WinPoints.TargetWinPoints = SimKit::FixedPoint::FromInt(100);
        battle->Container.WinPoints.DeckWinPoints = SimKit::FixedPoint::FromInt(100);

        map = AddAsset<MapSettings>(*db, MapId);
        map->_team0.StaticSpawnPoints = {Point(0, 0, -30, 0), Point(5, 0, -30, 0)};
        map->_team1.StaticSpawnPoints = {Point(0, 0, 30, 180)};
        map->_team0.layer = 1;
        map->_team0.AvoidanceLayerMask = 6;

        config.Cards = SimKit::SimAssetId{CardsId};
        config.BattleSettings = SimKit::SimAssetId{BattleId};
        config.MapSettings = SimKit::SimAssetId{MapId};
    }

    static MapSettings::PointWithRotation Point(int32_t x, int32_t y, int32_t z, int32_t yaw) {
        MapSettings::PointWithRotation p;
        p._position = {SimKit::FixedPoint::FromInt(x), SimKit::FixedPoint::FromInt(y), SimKit::FixedPoint::FromInt(z)};
        p._rotation = {SimKit::FixedPoint::Zero, SimKit::FixedPoint::FromInt(yaw), SimKit::FixedPoint::Zero};
        return p;
    }

    // A frame whose systems are the spawn, mana and both hand systems, then the recorder.
    SimKit::Frame Make(int32_t seed = 7) {
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        systems.push_back(std::make_unique<ArmySpawnSystem>());
        systems.push_back(std::make_unique<ManaSystem>());
        systems.push_back(std::make_unique<LimitedHandSystem>());
        systems.push_back(std::make_unique<EndlessHandSystem>());
        auto recorder = std::make_unique<SignalRecorder>();
        recorder->orders = &orders;
        recorder->applied = &applied;
        recorder->spells = &spells;
        systems.push_back(std::move(recorder));
        SimKit::SimulationConfig sim;
        sim.DeltaTime = SimKit::FixedPoint::FromRaw(2048);
        auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
        ctx->SetGlobals<FrameGlobals>();
        ctx->SetAssets(db);
        ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
        SimKit::Frame frame(ctx);
        Globals(frame).RngSession = SimKit::FrameRandom::FromSeed(seed);
        return frame;
    }
};

}  // namespace Halvrek::Systems::Test
