// The views rig's set-up and frame, compiled once for the effects, buildings and scene UI tests.
#include "tests/client/battlefield/effects/ViewsRig.h"

#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Effects::Testing {

void ViewsRig::SetUp() {
    container.BindInstance<Client::Battle::IBattleSession>(std::make_shared<IdleSession>());
    container.BindInstance(dispatcher);
    container.BindInstance<Client::Battle::IEffectSounds>(sounds);
    BindServices();
    EffectsRig::SetUp();
}

SimKit::Frame& ViewsRig::MakeFrame() {
    frame = std::make_unique<SimKit::Frame>(Systems::SchemaTest::MakeBattleContext(assets));
    return *frame;
}

}  // namespace Halvrek::Effects::Testing
