#pragma once
// A frame with the army-spawn and hand systems and a recorder of the signals they raise, over a small
// hand-made content: squad cards A, B (and C, D, E, F for hands), a spell, a map with spawn points.
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"
#include "sim/rules/settings/BattleSettings.h"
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

    ArmyWorld();

    static MapSettings::PointWithRotation Point(int32_t x, int32_t y, int32_t z, int32_t yaw) {
        MapSettings::PointWithRotation p;
        p._position = {SimKit::FixedPoint::FromInt(x), SimKit::FixedPoint::FromInt(y), SimKit::FixedPoint::FromInt(z)};
        p._rotation = {SimKit::FixedPoint::Zero, SimKit::FixedPoint::FromInt(yaw), SimKit::FixedPoint::Zero};
        return p;
    }

    // A frame whose systems are the spawn, mana and both hand systems, then the recorder.
    SimKit::Frame Make(int32_t seed = 7);
};

}  // namespace Halvrek::Systems::Test
