/*
 * Builds a small battle world for the army rules: an asset database with squad cards, a spell,
 * battle settings and a map, and frames that run the spawn, mana and hand systems on it. The
 * constructor fills the database and config, and Make hands both to each frame it creates. The
 * recorder inside a frame writes into lists owned by the ArmyWorld, so the world must outlive its
 * frames.
 */
#include "tests/sim/rules/ArmyFixture.h"

#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/armies/EndlessHandSystem.h"
#include "sim/rules/armies/LimitedHandSystem.h"
#include "sim/rules/armies/ManaSystem.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"

namespace Halvrek::Systems::Test {

ArmyWorld::ArmyWorld() {
    RegisterBattleComponents();
    auto* group = AddAsset<CardsGroupAsset>(*db, CardsId);
    // Creates a card and also lists it in the group, so the order of the calls below is the order
    // of the cards there.
    auto addSquad = [&](int64_t id, const std::string& code, int32_t mana, int32_t units) {
        auto* c = AddAsset<SquadCardSettings>(*db, id);
        c->Code = code;
        c->Mana = mana;
        c->Health = SimKit::FixedPoint::FromInt(100);
        c->Armor = SimKit::FixedPoint::FromInt(2);
        // Raw values carry 16 fractional bits: 163840 / 65536 = 2.5.
        c->MoveSpeed = SimKit::FixedPoint::FromRaw(163840);  // 2.5
        c->RotationSpeed = SimKit::FixedPoint::FromInt(180);
        // One formation position per unit: 6 units stand in a row from (0, -1) to (5, -1).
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

SimKit::Frame ArmyWorld::Make(int32_t seed) {
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
    systems.push_back(std::make_unique<ArmySpawnSystem>());
    systems.push_back(std::make_unique<ManaSystem>());
    systems.push_back(std::make_unique<LimitedHandSystem>());
    systems.push_back(std::make_unique<EndlessHandSystem>());
    // The recorder holds plain pointers to this object's lists and owns none of them.
    auto recorder = std::make_unique<SignalRecorder>();
    recorder->orders = &orders;
    recorder->applied = &applied;
    recorder->spells = &spells;
    systems.push_back(std::move(recorder));
    SimKit::Frame frame(SystemsContext(std::move(systems), db, config));
    // Seeded after construction, so two frames made with the same seed start from the same random
    // state.
    Globals(frame).RngSession = SimKit::FrameRandom::FromSeed(seed);
    return frame;
}

}  // namespace Halvrek::Systems::Test
